// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks: a pulse-echo tick and a full repaint at 1024 x 768, the full
// repaint of the thermal-analysis window of lesson_phases (its 420-row
// gradient), the full repaint of the X-ray atom of lesson_metallography (its
// electron cloud, the heaviest repaint of all) at two screen sizes, and the
// start-up of lesson_ndt (all windows created, start window painted).
#include "lessonkit/lessonkit.h"
#include "metallography/program.h"
#include "ndt/program.h"
#include "phases/program.h"

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

int g_argc = 1;
char g_arg0[] = "bench";
char* g_argv[] = {g_arg0, nullptr};

std::unique_ptr<lk::Platform> g_platform;

lk::Platform& platform()
{
    if (!g_platform) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        g_platform = std::make_unique<lk::Platform>(g_argc, g_argv);
    }
    return *g_platform;
}

// A program (lesson_ndt unless named) on a screen of 1024 x 768 (unless named)
// with the window shown as its menu item does.
struct Program {
    explicit Program(const char* window, void (*createWindows)(lk::Application&) = ndt::CreateWindows,
                     int screenWidth = 1024, int screenHeight = 768)
    {
        platform();
        lk::Platform::SetScreenOverride(screenWidth, screenHeight);
        app = std::make_unique<lk::Application>();
        app->SetTestMode(true);
        createWindows(*app);
        app->ShowMain();
        form = app->FindForm(window);
        form->ShowModal();
    }
    std::unique_ptr<lk::Application> app;
    lk::Form* form = nullptr;
};

lk::MenuItem* itemByCaption(lk::Form& f, const std::string& caption)
{
    for (auto* m : f.MenuItems())
        if (m->Caption() == caption)
            return m;
    return nullptr;
}

void BM_US2Tick(benchmark::State& state)
{
    Program p("TFormUS2");
    lk::Timer* timer = p.form->FindAs<lk::Timer>("TimerImpuls");
    lk::MenuItem* impuls = itemByCaption(*p.form, "&Impuls");
    impuls->Click();
    for (auto _ : state) {
        if (!timer->Enabled()) {
            state.PauseTiming();
            impuls->Click();
            state.ResumeTiming();
        }
        timer->Fire();
    }
}
BENCHMARK(BM_US2Tick)->Unit(benchmark::kMicrosecond);

void BM_US2Repaint(benchmark::State& state)
{
    Program p("TFormUS2");
    for (auto _ : state)
        p.form->Repaint();
}
BENCHMARK(BM_US2Repaint)->Unit(benchmark::kMillisecond);

void BM_AbZuTyp1Repaint(benchmark::State& state)
{
    Program p("TFormAbZuTyp1", phases::CreateWindows);
    for (auto _ : state)
        p.form->Repaint();
}
BENCHMARK(BM_AbZuTyp1Repaint)->Unit(benchmark::kMillisecond);

// The atom with its electron cloud: about 190 rings of radius up to the
// window's width, drawn with a 4-pixel pen. On the larger screen the window
// is capped at 1024 x 768 and so is the cloud.
void BM_XRayAtomRepaint(benchmark::State& state)
{
    Program p("TFormXRay1", metallography::CreateWindows, static_cast<int>(state.range(0)),
              static_cast<int>(state.range(1)));
    for (auto _ : state)
        p.form->Repaint();
}
BENCHMARK(BM_XRayAtomRepaint)->Args({1024, 768})->Args({1280, 1024})->Unit(benchmark::kMillisecond);

// One round of the radiography lesson: a tick of each of its running timers.
void BM_RadiographyTick(benchmark::State& state)
{
    Program p("TFormRoentgen1");
    itemByCaption(*p.form, "&Start")->Click();
    std::vector<lk::Timer*> timers;
    for (const char* name : {"TimerKathode1", "TimerKathode2", "TimerRoentgen1", "TimerRoentgen2"})
        timers.push_back(p.form->FindAs<lk::Timer>(name));
    for (int i = 0; i < 40; ++i) // into the steady state: both waves and fans under way
        for (auto* t : timers)
            t->Fire();
    for (auto _ : state)
        for (auto* t : timers)
            t->Fire();
}
BENCHMARK(BM_RadiographyTick)->Unit(benchmark::kMicrosecond);

// How many ticks the 1 ms timers really deliver: the radiography lesson runs
// for one second in a real event loop (its modal loop), counting ticks.
void BM_OneMillisecondTimerRate(benchmark::State& state)
{
    platform();
    lk::Platform::SetScreenOverride(1024, 768);
    for (auto _ : state) {
        lk::Application app;
        ndt::CreateWindows(app);
        app.ShowMain();
        lk::Form* f = app.FindForm("TFormRoentgen1");
        long ticks = 0;
        for (const char* name : {"TimerKathode1", "TimerKathode2", "TimerRoentgen1", "TimerRoentgen2"}) {
            lk::Timer* t = f->FindAs<lk::Timer>(name);
            auto tick = t->OnTimer;
            t->OnTimer = [tick, &ticks] {
                ++ticks;
                tick();
            };
        }
        lk::Timer* first = f->FindAs<lk::Timer>("TimerKathode1");
        long firstTicks = 0;
        auto firstTick = first->OnTimer;
        first->OnTimer = [firstTick, &firstTicks] {
            ++firstTicks;
            firstTick();
        };
        lk::Timer starter(f, "BenchStart", 1);
        starter.OnTimer = [&] {
            starter.SetEnabled(false);
            itemByCaption(*f, "&Start")->Click();
        };
        lk::Timer stopper(f, "BenchStop", 1000);
        stopper.OnTimer = [&] {
            stopper.SetEnabled(false);
            f->Close();
        };
        starter.SetEnabled(true);
        stopper.SetEnabled(true);
        f->ShowModal(); // runs until the stopper closes the lesson after one second
        state.counters["ticks_per_s_one_timer"] = static_cast<double>(firstTicks);
        state.counters["ticks_per_s_all_timers"] = static_cast<double>(ticks);
        app.MainForm()->Close();
    }
}
BENCHMARK(BM_OneMillisecondTimerRate)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_NdtStartup(benchmark::State& state)
{
    platform();
    lk::Platform::SetScreenOverride(1024, 768);
    for (auto _ : state) {
        lk::Application app;
        app.SetTestMode(true);
        ndt::CreateWindows(app);
        app.ShowMain();
        benchmark::DoNotOptimize(app.MainForm());
    }
}
BENCHMARK(BM_NdtStartup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_platform.reset(); // the toolkit goes before static destructors run
    return 0;
}
