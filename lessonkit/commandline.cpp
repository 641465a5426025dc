// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson options: parsing, the nearest names for a mistyped window name,
// the menu routes to every window and the start of a program along one.
#include "commandline.h"

#include "application.h"
#include "components.h"
#include "infoform.h"
#include "menu.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <numeric>

namespace lk {

// The option names are compared (compare, starts_with), never shown.
LessonOptions ParseLessonOptions(const std::vector<std::string>& args)
{
    // Each option overwrites what an earlier one set, so the last `--lesson` wins; `o.lesson` and
    // `missingName` are set together, so `missingName` is true only when `lesson` is empty.
    LessonOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.compare("--list-lessons") == 0) {
            o.list = true;
        } else if (a.compare("--lesson") == 0) {
            // The name is the next argument, unless that is an option itself.
            const bool named = i + 1 < args.size() && !args[i + 1].starts_with("-");
            // `i` moves on only when the name is taken. In "--lesson --list-lessons", the second
            // argument is still read as an option on the next pass.
            o.lesson = named ? std::optional<std::string>(args[++i]) : std::nullopt;
            o.missingName = !named;
        } else if (a.starts_with("--lesson=")) {
            // The name is everything after the first '='. "--lesson=" yields an empty name and so
            // `missingName`.
            const std::string name = a.substr(a.find('=') + 1);
            o.lesson = name.empty() ? std::nullopt : std::optional<std::string>(name);
            o.missingName = name.empty();
        }
    }
    return o;
}

namespace {

std::string lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Levenshtein distance: insertions, deletions and substitutions of one byte each.
size_t editDistance(const std::string& a, const std::string& b)
{
    // One row of the edit table: after pass i, row[j] is the distance between the first i bytes of
    // a and the first j bytes of b. The starting row 0..n counts insertions. For example, "zutyp"
    // against "zutyp1" ends at 1.
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i) {
        // Before it is overwritten, `diagonal` holds the previous row's value at j-1 for the
        // substitution step.
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::vector<std::string> ClosestNames(const std::string& wanted, const std::vector<std::string>& names,
                                      std::size_t most)
{
    // Both sides are lowered first, so the "tform" test and the distances ignore case. For
    // "zutyp1" against "TFormZuTyp1", the full distance is 5, the rest "zutyp1" gives 0, and 0 is
    // kept.
    const std::string w = lower(wanted);
    std::vector<std::pair<size_t, size_t>> ranked; // distance, index in names
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string n = lower(names[i]);
        size_t d = editDistance(w, n);
        if (n.starts_with("tform"))
            d = std::min(d, editDistance(w, n.substr(5)));
        ranked.emplace_back(d, i);
    }
    // Pairs compare by distance, then by index, so names at equal distance stay in the order of
    // `names`.
    std::stable_sort(ranked.begin(), ranked.end());
    std::vector<std::string> out;
    for (size_t k = 0; k < ranked.size() && k < most; ++k)
        out.push_back(names[ranked[k].second]);
    return out;
}

namespace {

// Depth first, each item before its subitems. A hidden or disabled item is skipped together with
// everything beneath it.
void choosableItems(const std::vector<MenuItem*>& items, std::vector<Component*>& out)
{
    for (MenuItem* m : items) {
        if (!m->Visible() || !m->Enabled())
            continue;
        out.push_back(m);
        choosableItems(m->Items(), out);
    }
}

// What a user can choose in a window now: its menu items in menu order, then
// its buttons.
std::vector<Component*> choosable(const Form& f)
{
    std::vector<Component*> v;
    choosableItems(f.MenuItems(), v);
    for (Component* c : f.Components())
        if (auto* b = dynamic_cast<Button*>(c); b && b->Visible() && b->Enabled())
            v.push_back(b);
    return v;
}

// A component that is neither a menu item nor a button is ignored.
void choose(Component* c)
{
    if (auto* m = dynamic_cast<MenuItem*>(c))
        m->Click();
    else if (auto* b = dynamic_cast<Button*>(c))
        b->Click();
}

// Outside test mode, a click can open a window whose own event loop keeps `choose` from returning
// until that window closes. The next step is therefore queued first and runs inside that loop.
// `steps` is copied into the queued call, while `app` is held by reference.
void chooseFrom(Application& app, const std::vector<Component*>& steps, size_t i)
{
    if (i >= steps.size() || app.TopForm() != steps[i]->Owner())
        return; // arrived, or the way was left (the window closed meanwhile)
    if (!app.InTestMode())
        QTimer::singleShot(0, QCoreApplication::instance(), [&app, steps, i] { chooseFrom(app, steps, i + 1); });
    choose(steps[i]);
    if (app.InTestMode())
        chooseFrom(app, steps, i + 1);
}

} // namespace

// A window that any choosable item of it opens loses its lesson mark, even if the target was
// already reached. Only the first discovery of each window enters `reachedFrom`, so the windows
// form a tree.
std::vector<Route> Routes(const Application& app)
{
    Form* main = app.MainForm();
    if (!main)
        return {};
    // Breadth first, so every window gets its shortest route.
    std::map<Form*, Route> routes;
    std::map<Form*, std::vector<Form*>> reachedFrom;
    std::vector<Form*> queue{main};
    routes[main] = {main, {}, false};
    for (size_t q = 0; q < queue.size(); ++q) {
        Form* f = queue[q];
        for (Component* c : choosable(*f)) {
            Form* target = app.OpenedBy(c);
            if (!target)
                continue;
            routes[f].lesson = false;
            if (routes.count(target))
                continue;
            Route r = routes[f];
            r.window = target;
            r.steps.push_back(c);
            r.lesson = dynamic_cast<InfoForm*>(target) == nullptr;
            routes[target] = r;
            reachedFrom[f].push_back(target);
            queue.push_back(target);
        }
    }
    // Menu order: each window, then the windows reached through it.
    std::vector<Route> out;
    // Children are pushed in reverse so the first one reached pops first. For example, main
    // reaching A and B, with A reaching C, gives A, C, B.
    std::vector<Form*> stack{main};
    while (!stack.empty()) {
        Form* f = stack.back();
        stack.pop_back();
        if (f != main)
            out.push_back(routes[f]);
        const auto& next = reachedFrom[f];
        stack.insert(stack.end(), next.rbegin(), next.rend());
    }
    return out;
}

// Nothing happens unless the owner of the first step is the application's top window.
void OpenAlong(Application& app, const Route& route)
{
    chooseFrom(app, route.steps, 0);
}

// Index 0, the program name, is skipped.
std::vector<std::string> ProgramArguments()
{
    std::vector<std::string> v;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i)
        v.push_back(args[i].toStdString());
    return v;
}

