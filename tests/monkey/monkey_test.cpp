// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey test: every window of every program gets a seeded random stream
// of menu choices, Esc, mouse moves and clicks, typed text, timer ticks and
// repaints. It must never crash, hang or trip the sanitizers, and the window
// stack must stay sound.
//
// One test per program and part (MonkeyTest.Windows/<program>_<part>): a
// program's windows are dealt round-robin over its parts, so ctest can run the
// parts side by side. Environment:
//   LK_MONKEY_EVENTS  events per window (default 300; the sanitizer run in CI uses thousands)
//   LK_MONKEY_SEED    base of the per-window seeds (default 1); window i of a
//                     program runs with seed base + i, whatever part it is in
// Each part prints its events per second at the end.
#include "harness/harness.h"
#include "tools/drive/drive.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

int eventsPerWindow()
{
    if (const char* v = std::getenv("LK_MONKEY_EVENTS"))
        return std::max(1, std::atoi(v));
    return 300;
}

unsigned seedBase()
{
    if (const char* v = std::getenv("LK_MONKEY_SEED"))
        return static_cast<unsigned>(std::strtoul(v, nullptr, 10));
    return 1;
}

// Leaf menu items of a window that a user could choose now.
void choosable(const std::vector<lk::MenuItem*>& items, std::vector<lk::MenuItem*>& out)
{
    for (auto* m : items) {
        if (!m->Visible() || !m->Enabled())
            continue;
        if (m->Items().empty())
            out.push_back(m);
        else
            choosable(m->Items(), out);
    }
}

template <typename T>
std::vector<T*> componentsOf(lk::Form& f)
{
    std::vector<T*> v;
    for (auto* c : f.Components())
        if (auto* t = dynamic_cast<T*>(c))
            v.push_back(t);
    return v;
}

class Monkey {
public:
    Monkey(const lk::drive::Program& p, std::string window, unsigned seed) : program_(p), window_(std::move(window)), rng_(seed) {}

    void run(int events)
    {
        static const std::pair<int, int> screens[] = {{800, 600}, {1024, 768}, {1280, 1024}, {1000, 750}, {1280, 720}};
        const auto& s = screens[pick(5)];
        start(s.first, s.second);
        for (int i = 0; i < events; ++i) {
            step();
            if (h_->ended())
                start(s.first, s.second);
            ASSERT_LE(h_->app().ModalStack().size(), 2u) << "windows stacked too deep";
        }
    }

private:
    int pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    void start(int w, int h)
    {
        h_.reset();
        h_ = std::make_unique<lk::test::Harness>(program_.create, w, h);
        open();
    }

    void open()
    {
        lk::Form& f = h_->form(window_);
        if (!f.Showing())
            lk::Dispatch([&f] { f.ShowModal(); });
    }

    void step()
    {
        lk::Form& top = h_->top();
        const auto client = lk::Rect{0, 0, top.ClientWidth(), top.ClientHeight()};
        switch (pick(12)) {
        case 0:
        case 1:
        case 2: { // a menu choice
            std::vector<lk::MenuItem*> items;
            choosable(top.MenuItems(), items);
            if (!items.empty()) {
                lk::MenuItem* m = items[static_cast<size_t>(pick(static_cast<int>(items.size())))];
                if (m->Key() != lk::scEscape || pick(4) == 0)
                    m->Click();
            }
            break;
        }
        case 3: // Esc, now and then; reopen the window under test when it closed
            if (pick(3) == 0)
                h_->esc();
            else if (!h_->ended() && !h_->form(window_).Showing() && h_->app().ModalStack().empty())
                open(); // from the start window, as its menu would
            break;
        case 4:
        case 5:
            h_->mouseMove(pick(client.width() + 40) - 20, pick(client.height() + 40) - 20);
            break;
        case 6:
            h_->click(pick(client.width()), pick(client.height()));
            break;
        case 7:
        case 8:
        case 9: { // ticks of a running timer
            auto timers = componentsOf<lk::Timer>(top);
            std::vector<lk::Timer*> running;
            for (auto* t : timers)
                if (t->Enabled())
                    running.push_back(t);
            if (!running.empty())
                h_->tick(running[static_cast<size_t>(pick(static_cast<int>(running.size())))]->Name(), 1 + pick(40));
            break;
        }
        case 10:
            h_->repaint();
            break;
        case 11: { // typed text and buttons
            static const char* texts[] = {"12", "-7", "2,5", "abc", "", " 999 ", "1e400", "2147483648", "<b>%s</b>", "0"};
            for (auto* e : componentsOf<lk::Edit>(top))
                if (pick(2) == 0)
                    e->SetText(texts[pick(10)]);
            for (auto* b : componentsOf<lk::Button>(top))
                if (b->Enabled() && pick(2) == 0)
                    b->Click();
            for (auto* l : componentsOf<lk::ListBox>(top))
                if (l->Count() > 0)
                    l->ClickItem(pick(l->Count()));
            for (auto* s : componentsOf<lk::ScrollBar>(top))
                s->UserScroll(s->Min() + pick(s->Max() - s->Min() + 1));
            break;
        }
        }
    }

    const lk::drive::Program& program_;
    std::string window_;
    std::mt19937 rng_;
    std::unique_ptr<lk::test::Harness> h_;
};

struct Part {
    const lk::drive::Program* program;
    int index; // 0-based
    int count;
};

void PrintTo(const Part& p, std::ostream* os) { *os << p.program->name << " part " << p.index + 1 << " of " << p.count; }

class MonkeyTest : public testing::TestWithParam<Part> {};

TEST_P(MonkeyTest, Windows)
{
    const Part part = GetParam();
    const lk::drive::Program& p = *part.program;
    const int events = eventsPerWindow();
    std::vector<std::string> windows;
    {
        lk::test::Harness h(p.create, 800, 600);
        for (auto* f : h.app().Forms())
            windows.push_back(f->ClassName());
    }
    ASSERT_FALSE(windows.empty()) << p.name;
    const auto started = std::chrono::steady_clock::now();
    long done = 0;
    for (size_t i = static_cast<size_t>(part.index); i < windows.size(); i += static_cast<size_t>(part.count)) {
        const unsigned seed = seedBase() + static_cast<unsigned>(i);
        SCOPED_TRACE(std::string(p.name) + " " + windows[i] + " seed " + std::to_string(seed));
        Monkey(p, windows[i], seed).run(events);
        if (HasFatalFailure())
            return;
        done += events;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("monkey %s part %d/%d: %ld events in %.1f s, %.0f events/s\n", p.name, part.index + 1, part.count, done,
                seconds, seconds > 0 ? static_cast<double>(done) / seconds : 0.0);
}

// The build sets the number of parts per program (and registers one ctest per part).
constexpr int kPartsPerProgram = LK_MONKEY_PARTS;

std::vector<Part> allParts()
{
    std::vector<Part> parts;
    for (const auto& p : lk::drive::Programs())
        for (int i = 0; i < kPartsPerProgram; ++i)
            parts.push_back({&p, i, kPartsPerProgram});
    return parts;
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyTest, testing::ValuesIn(allParts()), [](const testing::TestParamInfo<Part>& info) {
    return std::string(info.param.program->name) + "_" + std::to_string(info.param.index + 1);
});

} // namespace
