// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive.h"

#include <QCoreApplication>

namespace lk::drive {

namespace {

// Depth-first walk in menu order: an item with sub-items contributes its leaves, never itself.
void leafItems(const std::vector<lk::MenuItem*>& items, std::vector<lk::MenuItem*>& out)
{
    for (auto* m : items) {
        if (m->Items().empty())
            out.push_back(m);
        else
            leafItems(m->Items(), out);
    }
}

// Starter indices refer to the order of this list, so Starters, StarterItem and Start each rebuild
// it the same way. Items that are close or Esc items, or that carry the Escape key, are left out.
std::vector<lk::MenuItem*> startableItems(lk::Form& f)
{
    std::vector<lk::MenuItem*> all, v;
    leafItems(f.MenuItems(), all);
    for (auto* m : all)
        if (!dynamic_cast<lk::CloseMenuItem*>(m) && !dynamic_cast<lk::EscMenuItem*>(m) && m->Key() != lk::scEscape)
            v.push_back(m);
    return v;
}

std::vector<lk::Button*> buttons(lk::Form& f)
{
    std::vector<lk::Button*> v;
    for (auto* c : f.Components())
        if (auto* b = dynamic_cast<lk::Button*>(c))
            v.push_back(b);
    return v;
}

} // namespace

// If the window is not found, form stays null and OnTop is false. A found window that is not yet
// showing is shown modally, and pending events are then processed once.
Opened::Opened(const Program& p, const std::string& window)
{
    app = std::make_unique<lk::Application>();
    app->SetTestMode(true);
    p.create(*app);
    app->ShowMain();
    form = app->FindForm(window);
    if (form && !form->Showing())
        form->ShowModal();
    QCoreApplication::processEvents();
}

std::vector<std::string> WindowsOf(const Program& p)
{
    lk::Application app;
    app.SetTestMode(true);
    p.create(app);
    std::vector<std::string> v;
    for (auto* f : app.Forms())
        v.push_back(f->ClassName());
    return v;
}

// Menu items come first, then buttons, each numbered from 0 within its own kind. For example, two
// items and one button give item 0, item 1 and button 0.
std::vector<Starter> Starters(lk::Form& f)
{
    std::vector<Starter> v;
    const auto items = startableItems(f);
    for (size_t i = 0; i < items.size(); ++i)
        v.push_back({false, static_cast<int>(i), items[i]->Caption()});
    const auto bs = buttons(f);
    for (size_t i = 0; i < bs.size(); ++i)
        v.push_back({true, static_cast<int>(i), "[" + bs[i]->Name() + "]"});
    return v;
}

lk::MenuItem* StarterItem(lk::Form& f, const Starter& s)
{
    const auto items = startableItems(f);
    return !s.button && s.index < static_cast<int>(items.size()) ? items[static_cast<size_t>(s.index)] : nullptr;
}

lk::Button* StarterButton(lk::Form& f, const Starter& s)
{
    const auto bs = buttons(f);
    return s.button && s.index < static_cast<int>(bs.size()) ? bs[static_cast<size_t>(s.index)] : nullptr;
}

// Returns false without clicking when the index is past the end of the current list, when the
// button is disabled, or when the item or any parent submenu above it is hidden or disabled.
bool Start(lk::Form& f, const Starter& s)
{
    if (s.button) {
        const auto bs = buttons(f);
        if (s.index >= static_cast<int>(bs.size()) || !bs[static_cast<size_t>(s.index)]->Enabled())
            return false;
        bs[static_cast<size_t>(s.index)]->Click();
    } else {
        const auto items = startableItems(f);
        if (s.index >= static_cast<int>(items.size()))
            return false;
        lk::MenuItem* m = items[static_cast<size_t>(s.index)];
        for (lk::MenuItem* up = m; up; up = up->Parent())
            if (!up->Visible() || !up->Enabled())
                return false;
        m->Click();
    }
    // Events queued by the click are handled before returning, so callers see its effects.
    QCoreApplication::processEvents();
    return true;
}

std::vector<lk::Timer*> RunningTimers(lk::Form& f)
{
    std::vector<lk::Timer*> v;
    for (auto* c : f.Components())
        if (auto* t = dynamic_cast<lk::Timer*>(c); t && t->Enabled())
            v.push_back(t);
    return v;
}

// Timers are listed again every round because a tick may stop or start them. maxTicks is checked
// only before a round, and each round fires every timer that was running at its start.
int TickUntilStill(Opened& o, int maxTicks, const std::function<void(lk::Timer&)>& fire)
{
    int n = 0;
    while (o.OnTop() && n < maxTicks) {
        const auto running = RunningTimers(*o.form);
        if (running.empty())
            break;
        for (auto* t : running) {
            fire(*t);
            ++n;
        }
    }
    return n;
}

} // namespace lk::drive
