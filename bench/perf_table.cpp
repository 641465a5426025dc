// The performance table: every window of every program on a 1024 x 768
// screen (offscreen), with
//   - its full repaint (erase, paint handlers, present), median and worst of 30;
//   - every animation it has: each menu item and button that starts timers is
//     chosen in a freshly opened window and its timers are ticked until they
//     all stop (at most 20000 ticks: endless animations are cut there); every
//     single tick is timed, and the median, 99th percentile and worst are shown;
// plus each program's start-up (all windows created, start window painted).
// Ends with the worst rows. Run by `cmake --build build --target bench`.
//
//   lk_perf_table --warm   runs every animation once untimed before timing it
//   lk_perf_table --memory <program>   (e.g. lesson_phases)
// instead prints the program's resident memory right after start-up and after
// each of its windows has been opened once and closed (offscreen, 1024 x 768).
#include "lessonkit/lessonkit.h"

#include "ndt/program.h"
#ifdef LK_HAVE_PHASES
#include "phases/program.h"
#endif
#ifdef LK_HAVE_MECHANICAL
#include "mechanical/program.h"
#endif
#ifdef LK_HAVE_METALLOGRAPHY
#include "metallography/program.h"
#endif

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using CreateFn = void (*)(lk::Application&);

struct Program {
    const char* name;
    CreateFn create;
};

const Program kPrograms[] = {
    {"lesson_ndt", ndt::CreateWindows},
#ifdef LK_HAVE_PHASES
    {"lesson_phases", phases::CreateWindows},
#endif
#ifdef LK_HAVE_MECHANICAL
    {"lesson_mechanical", mechanical::CreateWindows},
#endif
#ifdef LK_HAVE_METALLOGRAPHY
    {"lesson_metallography", metallography::CreateWindows},
#endif
};

constexpr int kMaxTicks = 20000;
constexpr int kRepaints = 30;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Stats {
    double median = 0, p99 = 0, worst = 0;
};

Stats stats(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    s.worst = v.back();
    return s;
}

// A program freshly started in test mode with one window opened.
struct Opened {
    Opened(const Program& p, const std::string& window)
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
    std::unique_ptr<lk::Application> app;
    lk::Form* form = nullptr;
};

// What a user can start in a window: its leaf menu items that neither close
// it nor leave it, and its buttons, by position in a fixed walk.
struct Starter {
    bool button;
    int index;
    std::string caption;
};

void leafItems(const std::vector<lk::MenuItem*>& items, std::vector<lk::MenuItem*>& out)
{
    for (auto* m : items) {
        if (m->Items().empty())
            out.push_back(m);
        else
            leafItems(m->Items(), out);
    }
}

std::vector<lk::MenuItem*> leafItems(lk::Form& f)
{
    std::vector<lk::MenuItem*> v;
    leafItems(f.MenuItems(), v);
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

std::vector<lk::Timer*> runningTimers(lk::Form& f)
{
    std::vector<lk::Timer*> v;
    for (auto* c : f.Components())
        if (auto* t = dynamic_cast<lk::Timer*>(c); t && t->Enabled())
            v.push_back(t);
    return v;
}

std::vector<Starter> starters(lk::Form& f)
{
    std::vector<Starter> v;
    const auto items = leafItems(f);
    for (size_t i = 0; i < items.size(); ++i) {
        lk::MenuItem* m = items[i];
        if (dynamic_cast<lk::CloseMenuItem*>(m) || dynamic_cast<lk::EscMenuItem*>(m) || m->Key() == lk::scEscape)
            continue;
        v.push_back({false, static_cast<int>(i), m->Caption()});
    }
    const auto bs = buttons(f);
    for (size_t i = 0; i < bs.size(); ++i)
        v.push_back({true, static_cast<int>(i), "[" + bs[i]->Name() + "]"});
    return v;
}

// Opens the window afresh, starts the animation and ticks its timers until
// they all stop (or kMaxTicks); `ticks` gets the time of every single tick.
// Returns the number of ticks; 0 when the starter is not choosable now or
// leaves the window.
int runAnimation(const Program& p, const std::string& window, const Starter& st, std::vector<double>& ticks)
{
    ticks.clear();
    Opened o(p, window);
    if (st.button) {
        lk::Button* b = buttons(*o.form)[static_cast<size_t>(st.index)];
        if (!b->Enabled())
            return 0;
        b->Click();
    } else {
        lk::MenuItem* m = leafItems(*o.form)[static_cast<size_t>(st.index)];
        bool choosable = m->Visible() && m->Enabled();
        for (lk::MenuItem* up = m->Parent(); up; up = up->Parent())
            choosable = choosable && up->Visible() && up->Enabled();
        if (!choosable)
            return 0;
        m->Click();
    }
    QCoreApplication::processEvents();
    if (o.app->TopForm() != o.form)
        return 0; // it opened another window or closed this one
    int n = 0;
    for (auto running = runningTimers(*o.form); !running.empty() && n < kMaxTicks; running = runningTimers(*o.form)) {
        for (auto* t : running) {
            const auto t0 = Clock::now();
            t->Fire();
            ticks.push_back(ms(Clock::now() - t0));
            ++n;
        }
        if (o.app->TopForm() != o.form)
            break;
    }
    return n;
}

struct Row {
    std::string program, window, what;
    int ticks = 0;
    bool cut = false;
    Stats s;
};

void printRow(const Row& r)
{
    std::printf("%-21s %-20s %-42.42s %6d%s %9.4f %9.4f %9.4f\n", r.program.c_str(), r.window.c_str(), r.what.c_str(), r.ticks,
                r.cut ? "+" : " ", r.s.median, r.s.p99, r.s.worst);
    std::fflush(stdout);
}

// Resident memory of this process in MB (VmRSS).
double residentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return -1;
}

