// SPDX-License-Identifier: GPL-3.0-or-later
#include "icons.h"

#include "registry.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <map>

namespace picgen {

namespace {

// Everything is laid out on a 256 x 256 grid and scaled to the icon's size.
constexpr double kGrid = 256.0;
// The tile leaves a small margin, as desktop icon themes do.
const QRectF kTile(8, 8, 240, 240);
constexpr double kCorner = 36;

enum class Bevel { Raised, Single };

struct PanelLook {
    QColor fill;
    Bevel bevel;
    int titleLines; // dark bars standing for the title text
};

// The start window's picture of the program (made once per run), as a QImage.
const QImage& startPicture(const std::string& program)
{
    static std::map<std::string, QImage> made;
    auto it = made.find(program);
    if (it != made.end())
        return it->second;
    QImage q;
    for (const Entry& e : catalogue())
        if (e.program == program && e.name == "TFormStart.Image1") {
            const Image img = e.make();
            q = QImage(img.w, img.h, QImage::Format_RGB32);
            for (int y = 0; y < img.h; ++y) {
                auto* row = reinterpret_cast<QRgb*>(q.scanLine(y));
                for (int x = 0; x < img.w; ++x)
                    row[x] = 0xFF000000u | img.at(x, y);
            }
            break;
        }
    return made.emplace(program, q).first->second;
}

// A square from the middle of the picture (side: the given share of its
// height), scaled down with averaging to the pixels it will cover, so that
// small icons show a calm texture instead of aliasing.
QImage middleSquare(const QImage& picture, double share, int pixels)
{
    const int side = static_cast<int>(picture.height() * share);
    const QRect r((picture.width() - side) / 2, (picture.height() - side) / 2, side, side);
    return picture.copy(r).scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The title panel: centred horizontally, a little above the middle like on
// the start screens.
void drawPanel(QPainter& p, int size, const PanelLook& look)
{
    const QRectF r(44, 74, 168, 92);
    p.setPen(Qt::NoPen);
    p.setBrush(look.fill);
    p.drawRect(r);
    if (look.bevel == Bevel::Raised) {
        const double w = 5;
        p.setBrush(look.fill.lighter(160));
        p.drawPolygon(QPolygonF{r.topLeft(), r.topRight(), r.topRight() + QPointF(-w, w), r.topLeft() + QPointF(w, w),
                                r.bottomLeft() + QPointF(w, -w), r.bottomLeft()});
        p.setBrush(look.fill.darker(180));
        p.drawPolygon(QPolygonF{r.bottomRight(), r.bottomLeft(), r.bottomLeft() + QPointF(w, -w),
                                r.bottomRight() + QPointF(-w, -w), r.topRight() + QPointF(-w, w), r.topRight()});
    } else {
        p.setPen(QPen(Qt::black, 4));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(2, 2, -2, -2));
        p.setPen(Qt::NoPen);
    }
    // The title lines blur into noise on the smallest icons: left out there.
    if (size < 32 || look.titleLines <= 0)
        return;
    const double barH = 10, gap = 12;
    const double total = look.titleLines * barH + (look.titleLines - 1) * gap;
    double y = r.center().y() - total / 2;
    p.setBrush(QColor(20, 20, 20));
    for (int i = 0; i < look.titleLines; ++i) {
        const double width = i % 2 == 0 ? 120 : 96; // lines of unequal length read as text
        p.drawRoundedRect(QRectF(r.center().x() - width / 2, y, width, barH), 3, 3);
        y += barH + gap;
    }
}

// Black screen, flat green rings from bright green in the middle to black.
void ndtBackground(QPainter& p)
{
    p.fillRect(kTile, Qt::black);
    const QPointF c(128, 120);
    const int rings = 9;
    for (int i = rings; i >= 1; --i) {
        const double ry = 13.0 * i, rx = 2.2 * ry;
        QRadialGradient g(c, rx);
        const int green = 255 - (i - 1) * 225 / (rings - 1);
        g.setColorAt(0.0, QColor(0, green, 0));
        g.setColorAt(0.85, QColor(0, green, 0));
        g.setColorAt(1.0, QColor(0, green * 3 / 5, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, rx, ry);
    }
}

// The ferrite-pearlite micrograph in orange that fills the start screen.
void phasesBackground(QPainter& p, int size)
{
    const int pixels = static_cast<int>(kTile.width() * size / kGrid + 0.5);
    p.drawImage(kTile, middleSquare(startPicture("phases"), 0.55, pixels));
}

// Blue screen with the blue-tinted fracture picture inside a blue margin.
void mechanicalBackground(QPainter& p, int size)
{
    p.fillRect(kTile, QColor(0x00, 0x55, 0xFF));
    const QRectF inner = kTile.adjusted(18, 18, -18, -18);
    const int pixels = static_cast<int>(inner.width() * size / kGrid + 0.5);
    p.drawImage(inner, middleSquare(startPicture("mechanical"), 0.6, pixels));
}

// Horizontal lines running from yellow at the top to blue at the bottom.
void metallographyBackground(QPainter& p)
{
    QLinearGradient g(kTile.topLeft(), kTile.bottomLeft());
    g.setColorAt(0.0, QColor(255, 254, 0));
    g.setColorAt(1.0, QColor(1, 0, 254));
    p.fillRect(kTile, g);
    // The line pattern of the start screen, faint.
    p.setPen(QPen(QColor(0, 0, 0, 28), 1.5));
    for (double y = kTile.top() + 6; y < kTile.bottom(); y += 6)
        p.drawLine(QPointF(kTile.left(), y), QPointF(kTile.right(), y));
}

} // namespace

const std::vector<std::string>& iconPrograms()
{
    static const std::vector<std::string> p{"ndt", "phases", "mechanical", "metallography"};
    return p;
}

QImage drawIcon(const std::string& program, int size)
{
    PanelLook look;
    if (program == "ndt")
        look = {QColor(0x00, 0xAA, 0x00), Bevel::Raised, 1};
    else if (program == "phases")
        look = {QColor(0xFF, 0x51, 0x00), Bevel::Raised, 3};
    else if (program == "mechanical")
        look = {QColor(0x00, 0x55, 0xFF), Bevel::Single, 2};
    else if (program == "metallography")
        look = {QColor(0xFF, 0xD2, 0x00), Bevel::Raised, 3};
    else
        return {};
    if (size < 16)
        return {};

    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(size / kGrid, size / kGrid);
    QPainterPath tile;
    tile.addRoundedRect(kTile, kCorner, kCorner);
    p.setClipPath(tile);
    if (program == "ndt")
        ndtBackground(p);
    else if (program == "phases")
        phasesBackground(p, size);
    else if (program == "mechanical")
        mechanicalBackground(p, size);
    else
        metallographyBackground(p);
    drawPanel(p, size, look);
    p.setClipping(false);
    // A thin dark rim keeps the tile apart from light and dark desktops alike.
    p.setPen(QPen(QColor(0, 0, 0, 110), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tile);
    p.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

} // namespace picgen
