// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: investigation methods in metallography (macroscopy,
// light microscopy, scanning electron microscopy and X-ray microanalysis).
#pragma once

namespace lk {
class Application;
}

namespace metallography {

// Creates every window of the program in its fixed order; the first one, the
// start window, becomes the main window.
void CreateWindows(lk::Application& app);

} // namespace metallography
