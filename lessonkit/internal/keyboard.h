// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard rules of the program's windows that Qt does not have: Esc
// belongs to the window that takes input, and Alt+letter shared by several
// menu-bar entries steps through them.
#pragma once

class QCoreApplication;

namespace lk {

// Installs the keyboard filter on the application object (which owns it).
void installKeyboardFilter(QCoreApplication* app);

} // namespace lk
