// SPDX-License-Identifier: GPL-3.0-or-later
// lk_menu_plan: how a user reaches every window of every program with the
// keyboard, worked out offscreen in test mode, for the tests that drive the
// real programs under X (lk_xdrive).
//
// Starting from the start window, every menu item and button of every window
// reached so far is chosen once; a choice that brings up a window not seen
// before gives that window its path (the path of the window it was chosen in
// plus this choice). A menu item is reached with the keys a user presses: Alt
// and the menu's letter, then the entry's letter where it is unique in its
// menu, else Down to it and Return; a menu on the bar without a letter is
// reached from the nearest one with a letter by the arrow keys. A button is reached with a click at its
// centre. For every window the first choice that starts its timers is its
// first animation.
//
// Output, one record a line, fields separated by tabs:
//   program <name> <start caption>
//   window  <class> <caption>
//   step    <caption of the window the action is done in> <action>
//   anim    <action>                 (the window's first animation, if any)
//   edit    <x> <y>                  (the centre of each of its edits)
// where <action> is "keys <key> <key> ..." (X keysym names, "alt+" prefix for
// Alt; a leading "+" marks a key that opens a menu; "barleft"/"barright" are
// Left/Right moving along the menu bar with a menu open) or "click <x> <y>" (in the window, below the title bar).
// Usage: lk_menu_plan <program|all> <width>x<height> (the screen the real
// program will run on).
// Windows no choice reaches are listed as "unreached <class>" and make the
// tool exit with status 1.
#include "tools/drive/drive.h"
#include "lessonkit/internal/controls.h"
#include "lessonkit/internal/widgets.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using lk::drive::Program;
using lk::drive::Starter;

struct Choice {
    std::string windowClass; // where it is made
    Starter starter;
};

// The letter a caption's "&" marks, lower case, as an X keysym name; empty if none.
std::string mnemonicKey(const std::string& caption)
{
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(caption[i + 1]);
        if (c < 0x80) {
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                return std::string(1, static_cast<char>(c | 0x20));
            if (c >= '0' && c <= '9')
                return std::string(1, static_cast<char>(c));
            return {};
        }
        const std::string u = caption.substr(i + 1, 2);
        if (u == "\xC3\x84" || u == "\xC3\xA4")
            return "adiaeresis";
        if (u == "\xC3\x96" || u == "\xC3\xB6")
            return "odiaeresis";
        if (u == "\xC3\x9C" || u == "\xC3\xBC")
            return "udiaeresis";
        if (u == "\xC3\x9F")
            return "ssharp";
        return {};
    }
    return {};
}

std::vector<lk::MenuItem*> siblingsOf(lk::Form& f, lk::MenuItem* m)
{
    return m->Parent() ? m->Parent()->Items() : f.MenuItems();
}

// The keys that choose a menu item, from the window with no menu open.
std::optional<std::vector<std::string>> keysFor(lk::Form& f, lk::MenuItem* item)
{
    std::vector<lk::MenuItem*> chain;
    for (lk::MenuItem* up = item; up; up = up->Parent())
        chain.insert(chain.begin(), up);
    std::vector<std::string> keys;
    for (size_t level = 0; level < chain.size(); ++level) {
        lk::MenuItem* m = chain[level];
        const bool leaf = level + 1 == chain.size();
        const std::string key = mnemonicKey(m->Caption());
        int sameLetter = 0;
        for (auto* s : siblingsOf(f, m))
            if (s->Visible() && mnemonicKey(s->Caption()) == key)
                ++sameLetter;
        if (level == 0) {
            if (!key.empty() && sameLetter == 1) {
                keys.push_back((leaf ? "alt+" : "+alt+") + key);
                continue;
            }
            // A menu without a letter of its own: Alt and the letter of the
            // nearest menu that has one opens that menu, then the arrow keys
            // move along the bar to this one.
            const auto bar = f.MenuItems();
            std::vector<lk::MenuItem*> shown;
            for (auto* s : bar)
                if (s->Visible())
                    shown.push_back(s);
            const auto at = [&](lk::MenuItem* x) { return static_cast<int>(std::find(shown.begin(), shown.end(), x) - shown.begin()); };
            const int target = at(m);
            lk::MenuItem* anchor = nullptr;
            for (auto* s : shown) {
                const std::string k = mnemonicKey(s->Caption());
                int same = 0;
                for (auto* t : shown)
                    if (mnemonicKey(t->Caption()) == k)
                        ++same;
                if (k.empty() || same != 1 || s->Items().empty() || !s->Enabled())
                    continue;
                if (!anchor || std::abs(at(s) - target) < std::abs(at(anchor) - target))
                    anchor = s;
            }
            if (!anchor || m->Items().empty())
                return std::nullopt;
            keys.push_back("+alt+" + mnemonicKey(anchor->Caption()));
            for (int i = at(anchor); i != target; i += target > at(anchor) ? 1 : -1)
                keys.push_back(target > at(anchor) ? "barright" : "barleft");
            continue;
        }
        if (!key.empty() && sameLetter == 1) {
            keys.push_back(leaf ? key : "+" + key);
            continue;
        }
        // Down from the first entry (a menu opened from the keyboard starts
        // there), over the entries a user can select.
        int steps = 0;
        for (auto* s : siblingsOf(f, m)) {
            if (s == m)
                break;
            if (s->Visible() && s->Enabled() && s->Caption() != "-")
                ++steps;
        }
        for (int i = 0; i < steps; ++i)
            keys.push_back("Down");
        keys.push_back(leaf ? "Return" : "+Right");
    }
    return keys;
}

