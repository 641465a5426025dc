// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_mechanical: mechanical materials testing (hardness, notched-bar
// impact, tensile and fatigue tests).
#pragma once

namespace lk {
class Application;
}

namespace mechanical {

// Creates every window of the program in its fixed order; the first one, the
// start window, becomes the main window.
void CreateWindows(lk::Application& app);

} // namespace mechanical
