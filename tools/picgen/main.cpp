// SPDX-License-Identifier: GPL-3.0-or-later
// picgen: writes the programs' pictures, contact sheets and fingerprints.
//
//   picgen generate <outdir> <assetsdir> <program>
//       writes <outdir>/<program>/<name>.png for every picture of the program and
//       <outdir>/<program>.qrc listing them under the prefix /pictures. A real
//       photograph at <assetsdir>/<program>/<name>.png is used instead of the
//       synthesised picture; it must have the same size.
//   picgen sheet <program> <out.png> [--zoom N] [--assets <assetsdir>] [--only <text>]
//       one PNG showing every picture, grouped by image list, each frame with
//       its index (small frames enlarged N times, default 2); --only keeps the
//       pictures whose name contains the text.
//   picgen hash <program>
//       prints the fingerprint of all the program's synthesised pixels.
//   picgen list <program>
//       prints name and size of every picture.
//   picgen icon <program> <outdir> <size>...
//       writes the program's icon as <outdir>/<size>.png for every size given
//       (ndt, phases, mechanical or metallography).
#include "backgrounds.h"
#include "generate.h"
#include "icons.h"
#include "lessonkit/internal/pixelfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

namespace {

using picgen::Made;

int usage()
{
    std::fprintf(stderr,
                 "usage: picgen generate <outdir> <assetsdir> <program>\n"
                 "       picgen sheet <program> <out.png> [--zoom N] [--assets <assetsdir>] [--only <text>]\n"
                 "       picgen hash <program>\n"
                 "       picgen list <program>\n"
                 "       picgen icon <program> <outdir> <size>...\n");
    return 2;
}

bool knownProgram(const std::string& p)
{
    for (const auto& k : picgen::programs())
        if (k == p)
            return true;
    std::fprintf(stderr, "picgen: unknown program '%s'\n", p.c_str());
    return false;
}

bool hasMask(const picgen::Image& img)
{
    for (picgen::Argb p : img.px)
        if ((p >> 24) == 0)
            return true;
    return false;
}

// 24-bit when nothing is masked, else with alpha (0 = masked).
QImage toQImage(const picgen::Image& img)
{
    const bool alpha = hasMask(img);
    QImage q(img.w, img.h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < img.h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(q.scanLine(y));
        for (int x = 0; x < img.w; ++x) {
            const picgen::Argb p = img.at(x, y);
            row[x] = (p >> 24) == 0 ? 0u : (0xFF000000u | p);
        }
    }
    return alpha ? q : q.convertToFormat(QImage::Format_RGB888);
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A photograph supplied in assets/ for this picture, or a null image. Fails
// (returns false) when it exists but cannot be read or has the wrong size.
bool assetFor(const std::string& assetsDir, const std::string& program, const Made& m, QString& path)
{
    path = qs(assetsDir + "/" + program + "/" + m.name + ".png");
    if (!QFileInfo::exists(path)) {
        path.clear();
        return true;
    }
    QImage real(path);
    if (real.isNull()) {
        std::fprintf(stderr, "picgen: %s is not a readable PNG\n", qPrintable(path));
        return false;
    }
    if (real.width() != m.image.w || real.height() != m.image.h) {
        std::fprintf(stderr, "picgen: %s is %d x %d pixels, but %s must be %d x %d\n", qPrintable(path), real.width(),
                     real.height(), m.name.c_str(), m.image.w, m.image.h);
        return false;
    }
    return true;
}

int generate(const std::string& outDir, const std::string& assetsDir, const std::string& program)
{
    if (!knownProgram(program))
        return 2;
    const std::vector<Made> made = picgen::makeProgram(program);
    // A photograph whose name matches no picture would silently go unused.
    {
        std::set<QString> names;
        for (const Made& m : made)
            names.insert(qs(m.name));
        const QDir root(qs(assetsDir + "/" + program));
        QDirIterator it(root.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = root.relativeFilePath(it.next());
            if (!names.count(rel.chopped(4))) {
                std::fprintf(stderr, "picgen: %s/%s matches no picture of %s\n", qPrintable(root.path()), qPrintable(rel),
                             program.c_str());
                return 1;
            }
        }
    }
    QString qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n";
    for (const Made& m : made) {
        const QString rel = qs(program + "/" + m.name + ".png");
        const QString target = qs(outDir) + "/" + rel;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QString asset;
        if (!assetFor(assetsDir, program, m, asset))
            return 1;
        QFile::remove(target);
        const bool ok = asset.isEmpty() ? toQImage(m.image).save(target, "PNG") : QFile::copy(asset, target);
        if (!ok) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(target));
            return 1;
        }
        // A big picture goes into the program as the pixels it is drawn with
        // (decoded from the PNG just written, as the program would), so that
        // the program need not decode it at start-up; the PNG stays beside it.
        const QImage written(target);
        if (lk::pixelfile::worthIt(written.width(), written.height())) {
            const QString pixelsRel = rel.chopped(4) + lk::pixelfile::kSuffix;
            QFile pixels(qs(outDir) + "/" + pixelsRel);
            if (!pixels.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                pixels.write(lk::pixelfile::encode(lk::pixelfile::screenPixels(written))) < 0) {
                std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(pixels.fileName()));
                return 1;
            }
            qrc += "  <file>" + pixelsRel + "</file>\n";
        } else {
            qrc += "  <file>" + rel + "</file>\n";
        }
    }
    qrc += "</qresource>\n</RCC>\n";
    QFile f(qs(outDir + "/" + program + ".qrc"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(f.fileName()));
        return 1;
    }
    return 0;
}

