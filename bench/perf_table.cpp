// SPDX-License-Identifier: GPL-3.0-or-later
// The performance table: every window of every program on a 1024 x 768
// screen (offscreen), with
//   - its full repaint (erase, paint handlers, present), median and worst of 30;
//   - every animation it has: each menu item and button that starts timers is
//     chosen in a freshly opened window and its timers are ticked until they
//     all stop (at most 20000 ticks: endless animations are cut there); every
//     single tick is timed, and the median, 99th percentile and worst are shown;
// plus each program's start-up (all windows created, start window painted).
// Every row has a budget and is marked "over" when it misses it:
//   full repaint  median <= 2 ms and worst < 4 ms,
//   animation     single tick median <= 0.05 ms and 99th percentile <= 0.5 ms,
//   start-up      median <= 150 ms.
// Ends with the worst rows, the slowest machine that still keeps 60 frames a
// second, and last the rows over budget, so a regression is seen at once.
// Run by `cmake --build build --target bench`.
//
//   lk_perf_table --warm   runs every animation once untimed before timing it
//   lk_perf_table --slower N   shows every figure multiplied by N, as on a
//                  machine N times slower, and holds every repaint and tick
//                  row against one frame of a 60 Hz display (99th percentile
//                  <= 16.7 ms); start-up rows keep their own budget, scaled
//   lk_perf_table --window NAME   only the windows of that class name (and
//                  the start-up rows)
//   lk_perf_table --slow-ticks MS   also lists every single tick slower than
//                  MS with its number, to find the step of a run that costs
//   lk_perf_table --memory <program>   (e.g. lesson_phases)
// instead prints the program's resident memory right after start-up and after
// each of its windows has been opened once and closed (offscreen, 1024 x 768).
#include "lessonkit/lessonkit.h"
#include "tools/drive/drive.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// A number written with a point, whatever the locale says (a German desktop
// would otherwise want "1,5").
bool number(const char* text, double& value)
{
    const char* end = text + std::strlen(text);
    const auto [ptr, ec] = std::from_chars(text, end, value);
    return ec == std::errc() && ptr == end && end != text;
}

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
// Ticks slower than this are listed with their number (--slow-ticks); 0: none.
double g_slowTickMs = 0;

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
        if (g_slowTickMs > 0 && ticks.back() > g_slowTickMs)
            std::printf("    tick %zu of %s: %.4f ms\n", ticks.size(), t.Name().c_str(), ticks.back());
    });
}

enum class Kind { StartUp, Repaint, Tick };

struct Row {
    std::string program, window, what;
    int ticks = 0;
    bool cut = false;
    Stats s;
    Kind kind = Kind::Repaint;
};

// One frame of a 60 Hz display.
constexpr double kFrameMs = 1000.0 / 60.0;

// Figures are multiplied by this (--slower N); 1 on this machine.
double g_slower = 1;

Stats scaled(const Stats& s) { return {s.median * g_slower, s.p99 * g_slower, s.worst * g_slower}; }

// The row's budget as shown in the table, and whether its figures miss it.
struct Budget {
    std::string text;
    bool over = false;
};

Budget budgetOf(const Row& r)
{
    const Stats s = scaled(r.s);
    if (r.kind == Kind::StartUp)
        return {"median 150", s.median > 150};
    if (g_slower != 1)
        return {"p99 16.7", s.p99 > kFrameMs};
    if (r.kind == Kind::Repaint)
        return {"median 2, worst 4", s.median > 2 || s.worst >= 4};
    return {"median 0.05, p99 0.5", s.median > 0.05 || s.p99 > 0.5};
}

void printRow(const Row& r)
{
    const Stats s = scaled(r.s);
    const Budget b = budgetOf(r);
    std::printf("%-21s %-20s %-42.42s %6d%s %9.4f %9.4f %9.4f  %-20s%s\n", r.program.c_str(), r.window.c_str(), r.what.c_str(),
                r.ticks, r.cut ? "+" : " ", s.median, s.p99, s.worst, b.text.c_str(), b.over ? " over" : "");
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
    bool warm = false;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--warm") == 0) {
            warm = true;
        } else if (std::strcmp(argv[i], "--window") == 0 && i + 1 < argc) {
            only = argv[++i];
        } else if (std::strcmp(argv[i], "--slow-ticks") == 0 && i + 1 < argc) {
            if (!number(argv[++i], g_slowTickMs) || !(g_slowTickMs > 0)) {
                std::fprintf(stderr, "lk_perf_table: --slow-ticks takes a time in ms, not '%s'\n", argv[i]);
                return 2;
            }
        } else if (std::strcmp(argv[i], "--slower") == 0 && i + 1 < argc) {
            if (!number(argv[++i], g_slower) || !(g_slower >= 1)) {
                std::fprintf(stderr, "lk_perf_table: --slower takes a factor of 1 or more, not '%s'\n", argv[i]);
                return 2;
            }
        } else {
            std::fprintf(stderr, "usage: lk_perf_table [--warm] [--slower N] [--window NAME] [--slow-ticks MS] | --memory <program>\n");
            return 2;
        }
    }

    std::printf("Every window at 1024 x 768, times in ms. Repaint rows: 30 full repaints.\n"
                "Animation rows: the item or [button] that starts it, its ticks (+ = cut at %d, endless),\n"
                "and the single tick's median, 99th percentile and worst.\n",
                kMaxTicks);
    if (g_slower != 1)
        std::printf("Figures multiplied by %g, as on a machine %g times slower; repaints and ticks held against\n"
                    "one frame of a 60 Hz display (%.1f ms).\n",
                    g_slower, g_slower, kFrameMs);
    std::printf("\n%-21s %-20s %-42s %7s %9s %9s %9s  %s\n", "program", "window", "what", "ticks", "median", "p99", "worst",
                "budget");

    Row worstRepaint, worstTick, worstStart;
    std::vector<Row> over;
    // The repaint or tick row with the highest 99th percentile: it sets the
    // slowest machine that still draws every frame in time.
    Row slowestFrame;
    auto note = [&](const Row& r) {
        printRow(r);
        if (budgetOf(r).over)
            over.push_back(r);
        if (r.kind != Kind::StartUp && r.s.p99 > slowestFrame.s.p99)
            slowestFrame = r;
    };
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
        Row start{p.name, "(start-up)", "all windows created, start window painted", 5, false, stats(startTimes), Kind::StartUp};
        note(start);
        if (start.s.median > worstStart.s.median)
            worstStart = start;

        for (const auto& w : windows) {
            if (!only.empty() && w != only)
                continue;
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
                Row r{p.name, w, "full repaint", kRepaints, false, stats(times), Kind::Repaint};
                note(r);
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
                Row r{p.name, w, st.caption, n, n >= kMaxTicks, stats(ticks), Kind::Tick};
                note(r);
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
    if (slowestFrame.s.p99 > 0) {
        std::printf("\nEvery repaint and tick keeps 60 frames a second (99th percentile <= %.1f ms) on a machine up to\n"
                    "%.1f times slower than this one; the limit is set by\n  ",
                    kFrameMs, kFrameMs / slowestFrame.s.p99);
        printRow(slowestFrame);
    }
    if (over.empty()) {
        std::printf("\nNo row over budget.\n");
    } else {
        std::printf("\nOver budget (%zu rows):\n", over.size());
        for (const auto& r : over)
            printRow(r);
    }
    return 0;
}
