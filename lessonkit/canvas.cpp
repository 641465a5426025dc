// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: its figures go through the rasteriser (internal/raster.h) into
// the window's picture; texts and pictures are copied in here.
#include "canvas.h"

#include "internal/qt_bridge.h"
#include "internal/raster.h"
#include "zoom.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace lk {

namespace {

Rect normalised(int x1, int y1, int x2, int y2) { return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}; }

// Hosts give their rectangles in lesson units; the picture is zoomed. Every
// figure is zoomed before it is rasterised (coordinates, pen width, font
// height), so it is drawn sharp at the picture's resolution, and the same
// figure always lands on the same pixels (not-xor erases exactly).

// The host's clip rectangle on the picture.
Rect clipOnSurface(const CanvasHost* host) { return zoom::Scaled(host->clipRect()); }

// Runs one rasteriser call on the host's picture (if it has one now) with the
// host's clip rectangle, and shows what it changed. While the window repaints,
// the call is recorded instead (see internal/scene.h).
template <typename Op>
void rasterise(CanvasHost* host, Op&& op)
{
    Surface* s = host->surface();
    if (!s)
        return;
    QImage& img = s->image;
    const raster::Bitmap bm{reinterpret_cast<std::uint32_t*>(img.bits()), img.width(), img.height(),
                            static_cast<int>(img.bytesPerLine() / 4), s->scene.recording() ? &s->scene : nullptr};
    const Rect changed = op(bm, clipOnSurface(host));
    if (!changed.empty())
        s->changed(changed);
}

Rect boundsOf(std::span<const Point> points)
{
    Rect r{points.empty() ? 0 : points[0].x, points.empty() ? 0 : points[0].y, 0, 0};
    r.right = r.left;
    r.bottom = r.top;
    for (const auto& p : points)
        r = Rect{std::min(r.left, p.x), std::min(r.top, p.y), std::max(r.right, p.x), std::max(r.bottom, p.y)};
    return r;
}

NotXorFigureHook figureHook = nullptr;
void* figureHookContext = nullptr;

// While a test has set the not-xor hook: one not-xor figure, from the canvas
// call's start to its end. A figure drawn through other canvas calls (a zoomed
// polyline as its lines) is reported once, as the outer call.
class ReportedFigure {
public:
    // `bounds`: the figure's points in canvas coordinates (widened here by the pen).
    ReportedFigure(CanvasHost* host, const Pen& pen, const char* what, Rect bounds)
    {
        if (!figureHook || pen.Mode != pmNotXor || active_)
            return;
        surface_ = host->surface();
        if (!surface_)
            return;
        const Rect cr = host->canvasRect();
        const int m = std::max(pen.Width, 1) + 1;
        bounds = Rect{bounds.left - m, bounds.top - m, bounds.right + m, bounds.bottom + m}.translated(cr.left, cr.top);
        area_ = zoom::Scaled(bounds).intersected(clipOnSurface(host)).intersected(Rect{0, 0, surface_->image.width(), surface_->image.height()});
        if (area_.empty()) {
            surface_ = nullptr;
            return;
        }
        what_ = what;
        before_ = copyOfArea();
        active_ = true;
    }
    ~ReportedFigure()
    {
        if (!surface_)
            return;
        active_ = false;
        const QImage after = copyOfArea();
        figureHook(NotXorFigure{what_, {area_.left, area_.top}, before_, after}, figureHookContext);
    }
    ReportedFigure(const ReportedFigure&) = delete;
    ReportedFigure& operator=(const ReportedFigure&) = delete;

private:
    QImage copyOfArea() const { return surface_->image.copy(area_.left, area_.top, area_.width(), area_.height()); }
    static inline bool active_ = false;
    Surface* surface_ = nullptr;
    Rect area_;
    const char* what_ = "";
    QImage before_;
};

// Canvas coordinates to the picture's.
Point onSurface(const CanvasHost* host, int x, int y)
{
    const Rect cr = host->canvasRect();
    return {zoom::Scaled(x + cr.left), zoom::Scaled(y + cr.top)};
}

Rect onSurface(const CanvasHost* host, int x1, int y1, int x2, int y2)
{
    const Rect cr = host->canvasRect();
    return zoom::Scaled(Rect{x1 + cr.left, y1 + cr.top, x2 + cr.left, y2 + cr.top});
}