// With no lesson option the program goes on untouched. `--list-lessons` wins over `--lesson`, and
// both errors end with status 2.
std::optional<int> StartFromCommandLine(Application& app, const std::vector<std::string>& args, std::FILE* out,
                                        std::FILE* err)
{
    const LessonOptions o = ParseLessonOptions(args);
    if (!o.list && !o.lesson && !o.missingName)
        return std::nullopt;
    std::vector<Route> lessons;
    for (const Route& r : Routes(app))
        if (r.lesson)
            lessons.push_back(r);
    const std::string program = QCoreApplication::applicationName().toStdString();
    const char* prog = program.c_str();
    if (o.list) {
        for (const Route& r : lessons)
            std::fprintf(out, "%s\t%s\n", r.window->ClassName().c_str(), r.window->Caption().c_str());
        std::fflush(out);
        return 0;
    }
    std::vector<std::string> names;
    for (const Route& r : lessons)
        names.push_back(r.window->ClassName());
    // Here `lesson` is empty. Past this point it is set, so `*o.lesson` below is valid.
    if (o.missingName) {
        std::fprintf(err, "%s: --lesson braucht den Fensternamen einer Lektion / --lesson needs a lesson's window name\n",
                     prog);
        if (!names.empty())
            std::fprintf(err, "  z. B. / e.g.: %s --lesson %s\n", prog, names.front().c_str());
        std::fprintf(err, "  Alle Lektionen / all lessons: %s --list-lessons\n", prog);
        return 2;
    }
    // The match is exact and case-sensitive, unlike the suggestions from `ClosestNames`.
    const auto it = std::find_if(lessons.begin(), lessons.end(),
                                 [&](const Route& r) { return r.window->ClassName() == *o.lesson; });
    if (it == lessons.end()) {
        const char* name = o.lesson->c_str();
        std::fprintf(err, "%s: unbekannte Lektion \"%s\" / unknown lesson \"%s\"\n", prog, name, name);
        std::string near;
        for (const std::string& n : ClosestNames(*o.lesson, names))
            near += (near.empty() ? "" : ", ") + n;
        if (!near.empty())
            std::fprintf(err, "  Am nächsten / closest: %s\n", near.c_str());
        std::fprintf(err, "  Alle Lektionen / all lessons: %s --list-lessons\n", prog);
        return 2;
    }
    // The main window is shown first so that it is the top window the route's first step is
    // checked against. Outside test mode, the route is copied and started once the event loop
    // runs.
    app.ShowMain();
    if (app.InTestMode())
        OpenAlong(app, *it);
    else
        QTimer::singleShot(0, QCoreApplication::instance(), [&app, route = *it] { OpenAlong(app, route); });
    return std::nullopt;
}

} // namespace lk
