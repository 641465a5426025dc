// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: its figures go through the rasteriser (internal/raster.h) into
// the window's picture; texts and pictures are copied in here.
#include "canvas.h"

#include "internal/qt_bridge.h"
#include "internal/raster.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <algorithm>
#include <string>
#include <unordered_map>

namespace lk {

namespace {

Rect normalised(int x1, int y1, int x2, int y2) { return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)}; }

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
    const Rect changed = op(bm, host->clipRect());
    if (!changed.empty())
        s->changed(changed);
}

// Canvas coordinates to the picture's.
Point onSurface(const CanvasHost* host, int x, int y)
{
    const Rect cr = host->canvasRect();
    return {x + cr.left, y + cr.top};
}

Rect onSurface(const CanvasHost* host, int x1, int y1, int x2, int y2)
{
    const Rect cr = host->canvasRect();
    return {x1 + cr.left, y1 + cr.top, x2 + cr.left, y2 + cr.top};
}

std::vector<Point> onSurface(const CanvasHost* host, std::span<const Point> points)
{
    const Rect cr = host->canvasRect();
    std::vector<Point> v;
    v.reserve(points.size());
    for (const auto& p : points)
        v.push_back({p.x + cr.left, p.y + cr.top});
    return v;
}

} // namespace

void Canvas::LineTo(int x, int y)
{
    const Point a = PenPos;
    PenPos = {x, y};
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::line(bm, clip, onSurface(host_, a.x, a.y), onSurface(host_, x, y), Pen);
    });
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::rectangle(bm, clip, onSurface(host_, x1, y1, x2, y2), Pen, Brush);
    });
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::ellipse(bm, clip, onSurface(host_, x1, y1, x2, y2), Pen, Brush);
    });
}

void Canvas::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::roundRect(bm, clip, onSurface(host_, x1, y1, x2, y2), cornerWidth, cornerHeight, Pen, Brush);
    });
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::arc(bm, clip, onSurface(host_, x1, y1, x2, y2), onSurface(host_, x3, y3), onSurface(host_, x4, y4), Pen);
    });
}

void Canvas::Polygon(std::span<const Point> points)
{
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::polygon(bm, clip, onSurface(host_, points), Pen, Brush);
    });
}

void Canvas::Polyline(std::span<const Point> points)
{
    if (points.empty())
        return;
    PenPos = points.back();
    rasterise(host_, [&](const raster::Bitmap& bm, const Rect& clip) {
        return raster::polyline(bm, clip, onSurface(host_, points), Pen);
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

void DrawTextRun(QImage& image, const Scene::Text& t)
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
}

void Canvas::TextRect(const Rect& r, int x, int y, const std::string& text)
{
    Surface* s = host_->surface();
    if (!s || text.empty())
        return;
    const Rect cr = host_->canvasRect();
    const Rect clip = normalised(r.left, r.top, r.right, r.bottom).translated(cr.left, cr.top).intersected(host_->clipRect());
    if (clip.empty())
        return;
    Scene::Text t{clip, {x + cr.left, y + cr.top}, Font, text};
    if (s->scene.recording()) {
        s->scene.text(std::move(t));
        return;
    }
    DrawTextRun(s->image, t);
    const TextRun& run = textRun(Font, text);
    const int w = run.advance + run.height; // generous: overhangs of italic-free glyphs are small
    s->changed(Rect{t.at.x - 2, t.at.y, t.at.x + w, t.at.y + run.height + 2}.intersected(clip));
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
    const QImage& src = i.picture.impl()->pixels();
    if (src.width() != i.picture.Width() || src.height() != i.picture.Height())
        return; // a built-in picture that does not decode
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
    const Rect dst = Rect{x, y, x + picture.Width(), y + picture.Height()}.translated(cr.left, cr.top).intersected(host_->clipRect());
    if (dst.empty())
        return;
    Scene::Image i{dst, {x + cr.left, y + cr.top}, picture, background};
    if (s->scene.recording()) {
        s->scene.image(std::move(i));
        return;
    }
    DrawPicture(s->image, i);
    s->changed(dst);
}

Color Canvas::Pixel(int x, int y) const
{
    Surface* s = host_->surface();
    const Rect cr = host_->canvasRect();
    const int sx = x + cr.left, sy = y + cr.top;
    if (!s || !host_->clipRect().contains(sx, sy) || !s->image.rect().contains(sx, sy))
        return clNone;
    s->scene.flush(s->image); // a repaint in progress draws what it has so far
    return fromQRgb(s->image.pixel(sx, sy));
}

} // namespace lk
