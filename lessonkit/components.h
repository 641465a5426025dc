// SPDX-License-Identifier: GPL-3.0-or-later
// Window components that are real controls above the window's picture:
// panels, labels, memos, edit fields, buttons, list boxes, scroll bars,
// shapes and pictures. They are created with their window and live as long.
#pragma once

#include "form.h"
#include "picture.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace lk {

class Panel;

class WidgetControl : public Control {
public:
    // The toolkit's widget behind the control (lessonkit/internal/controls.h).
    struct Impl;
    WidgetControl(Form* owner, const char* name, std::unique_ptr<Impl> impl);
    ~WidgetControl() override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool on) override;
    bool Enabled() const;
    void SetEnabled(bool on);
    // Places the control inside a panel (its coordinates become the panel's).
    void SetParent(Panel& panel);
    void SetFont(const lk::Font& f);
    const lk::Font& GetFont() const { return font_; }
    void SetColor(Color c);
    void SetTabStop(bool on);
    void SetFocus();
    Impl* impl() const { return impl_.get(); }
    // Framework use: the zoom changed; the widget takes its zoomed place and font.
    virtual void applyZoom();

protected:
    virtual void applyLook();
    void placeWidget();
    std::unique_ptr<Impl> impl_;
    lk::Font font_;
    bool ownColor_ = false;
    Color color_ = clWhite;
};

enum Bevel { bvNone, bvRaised, bvSingle };

class Panel : public WidgetControl {
public:
    Panel(Form* owner, const char* name);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    void SetBevel(Bevel b);

private:
    std::string caption_;
};

class Label : public WidgetControl {
public:
    Label(Form* owner, const char* name, const std::string& caption = {});
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    void SetBounds(int left, int top, int width, int height) override;
    void applyZoom() override;

private:
    void applyLook() override;
    void fitToText();
    std::string caption_;
};

enum ScrollBars { ssNone, ssHorizontal, ssVertical, ssBoth };

// A multi-line text. Lines are kept as given; word wrap only changes the view.
class Memo : public WidgetControl {
public:
    Memo(Form* owner, const char* name);
    void Clear();
    void Add(const std::string& line);
    // Appends several lines at once: one change of the text, laid out once,
    // where line by line would lay it out and scroll it after every line.
    void AddLines(std::span<const char* const> lines);
    void AddLines(std::span<const std::string> lines);
    void SetLines(const std::vector<std::string>& lines);
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& Line(int i) const { return lines_.at(static_cast<size_t>(i)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    void SetReadOnly(bool on);
    void SetWordWrap(bool on);
    bool WordWrap() const { return wordWrap_; }
    void SetScrollBars(ScrollBars s);
    void SetBorder(bool on);
    // First visible line (the scroll position).
    int TopLine() const;

private:
    friend class Form;
    void refresh();
    // Clears the widget if a Clear() during a repaint is still waiting.
    void settle() const;
    std::vector<std::string> lines_;
    bool wordWrap_ = true;
    mutable bool clearPending_ = false;
};

class Edit : public WidgetControl {
public:
    Edit(Form* owner, const char* name);
    std::string Text() const;
    void SetText(const std::string& t);
    void SetReadOnly(bool on);
};

class Button : public WidgetControl {
public:
    Button(Form* owner, const char* name, const std::string& caption);
    std::function<void()> OnClick;
    void Click();
};

class ListBox : public WidgetControl {
public:
    ListBox(Form* owner, const char* name);
    void Add(const std::string& item);
    void Clear();
    int Count() const;
    std::string Item(int i) const;
    void SetSorted(bool on);
    void SetMultiSelect(bool on);
    int ItemIndex() const;
    bool Selected(int i) const;
    void SetSelected(int i, bool on);
    std::function<void()> OnClick;
    // A click on item i as the mouse makes it (tests and the monkey test).
    void ClickItem(int i);

private:
    bool sorted_ = false;
};

// A horizontal scroll bar. OnScroll runs only when the user moves it.
class ScrollBar : public WidgetControl {
public:
    ScrollBar(Form* owner, const char* name);
    void SetRange(int min, int max);
    int Min() const;
    int Max() const;
    int Position() const;
    void SetPosition(int p); // no OnScroll
    void SetSmallChange(int v);
    void SetLargeChange(int v);
    std::function<void(int position)> OnScroll;
    // Moves the bar as a user's step does (runs OnScroll).
    void UserScroll(int position);
};

enum ShapeType { stRectangle, stCircle };

// A rectangle or circle outline/fill above the picture. Mouse events pass
// through it to whatever lies below.
class Shape : public WidgetControl {
public:
    Shape(Form* owner, const char* name, ShapeType type = stRectangle);
    void SetShape(ShapeType t);
    void SetBrushColor(Color c);
    void SetPenColor(Color c);
    ShapeType Type() const { return type_; }
    Color BrushColor() const { return brush_; }
    Color PenColor() const { return pen_; }

private:
    ShapeType type_;
    Color brush_ = clWhite;
    Color pen_ = clBlack;
};

// A picture shown unscaled, from the top-left corner (clipped) or centred.
class Image : public WidgetControl {
public:
    Image(Form* owner, const char* name);
    void SetPicture(const lk::Picture& p);
    const lk::Picture& Picture() const { return picture_; }
    void SetCenter(bool on);
    bool Center() const { return center_; }
    std::function<void()> OnClick;

private:
    lk::Picture picture_;
    bool center_ = false;
};

} // namespace lk