std::vector<Point> onSurface(const CanvasHost* host, std::span<const Point> points)
{
    const Rect cr = host->canvasRect();
    std::vector<Point> v;
    v.reserve(points.size());
    for (const auto& p : points)
        v.push_back({zoom::Scaled(p.x + cr.left), zoom::Scaled(p.y + cr.top)});
    return v;
}

// The pen as the zoomed picture draws it: its width zoomed (a 1-pixel pen
// becomes as wide as a zoomed pixel).
Pen zoomed(const Pen& pen)
{
    Pen p = pen;
    p.Width = zoom::ScaledLength(pen.Width);
    return p;
}

} // namespace

void SetNotXorFigureHook(NotXorFigureHook hook, void* context)
{
    figureHook = hook;
    figureHookContext = context;
}

void Canvas::LineTo(int x, int y)
{
    const Point a = PenPos;
    const ReportedFigure reported(host_, Pen, "LineTo", normalised(a.x, a.y, x, y));
    PenPos = {x, y};
    if (zoom::Active() && Pen.Width <= 1 && Pen.Style == psSolid) {
        // A thin solid line zoomed: the band its zoomed pixels cover, as thick
        // across its main direction as its first lesson pixel is zoomed (so
        // lines drawn row by row fill their area without gaps), from the first
        // point up to (without) the last, so consecutive lines meet without
        // overlapping, as they do at 100 %.
        const Rect cr = host_->canvasRect();
        const Point A = onSurface(host_, a.x, a.y), B = onSurface(host_, x, y);
        if (A == B)
            return;
        const bool alongX = std::abs(B.x - A.x) >= std::abs(B.y - A.y);
        const Point d = alongX ? Point{0, zoom::Scaled(a.y + cr.top + 1) - A.y} : Point{zoom::Scaled(a.x + cr.left + 1) - A.x, 0};
        const Point band[] = {A, B, {B.x + d.x, B.y + d.y}, {A.x + d.x, A.y + d.y}};
        const lk::Pen outline{Pen.Color, 1, psClear, Pen.Mode};
        const lk::Brush fill{Pen.Color, bsSolid};
        rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) { return raster::polygon(bm, clip, band, outline, fill); });
        return;
    }
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::line(bm, clip, onSurface(host_, a.x, a.y), onSurface(host_, x, y), zoomed(Pen));
    });
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    const ReportedFigure reported(host_, Pen, "Rectangle", normalised(x1, y1, x2, y2));
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::rectangle(bm, clip, onSurface(host_, x1, y1, x2, y2), zoomed(Pen), Brush);
    });
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    const ReportedFigure reported(host_, Pen, "Ellipse", normalised(x1, y1, x2, y2));
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::ellipse(bm, clip, onSurface(host_, x1, y1, x2, y2), zoomed(Pen), Brush);
    });
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    const ReportedFigure reported(host_, Pen, "RoundRect", normalised(x1, y1, x2, y2));
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::roundRect(bm, clip, onSurface(host_, x1, y1, x2, y2), zoom::ScaledLength(cornerWidth),
                                 zoom::ScaledLength(cornerHeight), zoomed(Pen), Brush);
    });
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const ReportedFigure reported(host_, Pen, "Arc", normalised(x1, y1, x2, y2));
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::arc(bm, clip, onSurface(host_, x1, y1, x2, y2), onSurface(host_, x3, y3), onSurface(host_, x4, y4), zoomed(Pen));
    });
}

void Canvas::Polygon(std::span<const Point> points)
{
    const ReportedFigure reported(host_, Pen, "Polygon", boundsOf(points));
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::polygon(bm, clip, onSurface(host_, points), zoomed(Pen), Brush);
    });
}

void Canvas::Polyline(std::span<const Point> points)
{
    if (points.empty())
        return;
    const ReportedFigure reported(host_, Pen, "Polyline", boundsOf(points));
    if (zoom::Active() && Pen.Width <= 1 && Pen.Style == psSolid) {
        // Zoomed, a thin solid polyline is its lines drawn one by one, the
        // same pixels as at 100 %, where both are alike: a figure drawn one way
        // and erased the other still erases.
        PenPos = points.front();
        for (size_t i = 1; i < points.size(); ++i)
            LineTo(points[i].x, points[i].y);
        PenPos = points.back();
        return;
    }
    PenPos = points.back();
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::polyline(bm, clip, onSurface(host_, points), zoomed(Pen));
    });
}

