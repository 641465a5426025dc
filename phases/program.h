// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_phases: binary phase diagrams, the iron-carbon diagram and the heat
// treatment of steels.
#pragma once

namespace lk {
class Application;
}

namespace phases {

// Creates every window of the program in its fixed order; the first, the
// start window, becomes the main window.
void CreateWindows(lk::Application& app);

} // namespace phases