// The action of a starter, as the driver performs it.
std::optional<std::string> actionFor(lk::Form& f, const Starter& s)
{
    if (lk::Button* b = lk::drive::StarterButton(f, s)) {
        QWidget* w = lk::widgetOf(*b);
        const QPoint centre = w->mapTo(f.impl()->window, w->rect().center());
        return "click " + std::to_string(centre.x()) + " " + std::to_string(centre.y());
    }
    lk::MenuItem* item = lk::drive::StarterItem(f, s);
    if (!item)
        return std::nullopt;
    const auto keys = keysFor(f, item);
    if (!keys)
        return std::nullopt;
    std::string a = "keys";
    for (const auto& k : *keys)
        a += " " + k;
    return a;
}

// A program started afresh, then the choices made in order; null when one of
// them could not be made or did not lead where it led before.
std::unique_ptr<lk::drive::Opened> replay(const Program& p, const std::vector<Choice>& path)
{
    auto o = std::make_unique<lk::drive::Opened>(p, "");
    for (const auto& c : path) {
        lk::Form* top = o->app->TopForm();
        if (!top || top->ClassName() != c.windowClass)
            return nullptr;
        if (!lk::drive::Start(*top, c.starter))
            return nullptr;
    }
    o->form = o->app->TopForm();
    return o;
}

int planProgram(const Program& p)
{
    int unreached = 0;
    std::map<std::string, std::vector<Choice>> paths;
    std::vector<std::string> order;
    const auto classes = lk::drive::WindowsOf(p);
    std::string mainClass;
    {
        lk::drive::Opened o(p, "");
        mainClass = o.app->MainForm()->ClassName();
        std::printf("program\t%s\t%s\n", p.name, o.app->MainForm()->Caption().c_str());
    }
    paths[mainClass] = {};
    order.push_back(mainClass);
    std::deque<std::string> queue{mainClass};
    std::map<std::string, std::optional<std::string>> anims;
    std::map<std::string, std::string> captions;
    while (!queue.empty()) {
        const std::string cls = queue.front();
        queue.pop_front();
        auto o = replay(p, paths[cls]);
        if (!o)
            continue;
        captions[cls] = o->form->Caption();
        const auto starters = lk::drive::Starters(*o->form);
        for (const auto& s : starters) {
            auto fresh = replay(p, paths[cls]);
            if (!fresh || !lk::drive::Start(*fresh->form, s))
                continue;
            lk::Form* top = fresh->app->TopForm();
            if (top && top != fresh->form) {
                const std::string opened = top->ClassName();
                if (!paths.count(opened) && actionFor(*fresh->form, s)) {
                    auto path = paths[cls];
                    path.push_back({cls, s});
                    paths[opened] = path;
                    order.push_back(opened);
                    queue.push_back(opened);
                }
            } else if (top == fresh->form && !anims.count(cls) && !lk::drive::RunningTimers(*top).empty()) {
                anims[cls] = actionFor(*top, s);
            }
        }
    }
    for (const auto& cls : order) {
        std::printf("window\t%s\t%s\n", cls.c_str(), captions[cls].c_str());
        auto o = std::make_unique<lk::drive::Opened>(p, "");
        for (const auto& c : paths[cls]) {
            lk::Form* top = o->app->TopForm();
            std::printf("step\t%s\t%s\n", top->Caption().c_str(), actionFor(*top, c.starter).value_or("?").c_str());
            lk::drive::Start(*top, c.starter);
        }
        if (auto it = anims.find(cls); it != anims.end() && it->second)
            std::printf("anim\t%s\n", it->second->c_str());
        if (lk::Form* top = o->app->TopForm(); top && top->ClassName() == cls)
            for (auto* c : top->Components())
                if (auto* e = dynamic_cast<lk::Edit*>(c); e && e->Visible()) {
                    QWidget* w = lk::widgetOf(*e);
                    const QPoint centre = w->mapTo(top->impl()->window, w->rect().center());
                    std::printf("edit\t%d %d\n", centre.x(), centre.y());
                }
    }
    for (const auto& cls : classes)
        if (!paths.count(cls)) {
            std::printf("unreached\t%s\n", cls.c_str());
            ++unreached;
        }
    return unreached;
}

} // namespace

int main(int argc, char** argv)
{
    int screenW = 0, screenH = 0;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    if (argc != 3 || std::sscanf(argv[2], "%dx%d", &screenW, &screenH) != 2) {
        std::fprintf(stderr, "usage: lk_menu_plan <program|all> <width>x<height>\n");
        return 2;
    }
    // Buttons are found where the windows lay them out on a screen of this size.
    lk::Platform::SetScreenOverride(screenW, screenH);
    const std::string only = std::string(argv[1]) == "all" ? "" : argv[1];
    int unreached = 0;
    for (const auto& p : lk::drive::Programs())
        if (only.empty() || only == p.name)
            unreached += planProgram(p);
    std::fflush(stdout);
    return unreached == 0 ? 0 : 1;
}
