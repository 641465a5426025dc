// SPDX-License-Identifier: GPL-3.0-or-later
// Paint boxes: transparent drawing areas of a window, each with its own canvas
// on the window's picture.
#pragma once

#include "canvas.h"
#include "component.h"
#include "types.h"

#include <functional>
#include <memory>

namespace lk {

enum Cursor { crDefault, crHandPoint };

// A transparent drawing area: it has no background of its own, so wherever
// its handlers draw nothing the window beneath shows through. Boxes created
// later lie above earlier ones; overlapping boxes share the window's pixels.
class PaintBox : public Control {
public:
    PaintBox(Form* owner, const char* name);
    ~PaintBox() override;

    lk::Canvas Canvas;
    std::function<void()> OnPaint;
    std::function<void()> OnClick;
    std::function<void(int x, int y)> OnMouseMove;
    lk::Cursor Cursor = crDefault;

    // The font and colour stored with the box. Before each paint the canvas takes
    // the box's font and, as brush colour, the box's colour (the window's unless set).
    void SetFont(const lk::Font& f);
    lk::Font StoredFont() const;
    void SetColor(Color c);
    Color BoxColor() const;
    // Fills the client area above the status bar, following the window's size.
    void SetAlignClient(bool on);
    bool AlignClient() const { return alignClient_; }

    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool on) override;

    // Runs the pre-paint reset and the paint handler (part of a window repaint).
    void PaintNow();

private:
    class Host;
    std::unique_ptr<Host> host_;
    bool ownFont_ = false;
    lk::Font font_;
    bool ownColor_ = false;
    Color color_ = clWhite;
    bool alignClient_ = false;
};

} // namespace lk
