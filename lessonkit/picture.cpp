#include "picture.h"

#include "canvas.h"
#include "internal/qt_bridge.h"

namespace lk {

Picture::Picture() = default;

Picture::Picture(int w, int h, const std::vector<std::uint32_t>& argb)
{
    auto impl = std::make_shared<Impl>();
    impl->image = QImage(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(impl->image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            const std::uint32_t v = i < argb.size() ? argb[i] : 0u;
            row[x] = (v >> 24) == 0 ? 0u : (0xFF000000u | (v & 0xFFFFFFu));
        }
    }
    impl_ = impl;
}

Picture Picture::FromResource(const std::string& path)
{
    Picture p;
    QImage img(qs(path));
    if (img.isNull())
        return p;
    auto impl = std::make_shared<Impl>();
    impl->image = img.convertToFormat(QImage::Format_ARGB32);
    // Partly transparent pixels count as opaque; only fully transparent ones are masked.
    for (int y = 0; y < impl->image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(impl->image.scanLine(y));
        for (int x = 0; x < impl->image.width(); ++x)
            row[x] = qAlpha(row[x]) == 0 ? 0u : (0xFF000000u | row[x]);
    }
    p.impl_ = impl;
    return p;
}

int Picture::Width() const { return impl_ ? impl_->image.width() : 0; }
int Picture::Height() const { return impl_ ? impl_->image.height() : 0; }

const Picture* ImageList::At(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return &pictures_[static_cast<size_t>(index)];
}

void ImageList::Draw(Canvas& canvas, int x, int y, int index) const
{
    if (const Picture* p = At(index))
        canvas.Draw(x, y, *p, BkColor);
}

} // namespace lk
