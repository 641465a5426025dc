// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "component.h"
#include "menu.h"
#include "paintbox.h"
#include "picture.h"
#include "statusbar.h"
#include "timer.h"
#include "types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lk {

enum FormBorder { fbSizeable, fbToolWindow };
enum FormState { wsNormal, wsMaximized };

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
    // The window's font: its canvas writes in it, and so does its status bar.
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
    FormState WindowState() const { return maximised_ ? wsMaximized : wsNormal; }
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
    // Framework use: the zoom changed; sizes, fonts and the picture follow it.
    void applyZoom();
    // Framework use: the window being made now (from its construction to the
    // end of its creation handler), or null.
    static Form* Building();
    static void FinishBuilding(Form* f);
    // Framework use: a picture the window's animations draw; it is decoded on
    // the other core whenever the window opens, before the animations want it.
    void notePicture(const Picture& p) { pictures_.push_back(p); }

private:
    friend class Component;
    friend class MenuItem;
    friend class PaintBox;
    friend class Application;
    friend class StatusBar;
    void registerComponent(Component* c);
    void unregisterComponent(Component* c);
    void layout();
    int barHeight() const; // on the screen
    void placeWindow();
    Point windowSize() const; // on the screen, zoomed
    int menuBarHeight() const; // in lesson units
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
    std::vector<Picture> pictures_;
    std::unique_ptr<Impl> d_;
    class FormHost;
    std::unique_ptr<FormHost> host_;
};

} // namespace lk
