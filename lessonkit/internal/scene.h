// SPDX-License-Identifier: GPL-3.0-or-later
// The last repaint of a window kept, so that repainting the same picture again
// costs one copy instead of drawing it all.
//
// While a window repaints an area, its canvases do not draw: every figure,
// text and picture is recorded with everything that decides its pixels (the
// pen, brush and font as they are, the clip, the canvas origin). At the end of
// the repaint the list is compared with the one of the previous repaint; when
// both are the same, and so are the area, its fill colour and the size of the
// window's picture, the area's pixels are those kept from then. Otherwise the
// area is filled and the list drawn in order, and the result kept. Pixels come
// out exactly as if everything had been drawn at once, because inside a
// repaint nothing but its own list draws into the area (the drawing is clipped
// to it), and the list decides every pixel of it.
//
// Anything that needs the pixels while recording (Canvas::Pixel, presenting
// the window, resizing its picture) draws what is recorded so far and ends the
// recording; the rest of that repaint draws directly and is not kept.
#pragma once

#include "../canvas.h"
#include "raster.h"

#include <QImage>

#include <string>
#include <variant>
#include <vector>

namespace lk {

class Scene : public raster::Recorder {
public:
    // A text run as Canvas::TextRect draws it: top-left corner on the picture,
    // clipped to `clip` (picture coordinates).
    struct Text {
        Rect clip;
        Point at;
        lk::Font font;
        std::string text;
        bool operator==(const Text&) const = default;
    };
    // A picture as Canvas::Draw draws it into `dst`, its top-left corner at `at`.
    struct Image {
        Rect dst;
        Point at;
        int width = 0, height = 0; // the whole picture's size on the surface (zoomed)
        lk::Picture picture; // held, so that a kept list never compares with a freed one
        Color background = clNone;
        bool operator==(const Image& o) const
        {
            return dst == o.dst && at == o.at && width == o.width && height == o.height &&
                   picture.impl() == o.picture.impl() && background == o.background;
        }
    };

    bool recording() const { return recording_; }
    // Starts recording the repaint of `area` (inside `image`), filled with `fill` first.
    void begin(const Rect& area, Color fill);
    void figure(raster::Figure&& f) override { items_.emplace_back(std::move(f)); }
    void text(Text&& t) { items_.emplace_back(std::move(t)); }
    void image(Image&& i) { items_.emplace_back(std::move(i)); }
    // Draws what is recorded so far into `image` and stops recording.
    void flush(QImage& image);
    // Ends the repaint: the area's pixels kept from an equal repaint, or the
    // recorded list drawn and kept.
    void end(QImage& image);
    // Forgets the kept pixels (the window's picture goes away).
    void clear();

private:
    using Item = std::variant<raster::Figure, Text, Image>;
    void draw(QImage& image) const;

    bool recording_ = false;
    Rect area_;
    Color fill_ = 0;
    std::vector<Item> items_;

    // The last repaint drawn in full.
    bool kept_ = false;
    Rect keptArea_;
    Color keptFill_ = 0;
    QSize keptSize_;
    std::vector<Item> keptItems_;
    QImage keptPixels_; // the area only
};

// The drawing behind Canvas::TextRect and Canvas::Draw, on picture coordinates;
// a text returns the area it may have changed.
Rect DrawTextRun(QImage& image, const Scene::Text& t);
void DrawPicture(QImage& image, const Scene::Image& i);

} // namespace lk
