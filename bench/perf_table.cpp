// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "tools/drive/drive.h"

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
using lk::drive::Program;
using lk::drive::Starter;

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

// Opens the window afresh, starts the animation and ticks its timers until
// they all stop (or kMaxTicks); `ticks` gets the time of every single tick.
// Returns the number of ticks; 0 when the starter cannot be chosen now or
// leaves the window.
int runAnimation(const Program& p, const std::string& window, const Starter& st, std::vector<double>& ticks)
{
    ticks.clear();
    lk::drive::Opened o(p, window);
    if (!o.form || !lk::drive::Start(*o.form, st) || !o.OnTop())
        return 0;
    return lk::drive::TickUntilStill(o, kMaxTicks, [&ticks](lk::Timer& t) {
        const auto t0 = Clock::now();
        t.Fire();
        ticks.push_back(ms(Clock::now() - t0));
    });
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
    for (const Program& p : lk::drive::Programs()) {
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
    for (const Program& p : lk::drive::Programs()) {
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
                lk::drive::Opened o(p, w);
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
                list = lk::drive::Starters(*o.form);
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
