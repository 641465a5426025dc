// SPDX-License-Identifier: GPL-3.0-or-later
// The screen and the process-wide toolkit.
#pragma once

namespace lk {

// The screen size as read by creation handlers.
struct Screen {
    static int Width();
    static int Height();
};

// The process-wide toolkit: one per process, created before any window.
class Platform {
public:
    Platform(int& argc, char** argv);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    static bool Exists();
    // Tests pretend a screen of this size (0, 0 = the real screen).
    static void SetScreenOverride(int w, int h);
};

} // namespace lk
