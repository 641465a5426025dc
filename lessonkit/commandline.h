// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson options of every program's command line:
//
//     lesson_phases --lesson TFormZuTyp1   opens that lesson over the start
//                                          window, along its menus
//     lesson_phases --list-lessons         prints each lesson's window name
//                                          and caption, a tab between
//
// A lesson is a window the menus reach from the start window that opens no
// further window and is not the info window; the windows in between (an
// overview) are opened on the way, so Esc walks back through them. Options
// this file does not know are left to others and not rejected.
#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace lk {

class Application;
class Component;
class Form;

struct LessonOptions {
    bool list = false;                 // --list-lessons
    std::optional<std::string> lesson; // --lesson NAME or --lesson=NAME (the last one given)
    bool missingName = false;          // the last --lesson has no name
};

// The lesson options among a program's arguments (without the program name).
LessonOptions ParseLessonOptions(const std::vector<std::string>& args);

// Up to `most` of `names` nearest to `wanted` by edit distance with case
// ignored, nearest first (ties in the order of `names`). A name starting with
// "TForm" also counts at the distance of the rest, so "zutyp1" finds
// "TFormZuTyp1".
std::vector<std::string> ClosestNames(const std::string& wanted, const std::vector<std::string>& names,
                                      std::size_t most = 3);

// How a window is reached: the menu items and buttons chosen one after the
// other, the first in the main window, each in the window the one before opened.
struct Route {
    Form* window = nullptr;
    std::vector<Component*> steps;
    bool lesson = false; // opens no further window and is not the info window
};

// The shortest route to every window the menus reach from the main window
// (choosable now: visible and enabled, and so is every menu on the way), in
// menu order: each window is followed by the windows reached through it.
std::vector<Route> Routes(const Application& app);

// Chooses the route's items one after the other as a user would. Outside test
// mode every window opened on the way runs its own event loop, so each next
// choice is queued before the current one is made and runs inside that loop.
void OpenAlong(Application& app, const Route& route);

// The program's arguments as the toolkit left them (its own options taken
// out), without the program name.
std::vector<std::string> ProgramArguments();

// Acts on the lesson options: prints the list (status 0) or the error for a
// bad --lesson (status 2) and returns the status the program ends with;
// returns nothing when the program goes on, after showing the main window and
// starting the way to the lesson named by --lesson, if any.
std::optional<int> StartFromCommandLine(Application& app, const std::vector<std::string>& args, std::FILE* out,
                                        std::FILE* err);

} // namespace lk
