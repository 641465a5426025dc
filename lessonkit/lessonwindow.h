// SPDX-License-Identifier: GPL-3.0-or-later
// The base of every lesson window: its frame (caption, colour, size and
// border), the "&Ende" command, the hidden "ESC" item and the status bar
// "ESC = Abbruch". A window that shows nothing yet is just
//
//     class TFormDauer4 : public lk::LessonWindow {
//     public:
//         TFormDauer4() : LessonWindow("TFormDauer4", Lesson("Wöhlerkurve: ...")) {}
//     };
//
// where Lesson() is the program's frame (its colour and sizing rule). A
// window with content overrides FormCreate(), which runs once the frame is set.
#pragma once

#include "application.h"
#include "components.h"
#include "form.h"

#include <string>

namespace lk {

// How a lesson window takes its size when it is created.
enum class Sizing {
    Centred,            // Width x Height pixels centred on the screen, no scale factors
    CappedFullScreen,   // the screen up to 1024 x 768 (see Form::SizeCappedFullScreen)
    UncappedFullScreen, // the whole screen, factors W / 800 and H / 600
};

// What a lesson window looks like from outside.
struct Frame {
    std::string Caption;
    Color Colour = clSilver;
    lk::Sizing Sizing = Sizing::Centred;
    int Width = 0; // only for Sizing::Centred
    int Height = 0;
    FormBorder Border = fbToolWindow;
};

class LessonWindow : public Form {
public:
    LessonWindow(const char* className, Frame frame);

    CloseMenuItem Ende1{this, "Ende1"};
    EscMenuItem ESC1{this, "ESC1"};
    StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

    const lk::Frame& LessonFrame() const { return frame_; }

protected:
    // The window's own creation handler; the frame is already applied.
    virtual void FormCreate() {}

private:
    void applyFrame();
    lk::Frame frame_;
};

// Makes a menu item (or button) open window T modally when chosen:
//     lk::Opens<TFormZuTyp1>(VollkommeneLslichkeitimflssigenundfestenZustandTyp11);
// The item is also noted as the way to T, so a lesson named on the command
// line is opened along the same menus.
template <typename T, typename Item>
void Opens(Item& item)
{
    item.OnClick = [] { Application::Current()->Get<T>().ShowModal(); };
    Application::Current()->noteOpens(&item, []() -> Form& { return Application::Current()->Get<T>(); });
}

} // namespace lk
