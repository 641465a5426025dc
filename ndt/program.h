// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_ndt: non-destructive testing (radiography, ultrasonic, dye penetrant
// and magnetic particle testing).
#pragma once

namespace lk {
class Application;
}

namespace ndt {

// Creates every window of the program in its fixed order; the first one, the
// start window, becomes the main window.
void CreateWindows(lk::Application& app);

} // namespace ndt
