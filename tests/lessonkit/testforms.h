// SPDX-License-Identifier: GPL-3.0-or-later
// Small windows for testing the framework itself.
#pragma once

#include "lessonkit/lessonkit.h"

#include <string>
#include <vector>

namespace lktest {

// A record of which handlers ran, in order.
inline std::vector<std::string>& journal()
{
    // A function-local static, so every form's handlers append to one list that persists for the
    // whole program and records calls in the order they happen.
    static std::vector<std::string> j;
    return j;
}

// The Lektion1 and Ueber1 click handlers are set in CreateWindows, not in this constructor.
class MainForm : public lk::Form {
public:
    MainForm() : lk::Form("MainForm")
    {
        OnCreate = [this] {
            SetCaption("Haupt");
            SetColor(lk::clBlack);
            SizeUncappedFullScreen();
        };
    }
    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem Lektion1{this, "Lektion1", "&Lektion"};
    lk::MenuItem Untermenue{this, "Untermenue", "&Übersicht"};
    // Parented to Untermenue rather than the form, so it appears inside that submenu.
    lk::MenuItem Ueber1{&Untermenue, "Ueber1", "Übersicht öffnen"};
    lk::StatusBar StatusBar1{this, "StatusBar1"};
};

// A lesson with a paint box covering most of it, a second box over the first,
// a timer and an edit field.
class LessonForm : public lk::Form {
public:
    LessonForm() : lk::Form("LessonForm")
    {
        OnCreate = [this] {
            SetCaption("Lektion");
            SetColor(lk::hex(0x112233));
            SizeCentred(400, 300);
            SetBorder(lk::fbToolWindow);
            Box.SetBounds(10, 10, 200, 150);
            // Same bounds as Box, so Over lies exactly on top of it.
            Over.SetBounds(10, 10, 200, 150);
            // Takes left, top, width and height. For example, 80 by 22 gives the rect from (250,
            // 10) to (330, 32).
            Eingabe.SetBounds(250, 10, 80, 22);
            Box.SetFont(lk::Font{"helvetica", 19, true, lk::clBlack});
        };
        OnActivate = [] { journal().push_back("activate"); };
        OnPaint = [] { journal().push_back("form paint"); };
        // Disabling the timer here stops Takt from ticking after the lesson closes.
        OnClose = [this] {
            journal().push_back("close");
            Takt.SetEnabled(false);
        };
        Box.OnPaint = [this] {
            journal().push_back("box paint");
            Box.Canvas.Rectangle(0, 0, Box.Width(), Box.Height());
        };
        Over.OnPaint = [] { journal().push_back("over paint"); };
        // Every tick is counted. onTick is an optional hook and is called only when one has been
        // set.
        Takt.OnTimer = [this] { ++ticks; if (onTick) onTick(); };
    }
    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem Start1{this, "Start1", "&Start"};
    lk::PaintBox Box{this, "Box"};
    lk::PaintBox Over{this, "Over"};
    lk::Edit Eingabe{this, "Eingabe"};
    lk::Timer Takt{this, "Takt", 50};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};
    int ticks = 0;
    std::function<void()> onTick;
};

// An overview window that opens the lesson (three windows deep).
class OverviewForm : public lk::Form {
public:
    OverviewForm() : lk::Form("OverviewForm")
    {
        OnCreate = [this] {
            SetCaption("Übersicht");
            SizeUncappedFullScreen();
        };
        // The form is looked up at click time through the current application, so LessonForm must
        // already have been created by then. Opening it from here stacks main, overview and
        // lesson.
        Lektion1.OnClick = [] { lk::Application::Current()->Get<LessonForm>().ShowModal(); };
    }
    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem Lektion1{this, "Lektion1", "&Lektion"};
};

// All three forms are created before the menu handlers are attached. Each handler looks its form
// up only when clicked.
inline void CreateWindows(lk::Application& app)
{
    auto& m = app.CreateForm<MainForm>();
    app.CreateForm<OverviewForm>();
    app.CreateForm<LessonForm>();
    m.Lektion1.OnClick = [] { lk::Application::Current()->Get<LessonForm>().ShowModal(); };
    m.Ueber1.OnClick = [] { lk::Application::Current()->Get<OverviewForm>().ShowModal(); };
}

} // namespace lktest