int memory(const char* name)
{
    for (const Program& p : kPrograms) {
        if (std::strcmp(p.name, name) != 0)
            continue;
        lk::Application app;
        app.SetTestMode(true);
        p.create(app);
        app.ShowMain();
        QCoreApplication::processEvents();
        const double atStart = residentMb();
        for (auto* f : app.Forms()) {
            if (f == app.MainForm())
                continue;
            f->ShowModal();
            QCoreApplication::processEvents();
            f->Close();
            QCoreApplication::processEvents();
        }
        std::printf("%-21s resident %.1f MB after start-up, %.1f MB after every window opened and closed\n", p.name, atStart,
                    residentMb());
        return 0;
    }
    std::fprintf(stderr, "lk_perf_table: no program %s\n", name);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    lk::Platform platform(argc, argv);
    lk::Platform::SetScreenOverride(1024, 768);
    if (argc == 3 && std::strcmp(argv[1], "--memory") == 0)
        return memory(argv[2]);
    const bool warm = argc == 2 && std::strcmp(argv[1], "--warm") == 0;

    std::printf("Every window at 1024 x 768, times in ms. Repaint rows: 30 full repaints.\n"
                "Animation rows: the item or [button] that starts it, its ticks (+ = cut at %d, endless),\n"
                "and the single tick's median, 99th percentile and worst.\n\n",
                kMaxTicks);
    std::printf("%-21s %-20s %-42s %7s %9s %9s %9s\n", "program", "window", "what", "ticks", "median", "p99", "worst");

    Row worstRepaint, worstTick, worstStart;
    for (const Program& p : kPrograms) {
        // Start-up: every window created and the start window painted.
        std::vector<double> startTimes;
        std::vector<std::string> windows;
        for (int i = 0; i < 5; ++i) {
            const auto t0 = Clock::now();
            lk::Application app;
            app.SetTestMode(true);
            p.create(app);
            app.ShowMain();
            QCoreApplication::processEvents();
            startTimes.push_back(ms(Clock::now() - t0));
            if (windows.empty())
                for (auto* f : app.Forms())
                    windows.push_back(f->ClassName());
        }
        Row start{p.name, "(start-up)", "all windows created, start window painted", 5, false, stats(startTimes)};
        printRow(start);
        if (start.s.median > worstStart.s.median)
            worstStart = start;

        for (const auto& w : windows) {
            std::vector<Starter> list;
            {
                Opened o(p, w);
                if (!o.form)
                    continue;
                std::vector<double> times;
                for (int i = 0; i < kRepaints; ++i) {
                    const auto t0 = Clock::now();
                    o.form->Repaint();
                    QCoreApplication::processEvents();
                    times.push_back(ms(Clock::now() - t0));
                }
                Row r{p.name, w, "full repaint", kRepaints, false, stats(times)};
                printRow(r);
                if (r.s.median > worstRepaint.s.median)
                    worstRepaint = r;
                list = starters(*o.form);
            }
            for (const auto& st : list) {
                std::vector<double> ticks;
                // With --warm the animation runs once untimed first (pictures
                // decoded, glyphs cached), to tell first-run costs from steady ones.
                if (warm)
                    runAnimation(p, w, st, ticks);
                const int n = runAnimation(p, w, st, ticks);
                if (ticks.empty())
                    continue;
                Row r{p.name, w, st.caption, n, n >= kMaxTicks, stats(ticks)};
                printRow(r);
                if (r.s.worst > worstTick.s.worst)
                    worstTick = r;
            }
        }
    }
    std::printf("\nWorst rows:\n");
    std::printf("  start-up:     ");
    printRow(worstStart);
    std::printf("  full repaint: ");
    printRow(worstRepaint);
    std::printf("  single tick:  ");
    printRow(worstTick);
    return 0;
}
