// SPDX-License-Identifier: GPL-3.0-or-later
#include "exclusive.h"

#include <utility>

namespace phases {

// Each blocked_ flag starts false; timers_ is indexed in step with items_, so it needs at least as
// many entries as items_.
ExclusiveRuns::ExclusiveRuns(std::vector<lk::MenuItem*> items, std::vector<lk::Timer*> timers)
    : items_(std::move(items)), timers_(std::move(timers)), blocked_(items_.size(), false)
{
}

void ExclusiveRuns::Start(int i)
{
    const auto n = static_cast<int>(items_.size());
    for (int j = 0; j < n; ++j) {
        const auto k = static_cast<size_t>(j);
        // Only items that are still enabled get disabled and flagged; an item the window had
        // already disabled keeps a false flag, so StopAll leaves it off.
        if (j != i && items_[k]->Enabled()) {
            items_[k]->SetEnabled(false);
            blocked_[k] = true;
        }
    }
    timers_[static_cast<size_t>(i)]->SetEnabled(true);
}

void ExclusiveRuns::StopAll()
{
    for (size_t k = 0; k < items_.size(); ++k) {
        timers_[k]->SetEnabled(false);
        // Only flagged items come back on, so item i and items the window disabled itself stay as
        // they are; clearing every flag readies the group for the next Start.
        if (blocked_[k])
            items_[k]->SetEnabled(true);
        blocked_[k] = false;
    }
}

void ExclusiveRuns::EnableAll()
{
    for (size_t k = 0; k < items_.size(); ++k) {
        timers_[k]->SetEnabled(false);
        items_[k]->SetEnabled(true);
        blocked_[k] = false;
    }
}

bool ExclusiveRuns::Running() const
{
    // True as soon as one timer is enabled, whichever run owns it.
    for (const lk::Timer* t : timers_)
        if (t->Enabled())
            return true;
    return false;
}

} // namespace phases
