// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture.h"

#include "canvas.h"
#include "internal/pixelfile.h"
#include "internal/qt_bridge.h"

#include <QHash>
#include <QImageReader>
#include <QResource>

#include <cstring>

#include <chrono>
#include <future>
#include <list>
#include <map>

namespace lk {

namespace {

// Decoded built-in pictures by resource path, most recently drawn first, up to
// a budget of bytes. The start windows' micrographs are about 4 MB each;
// animation frames a few kilobytes.
class DecodedPictures {
public:
    static DecodedPictures& instance()
    {
        static DecodedPictures cache;
        return cache;
    }

    const QImage& get(const QString& path)
    {
        auto it = index_.find(path);
        if (it == index_.end()) {
            harvest(); // it may have been decoded ahead by now
            it = index_.find(path);
        }
        if (it != index_.end()) {
            entries_.splice(entries_.begin(), entries_, it.value());
            return it.value()->second;
        }
        QImage img;
        if (auto p = pending_.find(path); p != pending_.end()) {
            img = p->second.get();
            pending_.erase(p);
        } else {
            img = decode(path);
        }
        keep(path, std::move(img));
        return entries_.front().second;
    }

    // Starts decoding `paths` on one other thread, in their order; the first
    // get() of one waits for that one only.
    void prefetch(const std::vector<QString>& paths)
    {
        harvest();
        std::vector<std::packaged_task<QImage()>> tasks;
        for (const QString& path : paths) {
            if (index_.contains(path) || pending_.count(path))
                continue;
            tasks.emplace_back([path] { return decode(path); });
            pending_.emplace(path, tasks.back().get_future());
        }
        if (tasks.empty())
            return;
        std::erase_if(workers_, [](const std::future<void>& w) {
            return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        workers_.push_back(std::async(std::launch::async, [tasks = std::move(tasks)]() mutable {
            for (auto& task : tasks)
                task();
        }));
    }

    ~DecodedPictures()
    {
        for (auto& w : workers_)
            w.wait();
    }

private:
    static constexpr size_t kBudget = 16u << 20;
    using Entries = std::list<std::pair<QString, QImage>>;

    static QImage decode(const QString& path)
    {
        if (path.endsWith(QLatin1String(pixelfile::kSuffix))) {
            const QResource r(path);
            return pixelfile::decode(r.data(), r.size());
        }
        return pixelfile::screenPixels(QImage(path));
    }

    // The decoded picture as the most recent one, older ones dropped beyond the budget.
    void keep(const QString& path, QImage img)
    {
        entries_.emplace_front(path, std::move(img));
        index_.insert(path, entries_.begin());
        bytes_ += static_cast<size_t>(entries_.front().second.sizeInBytes());
        while (bytes_ > kBudget && entries_.size() > 1)
            drop(std::prev(entries_.end()));
    }

    // Pictures decoded ahead move into the cache, so that those never drawn
    // count against the budget too.
    void harvest()
    {
        for (auto p = pending_.begin(); p != pending_.end();) {
            if (p->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++p;
                continue;
            }
            keep(p->first, p->second.get());
            p = pending_.erase(p);
        }
    }

    void drop(Entries::iterator it)
    {
        bytes_ -= static_cast<size_t>(it->second.sizeInBytes());
        index_.remove(it->first);
        entries_.erase(it);
    }

    Entries entries_;
    QHash<QString, Entries::iterator> index_;
    std::map<QString, std::future<QImage>> pending_;
    std::vector<std::future<void>> workers_;
    size_t bytes_ = 0;
};

} // namespace

void PrefetchPictures(std::span<const Picture> pictures)
{
    std::vector<QString> paths;
    for (const Picture& p : pictures)
        if (const auto* impl = p.impl(); impl && impl->own.isNull() && !impl->resource.isEmpty())
            paths.push_back(impl->resource);
    if (!paths.empty())
        DecodedPictures::instance().prefetch(paths);
}

const QImage& Picture::Impl::pixels() const
{
    if (!own.isNull())
        return own;
    return DecodedPictures::instance().get(resource);
}

Picture::Picture() = default;

Picture::Picture(int w, int h, const std::vector<std::uint32_t>& argb)
{
    auto impl = std::make_shared<Impl>();
    impl->own = QImage(w, h, QImage::Format_ARGB32);
    impl->width = w;
    impl->height = h;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(impl->own.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            const std::uint32_t v = i < argb.size() ? argb[i] : 0u;
            row[x] = (v >> 24) == 0 ? 0u : (0xFF000000u | (v & 0xFFFFFFu));
        }
    }
    impl_ = impl;
}

namespace {

// The size of a PNG picture built in uncompressed, read straight from its
// header (signature, then the IHDR chunk with width and height); an empty size
// when the resource is not such a picture. A program has hundreds of
// image-list frames, and an image reader for each costs far more at start-up.
QSize builtInPngSize(const QString& path)
{
    const QResource r(path);
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression || r.size() < 33)
        return {};
    const auto* d = r.data();
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    if (std::memcmp(d, kSignature, sizeof kSignature) != 0)
        return {};
    auto word = [d](int at) {
        return static_cast<int>((static_cast<std::uint32_t>(d[at]) << 24 | static_cast<std::uint32_t>(d[at + 1]) << 16 |
                                 static_cast<std::uint32_t>(d[at + 2]) << 8 | static_cast<std::uint32_t>(d[at + 3])) &
                                0x7FFFFFFFu);
    };
    return {word(16), word(20)};
}

// The pixel file a big built-in picture is stored as, when it is.
QString builtInPixels(const QString& path, QSize& size)
{
    if (!path.endsWith(QLatin1String(".png")))
        return {};
    const QString pixels = path.chopped(4) + QLatin1String(pixelfile::kSuffix);
    const QResource r(pixels);
    int w = 0, h = 0;
    if (!r.isValid() || r.compressionAlgorithm() != QResource::NoCompression || !pixelfile::size(r.data(), r.size(), w, h))
        return {};
    size = {w, h};
    return pixels;
}

} // namespace

Picture Picture::FromResource(const std::string& path)
{
    // Only the size is read now; the pixels are decoded when first drawn.
    Picture p;
    QSize size;
    QString resource = builtInPixels(qs(path), size);
    if (resource.isEmpty()) {
        resource = qs(path);
        size = builtInPngSize(resource);
    }
    if (size.isEmpty()) {
        QImageReader reader(resource);
        size = reader.size();
        if (!reader.canRead() || size.isEmpty())
            return p;
    }
    auto impl = std::make_shared<Impl>();
    impl->resource = resource;
    impl->width = size.width();
    impl->height = size.height();
    p.impl_ = impl;
    return p;
}

int Picture::Width() const { return impl_ ? impl_->width : 0; }
int Picture::Height() const { return impl_ ? impl_->height : 0; }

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
