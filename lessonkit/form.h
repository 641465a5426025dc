// Windows and the components every window has: menu items, paint boxes,
// timers and the status bar.
//
// A window (Form) owns one persistent picture covering its client area. The
// window's own canvas and the canvas of every paint box draw into it; Qt only
// presents it. A repaint erases the picture to the window colour, runs the
// window's paint handler, then the paint handler of every visible paint box in
// z-order (creation order), and is finished before Repaint() returns.
#pragma once

#include "canvas.h"
#include "types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lk {

class Form;
class MenuItem;

enum Cursor { crDefault, crHandPoint };
enum FormBorder { fbSizeable, fbToolWindow };
enum FormState { wsNormal, wsMaximized };
enum ShortCut { scNone, scEscape };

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

// An item of a window's main menu: a command on the menu bar, a submenu on the
// menu bar, or an entry of a submenu. The caption's "&" marks the Alt letter.
class MenuItem : public Component {
public:
    MenuItem(Form* owner, const char* name, const std::string& caption);
    MenuItem(MenuItem* parent, const char* name, const std::string& caption);
    ~MenuItem() override;

    std::function<void()> OnClick;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    ShortCut Key() const { return shortcut_; }
    void SetShortCut(ShortCut key) { shortcut_ = key; }
    MenuItem* Parent() const { return parent_; }
    const std::vector<MenuItem*>& Items() const { return items_; }

    // Runs the item's handler as a user's choice does (errors reported, never thrown).
    void Click();

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    MenuItem* parent_ = nullptr;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    ShortCut shortcut_ = scNone;
    std::vector<MenuItem*> items_;
    std::unique_ptr<Impl> impl_;
};

// The hidden "ESC" item every window carries: it gives the window the Esc key
// and closes the window unless the window sets a handler of its own.
class EscMenuItem : public MenuItem {
public:
    EscMenuItem(Form* owner, const char* name);
};

// A menu-bar command that closes its window ("&Ende"), unless the window sets
// a handler of its own.
class CloseMenuItem : public MenuItem {
public:
    CloseMenuItem(Form* owner, const char* name, const std::string& caption = "&Ende");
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

// A timer of a window. Ticks arrive on the GUI thread while it is enabled, also
// during nested loops; an interval of 1 ms means as often as the loop allows.
// Changing the interval of a running timer starts a new period.
class Timer : public Component {
public:
    Timer(Form* owner, const char* name, int interval = 1000);
    ~Timer() override;
    std::function<void()> OnTimer;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    int Interval() const { return interval_; }
    void SetInterval(int ms);
    // Delivers one tick now, if enabled (used by tests that drive time by hand).
    void Fire();

    struct Impl;

private:
    void update();
    bool enabled_ = false;
    int interval_;
    std::unique_ptr<Impl> impl_;
};

class StatusBar : public Component {
public:
    StatusBar(Form* owner, const char* name, const std::string& text = "ESC = Abbruch");
    ~StatusBar() override;
    const std::string& SimpleText() const { return text_; }
    void SetSimpleText(const std::string& text);
    void SetFont(const lk::Font& f);
    int Height() const;
    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    std::string text_;
    std::unique_ptr<Impl> impl_;
};

class WidgetControl;

class Form {
public:
    // `className` names the window class ("TFormUS2"); tests and the
    // monkey test find windows by it.
    explicit Form(const char* className);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& ClassName() const { return className_; }

    // Handlers. OnCreate runs once when the program creates the window.
    std::function<void()> OnCreate;
    std::function<void()> OnPaint;
    std::function<void()> OnActivate;
    std::function<void()> OnClose;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);
    Color WindowColor() const { return color_; }
    void SetColor(Color c);
    const lk::Font& WindowFont() const { return font_; }
    void SetFont(const lk::Font& f);

    // Width and Height are the window's size without the window manager's frame,
    // menu bar included; the client area lies below the menu bar.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int ClientWidth() const;
    int ClientHeight() const;
    void SetBounds(int left, int top, int width, int height);
    void SetBorder(FormBorder b);
    void SetNoTitleButtons();
    void SetWindowState(FormState s);
    void SetAutoScroll(bool) {} // the picture never scrolls; kept so layouts read as they are written
    void SetActiveControl(WidgetControl* c) { activeControl_ = c; }
    void SetEnabled(bool on);

    // The window's own canvas over the whole client area.
    lk::Canvas Canvas;

    // Scale factors of the 800 x 600 design space, per window.
    double ScaleX = 1.0;
    double ScaleY = 1.0;
    int sx(double v) const { return Round(ScaleX * v); }
    int sy(double v) const { return Round(ScaleY * v); }

    // Sizing rules, applied once by the creation handler.
    // Capped full screen: fills the screen up to 1024 pixels wide; beyond, a
    // 1024 x 768 window centred on the screen with both factors 1.28.
    void SizeCappedFullScreen();
    // Fills the screen at any size; factors W / 800 and H / 600.
    void SizeUncappedFullScreen();
    // A window of w x h pixels centred on the screen, without factors.
    void SizeCentred(int w, int h);

    // Shell.
    void ShowModal();
    void Close();
    bool Showing() const { return showing_; }
    void Repaint();
    // Repaints only r (client coordinates): erase, window paint, boxes, all clipped to r.
    void RepaintRect(const Rect& r);
    // Runs the handler of the window's Esc item, if it has one.
    void EscapePressed();

    const std::vector<Component*>& Components() const { return components_; }
    const std::vector<PaintBox*>& PaintBoxes() const { return paintBoxes_; }
    const std::vector<MenuItem*>& MenuItems() const { return menuItems_; } // menu bar, left to right
    Component* Find(const std::string& name) const;
    template <typename T>
    T* FindAs(const std::string& name) const { return dynamic_cast<T*>(Find(name)); }

    struct Impl;
    Impl* impl() const { return d_.get(); }

private:
    friend class Component;
    friend class MenuItem;
    friend class PaintBox;
    friend class Application;
    friend class StatusBar;
    void registerComponent(Component* c);
    void unregisterComponent(Component* c);
    void layout();
    void paintArea(const Rect& r);

    std::string className_;
    std::string caption_;
    Color color_ = clSilver;
    lk::Font font_;
    int left_ = 0, top_ = 0, width_ = 320, height_ = 240;
    bool showing_ = false;
    bool painting_ = false;
    bool maximised_ = false;
    bool fixedSize_ = false; // tool-window frame: the size only changes through SetBounds
    WidgetControl* activeControl_ = nullptr;
    std::vector<Component*> components_;
    std::vector<PaintBox*> paintBoxes_;
    std::vector<MenuItem*> menuItems_;
    std::unique_ptr<Impl> d_;
    class FormHost;
    std::unique_ptr<FormHost> host_;
};

} // namespace lk
