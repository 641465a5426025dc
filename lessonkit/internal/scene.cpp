// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene.h"

#include "qt_bridge.h"

#include <QPainter>

#include <cstring>

namespace lk {

void Scene::begin(const Rect& area, Color fill)
{
    // A fresh list, which end compares with the kept one.
    recording_ = true;
    area_ = area;
    fill_ = fill;
    items_.clear();
}

void Scene::draw(QImage& image) const
{
    {
        // Scoped so the painter finishes the fill before the pixels are written directly through
        // bits().
        QPainter p(&image);
        p.fillRect(QRect(area_.left, area_.top, area_.width(), area_.height()), toQColor(fill_));
    }
    // The stride is counted in 32-bit words, so bytesPerLine is divided by 4; the recorder stays
    // null, so figures are drawn instead of recorded again.
    const raster::Bitmap bm{reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                            static_cast<int>(image.bytesPerLine() / 4)};
    for (const Item& item : items_) {
        if (const auto* f = std::get_if<raster::Figure>(&item))
            f->draw(bm);
        else if (const auto* t = std::get_if<Text>(&item))
            DrawTextRun(image, *t);
        else
            DrawPicture(image, std::get<Image>(item));
    }
}

void Scene::flush(QImage& image)
{
    if (!recording_)
        return;
    // Cleared first, so end returns early and this partial repaint is never kept.
    recording_ = false;
    draw(image);
    items_.clear();
}

void Scene::end(QImage& image)
{
    if (!recording_)
        return; // flushed: the rest was drawn directly, nothing to keep
    recording_ = false;
    const int w = area_.width(), h = area_.height();
    // Reused only when everything deciding the pixels matches; each row copies 4·w bytes, e.g. 400
    // for w = 100.
    if (kept_ && keptArea_ == area_ && keptFill_ == fill_ && keptSize_ == image.size() && keptItems_ == items_) {
        for (int y = 0; y < h; ++y)
            std::memcpy(image.scanLine(area_.top + y) + area_.left * 4, keptPixels_.constScanLine(y), static_cast<size_t>(w) * 4);
        items_.clear();
        return;
    }
    draw(image);
    kept_ = true;
    keptArea_ = area_;
    keptFill_ = fill_;
    keptSize_ = image.size();
    // The swap avoids copying; the old kept list lands in items_ and is cleared.
    keptItems_.swap(items_);
    items_.clear();
    // Reallocated only when the area's size changes.
    if (keptPixels_.width() != w || keptPixels_.height() != h)
        keptPixels_ = QImage(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        std::memcpy(keptPixels_.scanLine(y), image.constScanLine(area_.top + y) + area_.left * 4, static_cast<size_t>(w) * 4);
}

void Scene::clear()
{
    kept_ = false;
    keptItems_.clear();
    keptPixels_ = QImage();
}

} // namespace lk