// Masked pixels in the list's background colour at that frame, or as a grey
// checkerboard where it has none (which would be a fault: see the tests).
QImage sheetImage(const std::string& program, const Made& m, int zoom)
{
    const picgen::Image img = picgen::drawnOn(program, m.name) ? picgen::composite(m.image, *picgen::drawnOn(program, m.name)) : m.image;
    QImage q(img.w * zoom, img.h * zoom, QImage::Format_RGB32);
    for (int y = 0; y < q.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(q.scanLine(y));
        for (int x = 0; x < q.width(); ++x) {
            const picgen::Argb p = img.at(x / zoom, y / zoom);
            const bool light = ((x / 4) + (y / 4)) % 2 == 0;
            row[x] = (p >> 24) == 0 ? (light ? 0xFFD8D8D8u : 0xFFA8A8A8u) : (0xFF000000u | p);
        }
    }
    return q;
}

// The offscreen platform's complaint about a missing XDG_RUNTIME_DIR is noise here.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (!msg.contains(QLatin1String("XDG_RUNTIME_DIR")))
        qt_message_output(type, ctx, msg);
}

int sheet(int argc, char** argv, const std::string& program, const std::string& out)
{
    int zoom = 2;
    std::string assetsDir, only;
    for (int i = 0; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--zoom")
            zoom = std::max(1, std::atoi(argv[i + 1]));
        if (std::string(argv[i]) == "--assets")
            assetsDir = argv[i + 1];
        if (std::string(argv[i]) == "--only")
            only = argv[i + 1];
    }
    if (!knownProgram(program))
        return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietHandler);
    int qargc = 1;
    char name[] = "picgen";
    char* qargv[] = {name, nullptr};
    QGuiApplication app(qargc, qargv);

    std::vector<Made> made;
    for (const auto& e : picgen::catalogue())
        if (e.program == program && e.name.find(only) != std::string::npos)
            made.push_back({e.name, e.make()});
    std::vector<QImage> shown;
    for (const Made& m : made) {
        QString asset;
        if (!assetsDir.empty() && assetFor(assetsDir, program, m, asset) && !asset.isEmpty())
            shown.push_back(QImage(asset).convertToFormat(QImage::Format_RGB32));
        else
            shown.push_back(sheetImage(program, m, m.image.w <= 200 && m.image.h <= 200 ? zoom : 1));
    }

    // Layout: one block per list (or picture), frames left to right, wrapping.
    const int maxWidth = 1600, gap = 8, labelH = 16, titleH = 22, margin = 10;
    struct Placed {
        int x, y;
        size_t i;
        QString label;
    };
    struct Title {
        int y;
        QString text;
    };
    std::vector<Placed> placed;
    std::vector<Title> titles;
    int y = margin, width = 0;
    size_t i = 0;
    while (i < made.size()) {
        const picgen::ListRef head = picgen::splitName(made[i].name);
        size_t j = i;
        while (j < made.size() && picgen::splitName(made[j].name).list == head.list && head.index >= 0)
            ++j;
        if (j == i)
            j = i + 1;
        titles.push_back({y, qs(head.list) + QString("   (%1 x %2%3)")
                                                 .arg(made[i].image.w)
                                                 .arg(made[i].image.h)
                                                 .arg(head.index >= 0 ? QString(", %1 frames").arg(j - i) : QString())});
        y += titleH;
        int x = margin, rowH = 0;
        for (size_t k = i; k < j; ++k) {
            const QImage& im = shown[k];
            if (x > margin && x + im.width() > maxWidth) {
                x = margin;
                y += rowH + labelH + gap;
                rowH = 0;
            }
            const picgen::ListRef r = picgen::splitName(made[k].name);
            // "m" marks frames with masked pixels.
            placed.push_back({x, y, k, (r.index >= 0 ? QString::number(r.index) : QString()) + (hasMask(made[k].image) ? " m" : "")});
            x += im.width() + gap;
            width = std::max(width, x);
            rowH = std::max(rowH, im.height());
        }
        y += rowH + labelH + gap * 2;
        i = j;
    }
    QImage canvas(std::max(width + margin, 400), y + margin, QImage::Format_RGB32);
    canvas.fill(QColor(0x40, 0x40, 0x48));
    QPainter p(&canvas);
    QFont f("Liberation Sans");
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(Qt::white);
    for (const Title& t : titles) {
        QFont b = f;
        b.setBold(true);
        b.setPixelSize(14);
        p.setFont(b);
        p.drawText(margin, t.y + 15, t.text);
        p.setFont(f);
    }
    for (const Placed& pl : placed) {
        const QImage& im = shown[pl.i];
        p.drawImage(pl.x, pl.y, im);
        p.drawText(QRect(pl.x, pl.y + im.height() + 1, im.width(), labelH - 2), Qt::AlignHCenter | Qt::AlignTop, pl.label);
    }
    p.end();
    if (!canvas.save(qs(out), "PNG")) {
        std::fprintf(stderr, "picgen: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}

int icon(const std::string& program, const std::string& outDir, int count, char** sizes)
{
    QDir().mkpath(qs(outDir));
    for (int i = 0; i < count; ++i) {
        const int size = std::atoi(sizes[i]);
        const QImage img = picgen::drawIcon(program, size);
        if (img.isNull()) {
            std::fprintf(stderr, "picgen: no icon of '%s' at size '%s'\n", program.c_str(), sizes[i]);
            return 2;
        }
        const QString target = qs(outDir) + QString("/%1.png").arg(size);
        if (!img.save(target, "PNG")) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string mode = argv[1];
    if (mode == "generate" && argc == 5)
        return generate(argv[2], argv[3], argv[4]);
    if (mode == "sheet" && argc >= 4)
        return sheet(argc - 4, argv + 4, argv[2], argv[3]);
    if (mode == "icon" && argc >= 5)
        return icon(argv[2], argv[3], argc - 4, argv + 4);
    if (mode == "hash" && argc == 3) {
        if (!knownProgram(argv[2]))
            return 2;
        std::printf("%016llx\n", static_cast<unsigned long long>(picgen::fingerprint(picgen::makeProgram(argv[2]))));
        return 0;
    }
    if (mode == "list" && argc == 3) {
        if (!knownProgram(argv[2]))
            return 2;
        for (const auto& e : picgen::catalogue())
            if (e.program == argv[2]) {
                const picgen::Image img = e.make();
                std::printf("%s %d x %d\n", e.name.c_str(), img.w, img.h);
            }
        return 0;
    }
    return usage();
}
