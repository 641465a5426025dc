// SPDX-License-Identifier: GPL-3.0-or-later
// Driving the programs' windows from tools and tests without a user: the list
// of programs built, a program started afresh with one window open, and what
// a user can start in a window (its menu items and buttons) and the ticks of
// its running timers. Used by the monkey test, the performance table and the
// snapshot tool.
#pragma once

#include "lessonkit/lessonkit.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lk::drive {

using CreateFn = void (*)(lk::Application&);

struct Program {
    const char* name; // "lesson_ndt"
    CreateFn create;
};

// Every program linked into this build, lesson_ndt first.
const std::vector<Program>& Programs();

// A program started afresh in test mode (on the screen size set with
// lk::Platform::SetScreenOverride) with one of its windows open.
struct Opened {
    Opened(const Program& p, const std::string& window);
    std::unique_ptr<lk::Application> app;
    lk::Form* form = nullptr; // null when the program has no such window
    // True while the window is still the one taking input.
    bool OnTop() const { return form && app->TopForm() == form; }
};

// The class names of a program's windows, in creation order.
std::vector<std::string> WindowsOf(const Program& p);

// What a user can start in a window: its leaf menu items but those that close
// the window, then its buttons, numbered in that order.
struct Starter {
    bool button;
    int index;           // among the leaf items or among the buttons
    std::string caption; // the item's caption, or "[<button name>]"
};
std::vector<Starter> Starters(lk::Form& f);

// The menu item or button behind a starter (null for the other kind or when
// the window has no such starter).
lk::MenuItem* StarterItem(lk::Form& f, const Starter& s);
lk::Button* StarterButton(lk::Form& f, const Starter& s);

// Chooses the starter as a user would, if it can be chosen now (visible and
// enabled, and so is every submenu on the way); returns whether it was chosen.
bool Start(lk::Form& f, const Starter& s);

std::vector<lk::Timer*> RunningTimers(lk::Form& f);

// Ticks each running timer of the window once per round until none runs,
// the window is no longer on top, or maxTicks ticks were given; `fire`
// delivers one tick. Returns the ticks given.
int TickUntilStill(Opened& o, int maxTicks, const std::function<void(lk::Timer&)>& fire = [](lk::Timer& t) { t.Fire(); });

} // namespace lk::drive
