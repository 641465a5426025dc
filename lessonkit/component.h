// SPDX-License-Identifier: GPL-3.0-or-later
// What a window holds: components by name, and controls, the components
// with a place in the window's client area.
#pragma once

#include "types.h"

#include <string>

namespace lk {

class Form;

// Anything a window holds by name.
class Component {
public:
    Component(Form* owner, std::string name);
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    const std::string& Name() const { return name_; }
    Form* Owner() const { return owner_; }

private:
    Form* owner_;
    std::string name_;
};

// Something with a place in the client area of its window.
class Control : public Component {
public:
    using Component::Component;
    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width(); }
    int Height() const { return bounds_.height(); }
    Rect BoundsRect() const { return bounds_; }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool on) { visible_ = on; }

protected:
    Rect bounds_{0, 0, 0, 0};
    bool visible_ = true;
};

} // namespace lk
