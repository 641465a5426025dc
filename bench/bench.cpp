// Benchmarks: a pulse-echo tick and a full repaint at 1024 x 768, and the
// start-up of lesson_ndt (all windows created, start window painted).
#include "lessonkit/lessonkit.h"
#include "ndt/program.h"

#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <memory>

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

// lesson_ndt on a 1024 x 768 screen with the window shown as its menu item does.
struct Program {
    explicit Program(const char* window)
    {
        platform();
        lk::Platform::SetScreenOverride(1024, 768);
        app = std::make_unique<lk::Application>();
        app->SetTestMode(true);
        ndt::CreateWindows(*app);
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
