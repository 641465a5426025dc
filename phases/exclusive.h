// SPDX-License-Identifier: GPL-3.0-or-later
// Animations of one window that advance the same step state must not run at
// the same time: two timers stepping one position would garble both pictures
// and could step past an end test. While one of them runs, the start items of
// the others are blocked (disabled); when it ends, is stopped or reset they
// are freed again. Items that were already disabled for their own reasons
// (an animation that has run and waits for "Löschen/Neu") are left alone.
#pragma once

#include "lessonkit/lessonkit.h"

#include <vector>

namespace phases {

class ExclusiveRuns {
public:
    // The start items and the timers of the animations, by number.
    ExclusiveRuns(std::vector<lk::MenuItem*> items, std::vector<lk::Timer*> timers);

    // Timer i on; every other enabled start item blocked. The item of run i
    // itself is the window's business (some stay enabled to restart).
    void Start(int i);
    // Every timer off, the blocked items freed: run i has ended, or a repaint
    // or reset stops whatever runs.
    void StopAll();
    // Every timer off and every item enabled, blocked or not (reset, close).
    void EnableAll();
    // Whether any timer of the group runs.
    bool Running() const;
    // Whether item i is off only because another run is going on.
    bool Blocked(int i) const { return blocked_[static_cast<size_t>(i)]; }

private:
    std::vector<lk::MenuItem*> items_;
    std::vector<lk::Timer*> timers_;
    std::vector<bool> blocked_;
};

} // namespace phases