void Canvas::FillRect(const Rect& r)
{
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::fillRect(bm, clip, onSurface(host_, r.left, r.top, r.right, r.bottom), Brush);
    });
}

namespace {

// A text as the fonts draw it: the pixels it sets (glyphs are unsmoothed, so a
// pixel is either set in the text colour or left alone, whatever lies below)
// as spans relative to the point where the text's top-left corner goes, and
// its advance and height. Texts are drawn again and again (labels redrawn by
// every tick of an animation), so each is rasterised once.
struct TextRun {
    struct Span {
        int y, x0, x1;
    };
    std::vector<Span> spans;
    int advance = 0;
    int height = 0;
    int ascent = 0;
};

const TextRun& textRun(const Font& font, const std::string& text)
{
    // Looked up by face, height, weight and text (not colour), the key built
    // in a string kept from call to call so that a hit allocates nothing.
    static std::unordered_map<std::string, TextRun> cache;
    static std::string key;
    key.assign(font.Name);
    key.push_back('\0');
    key.append(std::to_string(font.Height));
    key.push_back(font.Bold ? 'b' : 'r');
    key.push_back('\0');
    key.append(text);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    if (cache.size() > 8192)
        cache.clear(); // a program shows a few hundred texts; this only bounds a runaway

    const QFont qf = toQFont(font);
    const QFontMetrics fm(qf);
    QString t = qs(text);
    if (isSymbolFace(font.Name))
        t = symbolText(t);
    TextRun run;
    run.advance = fm.horizontalAdvance(t);
    run.height = fm.height();
    run.ascent = fm.ascent();
    // Rasterise on a margin wide enough for glyphs reaching past the advance
    // or above and below the line.
    const QRect ink = fm.boundingRect(t);
    const int padX = std::max(4, std::max(-ink.left(), ink.right() - run.advance) + 4);
    const int padY = std::max(4, std::max(-ink.top() - run.ascent, ink.bottom() - (run.height - run.ascent)) + 4);
    QImage img(run.advance + 2 * padX, run.height + 2 * padY, QImage::Format_RGB32);
    img.fill(0xFF000000u);
    {
        QPainter p(&img);
        p.setFont(qf);
        p.setPen(QColor(255, 255, 255));
        p.drawText(QPoint(padX, padY + run.ascent), t);
    }
    for (int y = 0; y < img.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width();) {
            if ((row[x] & 0xFFFFFFu) == 0) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < img.width() && (row[x] & 0xFFFFFFu) != 0)
                ++x;
            run.spans.push_back({y - padY, x0 - padX, x - padX});
        }
    }
    return cache.emplace(key, std::move(run)).first->second;
}

} // namespace

Rect DrawTextRun(QImage& image, const Scene::Text& t)
{
    const TextRun& run = textRun(t.font, t.text);
    const QRgb colour = 0xFF000000u | toQRgb(t.font.Color);
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / 4;
    for (const auto& sp : run.spans) {
        const int yy = t.at.y + sp.y;
        if (yy < t.clip.top || yy >= t.clip.bottom)
            continue;
        const int x0 = std::max(t.at.x + sp.x0, t.clip.left), x1 = std::min(t.at.x + sp.x1, t.clip.right);
        if (x0 < x1)
            std::fill(bits + yy * stride + x0, bits + yy * stride + x1, colour);
    }
    const int w = run.advance + run.height; // generous: overhangs of italic-free glyphs are small
    return Rect{t.at.x - 2, t.at.y, t.at.x + w, t.at.y + run.height + 2}.intersected(t.clip);
}

void Canvas::TextRect(const Rect& r, int x, int y, const std::string& text)
{
    Surface* s = host_->surface();
    if (!s || text.empty())
        return;
    const Rect cr = host_->canvasRect();
    const Rect clip = zoom::Scaled(normalised(r.left, r.top, r.right, r.bottom).translated(cr.left, cr.top).intersected(host_->clipRect()));
    if (clip.empty())
        return;
    lk::Font shown = Font;
    shown.Height = zoom::ScaledLength(Font.Height);
    Scene::Text t{clip, {zoom::Scaled(x + cr.left), zoom::Scaled(y + cr.top)}, shown, text};
    if (s->scene.recording()) {
        s->scene.text(std::move(t));
        return;
    }
    s->changed(DrawTextRun(s->image, t));
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    const Rect cr = host_->canvasRect();
    TextRect(Rect{-cr.left, -cr.top, 1 << 20, 1 << 20}, x, y, text);
    PenPos = {x + TextWidth(text), y};
}

