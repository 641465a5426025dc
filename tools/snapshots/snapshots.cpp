// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "tools/drive/drive.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kMaxTicks = 20000;
constexpr int kFewTicks = 3;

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
        for (const auto& p : lk::drive::Programs()) {
            for (const auto& window : lk::drive::WindowsOf(p)) {
                const QString dir = QStringLiteral("%1/%2/%3x%4/%5").arg(out, p.name).arg(w).arg(h).arg(QString::fromStdString(window));
                QDir().mkpath(dir);
                std::vector<lk::drive::Starter> starters;
                {
                    lk::drive::Opened o(p, window);
                    save(*o.form, dir + QStringLiteral("/open.png"));
                    starters = lk::drive::Starters(*o.form);
                }
                for (size_t n = 0; n < starters.size(); ++n) {
                    lk::drive::Opened o(p, window);
                    if (!lk::drive::Start(*o.form, starters[n]) || !o.OnTop())
                        continue;
                    save(*o.form, QStringLiteral("%1/%2-chosen.png").arg(dir).arg(n));
                    if (lk::drive::RunningTimers(*o.form).empty())
                        continue;
                    const int few = lk::drive::TickUntilStill(o, kFewTicks);
                    save(*o.form, QStringLiteral("%1/%2-%3ticks.png").arg(dir).arg(n).arg(few));
                    lk::drive::TickUntilStill(o, kMaxTicks);
                    if (o.OnTop())
                        save(*o.form, QStringLiteral("%1/%2-end.png").arg(dir).arg(n));
                }
            }
        }
    }
    std::printf("lk_snapshots: %d pictures in %s\n", g_written, argv[1]);
    return 0;
}
