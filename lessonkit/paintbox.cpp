// SPDX-License-Identifier: GPL-3.0-or-later
#include "paintbox.h"

#include "form.h"
#include "internal/widgets.h"
#include "zoom.h"

#include <algorithm>

namespace lk {

// A box's canvas draws into its window's picture, inside the box's rectangle.
class PaintBox::Host : public CanvasHost {
public:
    explicit Host(PaintBox* b) : b_(b) {}
    // Null while the window has no picture (it is hidden), so drawing then has nowhere to go.
    Surface* surface() override
    {
        ClientWidget* c = b_->Owner()->impl()->client;
        return c->hasSurface() ? c : nullptr;
    }
    Rect canvasRect() const override { return b_->BoundsRect(); }
    // The box's rectangle limited to the picture's unscaled size and, during a partial repaint, to
    // that area; e.g. a box at x 700, 200 wide, on a picture 800 wide clips to x 700 to 800.
    Rect clipRect() const override
    {
        Form* f = b_->Owner();
        const QImage& img = f->impl()->client->image;
        Rect r = b_->BoundsRect().intersected({0, 0, zoom::Unscaled(img.width()), zoom::Unscaled(img.height())});
        if (f->impl()->paintClip)
            r = r.intersected(*f->impl()->paintClip);
        return r;
    }

private:
    PaintBox* b_;
};

PaintBox::PaintBox(Form* owner, const char* name) : Control(owner, name), host_(std::make_unique<Host>(this))
{
    // The canvas starts with the window's font and colour; registering in paintBoxes_ sets the
    // stacking order, later boxes above.
    Canvas.host_ = host_.get();
    Canvas.Font = owner->WindowFont();
    Canvas.Brush.Color = owner->WindowColor();
    owner->paintBoxes_.push_back(this);
}

PaintBox::~PaintBox()
{
    if (Owner()) {
        auto& v = Owner()->paintBoxes_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void PaintBox::SetFont(const lk::Font& f)
{
    font_ = f;
    // From now on StoredFont stops following the window's font; SetColor does the same for the
    // colour.
    ownFont_ = true;
}

lk::Font PaintBox::StoredFont() const { return ownFont_ ? font_ : Owner()->WindowFont(); }

void PaintBox::SetColor(Color c)
{
    color_ = c;
    ownColor_ = true;
}

Color PaintBox::BoxColor() const { return ownColor_ ? color_ : Owner()->WindowColor(); }

void PaintBox::SetAlignClient(bool on)
{
    alignClient_ = on;
    // The window's layout runs at once, so an aligned box takes the client size immediately.
    Owner()->layout();
}

void PaintBox::SetBounds(int left, int top, int width, int height)
{
    Control::SetBounds(left, top, width, height);
}

void PaintBox::SetVisible(bool on)
{
    if (on == visible_)
        return;
    visible_ = on;
    // Showing or hiding a box repaints the area it covers.
    if (Owner()->Showing())
        Owner()->RepaintRect(bounds_);
}

void PaintBox::PaintNow()
{
    // Resetting before every paint keeps changes one handler made to the canvas from carrying into
    // the next paint.
    Canvas.Font = StoredFont();
    Canvas.Brush.Color = BoxColor();
    if (OnPaint)
        OnPaint();
}

} // namespace lk