Point Canvas::TextExtent(const std::string& text)
{
    if (text.empty()) {
        const QFontMetrics fm(toQFont(Font));
        return {0, fm.height()};
    }
    const TextRun& run = textRun(Font, text);
    return {run.advance, run.height};
}

void DrawPicture(QImage& image, const Scene::Image& i)
{
    const QImage& unzoomed = i.picture.impl()->pixels();
    if (unzoomed.width() != i.picture.Width() || unzoomed.height() != i.picture.Height())
        return; // a built-in picture that does not decode
    // Zoomed, the picture is scaled to its place (i.width x i.height) first.
    QImage zoomedCopy;
    if (i.width != unzoomed.width() || i.height != unzoomed.height())
        zoomedCopy = zoomedPixels(*i.picture.impl(), i.width, i.height);
    const QImage& src = zoomedCopy.isNull() ? unzoomed : zoomedCopy;
    const Rect& dst = i.dst;
    const QRgb bk = 0xFF000000u | (i.background == clNone ? 0 : toQRgb(i.background));
    for (int yy = dst.top; yy < dst.bottom; ++yy) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(yy)) + dst.left;
        const auto* srow = reinterpret_cast<const QRgb*>(src.constScanLine(yy - i.at.y)) + (dst.left - i.at.x);
        const int n = dst.width();
        for (int k = 0; k < n; ++k) {
            const QRgb v = srow[k];
            if (qAlpha(v) != 0)
                row[k] = 0xFF000000u | v;
            else if (i.background != clNone)
                row[k] = bk;
        }
    }
}

void Canvas::Draw(int x, int y, const Picture& picture, Color background)
{
    Surface* s = host_->surface();
    if (!s || !picture.impl() || picture.Empty())
        return;
    const Rect cr = host_->canvasRect();
    // The picture's place on the surface, whole and clipped.
    const Rect placed = zoom::Scaled(Rect{x, y, x + picture.Width(), y + picture.Height()}.translated(cr.left, cr.top));
    const Rect dst = placed.intersected(clipOnSurface(host_));
    if (dst.empty())
        return;
    Scene::Image i{dst, {placed.left, placed.top}, placed.width(), placed.height(), picture, background};
    if (s->scene.recording()) {
        s->scene.image(std::move(i));
        return;
    }
    DrawPicture(s->image, i);
    s->changed(dst);
}

QImage zoomedPixels(const Picture::Impl& picture, int w, int h)
{
    struct Entry {
        QString key;
        QImage image;
    };
    static std::vector<Entry> recent; // most recent last
    const QString key = (picture.resource.isEmpty() ? QString::number(picture.own.cacheKey()) : picture.resource) +
                        QLatin1Char('@') + QString::number(w) + QLatin1Char('x') + QString::number(h);
    for (auto it = recent.begin(); it != recent.end(); ++it)
        if (it->key == key) {
            std::rotate(it, it + 1, recent.end());
            return recent.back().image;
        }
    QImage img = picture.pixels().scaled(std::max(1, w), std::max(1, h), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
    // The filter blends masked and shown pixels at a mask's edge: a pixel more
    // than half covered is shown, in its own colour, the rest stays masked.
    for (int yy = 0; yy < img.height(); ++yy) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(yy));
        for (int xx = 0; xx < img.width(); ++xx)
            row[xx] = qAlpha(row[xx]) < 128 ? 0u : (0xFF000000u | row[xx]);
    }
    if (recent.size() >= 48)
        recent.erase(recent.begin());
    recent.push_back({key, img});
    return img;
}

Color Canvas::Pixel(int x, int y) const
{
    Surface* s = host_->surface();
    const Rect cr = host_->canvasRect();
    if (!s || !host_->clipRect().contains(x + cr.left, y + cr.top))
        return clNone;
    const int sx = zoom::Scaled(x + cr.left), sy = zoom::Scaled(y + cr.top);
    if (!s->image.rect().contains(sx, sy))
        return clNone;
    s->scene.flush(s->image); // a repaint in progress draws what it has so far
    return fromQRgb(s->image.pixel(sx, sy));
}

} // namespace lk
