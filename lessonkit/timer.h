// SPDX-License-Identifier: GPL-3.0-or-later
// Timers of a window.
#pragma once

#include "component.h"

#include <functional>
#include <memory>

namespace lk {

// A timer of a window. Ticks arrive on the GUI thread while it is enabled, also
// during nested loops; an interval of 1 ms means as often as the loop allows.
// Changing the interval of a running timer starts a new period.
class Timer : public Component {
public:
    Timer(Form* owner, const char* name, int interval = 1000);
    ~Timer() override;
    std::function<void()> OnTimer;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    // Delivers one tick now, if enabled (used by tests that drive time by hand).
    void Fire();

    struct Impl;

private:
    void update();
    bool enabled_ = false;
    int interval_;
    std::unique_ptr<Impl> impl_;
};

} // namespace lk
