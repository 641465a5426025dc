// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures (photographs, micrographs, animation frames) and image lists.
#pragma once

#include "types.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace lk {

class Canvas;

// Marks "no colour": an image list background that leaves masked pixels alone.
constexpr Color clNone = 0x1FFFFFFFu;

// An immutable picture. Pixels are #RRGGBB; a pixel may be masked (transparent),
// in which case an image list's background colour fills it when drawn.
class Picture {
public:
    Picture();
    // w x h pixels from 0xAARRGGBB values (alpha 0 = masked, anything else opaque).
    Picture(int w, int h, const std::vector<std::uint32_t>& argb);
    // A picture built into the program (a resource path such as ":/ndt/start.png").
    static Picture FromResource(const std::string& path);

    int Width() const;
    int Height() const;
    bool Empty() const { return Width() == 0 || Height() == 0; }

    struct Impl;
    const Impl* impl() const { return impl_.get(); }

private:
    std::shared_ptr<const Impl> impl_;
};

// Starts decoding the built-in pictures among `pictures` that are not decoded
// yet, one after the other in their order, on one thread beside the program;
// drawing one waits only for its own decoding.
void PrefetchPictures(std::span<const Picture> pictures);

// A list of equally sized pictures drawn by index. Drawing an index outside the
// list draws nothing.
class ImageList {
public:
    ImageList(int width, int height) : width_(width), height_(height) {}
    void Add(const Picture& p) { pictures_.push_back(p); }
    void Clear() { pictures_.clear(); }
    int Count() const { return static_cast<int>(pictures_.size()); }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Fills the masked parts of the pictures when drawn; clNone leaves them transparent.
    Color BkColor = clNone;
    void Draw(Canvas& canvas, int x, int y, int index) const;
    const Picture* At(int index) const;

private:
    int width_;
    int height_;
    std::vector<Picture> pictures_;
};

} // namespace lk
