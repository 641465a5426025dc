// Pictures of every window of every program, for proving that a refactoring
// changed nothing a user sees:
//
//   lk_snapshots <outdir>
//   (change the code, rebuild)
//   lk_snapshots <outdir2> && diff -r <outdir> <outdir2>    (or tools/compare-snapshots)
//
// Offscreen, at 800 x 600 and 1024 x 768, each window is opened afresh and its
// client area taken as shown (window picture and controls): after opening; and for
// every menu item (but those that close the window) and button, in a window
// opened afresh, right after choosing it and, when it starts timers, a few
// ticks into the animation and after it has run to its end (at most 20000
// ticks). Files: <outdir>/<program>/<WxH>/<window>/open.png, <n>-chosen.png,
// <n>-<k>ticks.png and <n>-end.png, where n numbers the window's menu items and
// buttons. The same build writes the same bytes.
#include "lessonkit/lessonkit.h"
#include "lessonkit/internal/widgets.h"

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
#include <QDir>
#include <QImage>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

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
constexpr int kFewTicks = 3;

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

// Chooses the n-th starter (leaf menu items that do not close the window,
// then buttons); false when there is none such or it cannot be chosen now.
bool start(lk::Form& f, size_t n)
{
    const auto items = leafItems(f);
    size_t k = 0;
    for (auto* m : items) {
        if (dynamic_cast<lk::CloseMenuItem*>(m) || dynamic_cast<lk::EscMenuItem*>(m) || m->Key() == lk::scEscape)
            continue;
        if (k++ != n)
            continue;
        bool choosable = m->Visible() && m->Enabled();
        for (lk::MenuItem* up = m->Parent(); up; up = up->Parent())
            choosable = choosable && up->Visible() && up->Enabled();
        if (choosable)
            m->Click();
        return choosable;
    }
    for (auto* b : buttons(f)) {
        if (k++ != n)
            continue;
        if (b->Enabled())
            b->Click();
        return b->Enabled();
    }
    return false;
}

size_t starterCount(lk::Form& f)
{
    size_t k = 0;
    for (auto* m : leafItems(f))
        if (!dynamic_cast<lk::CloseMenuItem*>(m) && !dynamic_cast<lk::EscMenuItem*>(m) && m->Key() != lk::scEscape)
            ++k;
    return k + buttons(f).size();
}

int g_written = 0;

void save(lk::Form& f, const QString& path)
{
    QCoreApplication::processEvents();
    // The client area at its full size with every control on it (the window
    // itself may be clipped to the offscreen screen).
    QWidget* client = f.impl()->client;
    QImage img(client->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    client->render(&img);
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "lk_snapshots: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    ++g_written;
}

// Ticks every running timer of the window once per round; returns the ticks given.
int tickRounds(Opened& o, int maxTicks)
{
    int n = 0;
    for (auto running = runningTimers(*o.form); !running.empty() && n < maxTicks; running = runningTimers(*o.form)) {
        for (auto* t : running) {
            t->Fire();
            ++n;
        }
        if (o.app->TopForm() != o.form)
            break;
    }
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: lk_snapshots <outdir>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    lk::Platform platform(qargc, argv);
    const std::pair<int, int> sizes[] = {{800, 600}, {1024, 768}};
    for (const auto& [w, h] : sizes) {
        lk::Platform::SetScreenOverride(w, h);
        for (const Program& p : kPrograms) {
            std::vector<std::string> windows;
            {
                lk::Application app;
                app.SetTestMode(true);
                p.create(app);
                for (auto* f : app.Forms())
                    windows.push_back(f->ClassName());
            }
            for (const auto& window : windows) {
                const QString dir = QStringLiteral("%1/%2/%3x%4/%5").arg(out, p.name).arg(w).arg(h).arg(QString::fromStdString(window));
                QDir().mkpath(dir);
                size_t starters = 0;
                {
                    Opened o(p, window);
                    save(*o.form, dir + QStringLiteral("/open.png"));
                    starters = starterCount(*o.form);
                }
                for (size_t n = 0; n < starters; ++n) {
                    Opened o(p, window);
                    if (!start(*o.form, n) || o.app->TopForm() != o.form)
                        continue;
                    save(*o.form, QStringLiteral("%1/%2-chosen.png").arg(dir).arg(n));
                    if (runningTimers(*o.form).empty())
                        continue;
                    const int few = tickRounds(o, kFewTicks);
                    save(*o.form, QStringLiteral("%1/%2-%3ticks.png").arg(dir).arg(n).arg(few));
                    tickRounds(o, kMaxTicks);
                    if (o.app->TopForm() == o.form)
                        save(*o.form, QStringLiteral("%1/%2-end.png").arg(dir).arg(n));
                }
            }
        }
    }
    std::printf("lk_snapshots: %d pictures in %s\n", g_written, argv[1]);
    return 0;
}
