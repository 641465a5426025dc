// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessonwindow.h"

#include <utility>

namespace lk {

LessonWindow::LessonWindow(const char* className, lk::Frame frame) : Form(className), frame_(std::move(frame))
{
    // Replaces any creation handler with one that applies the frame first, so a derived window's
    // FormCreate already sees its caption, colour, size and border.
    OnCreate = [this] {
        applyFrame();
        FormCreate();
    };
}

void LessonWindow::applyFrame()
{
    SetCaption(frame_.Caption);
    SetColor(frame_.Colour);
    // Width and Height count only for Centred; both full-screen rules take their size from the
    // screen.
    switch (frame_.Sizing) {
    case Sizing::Centred:
        SizeCentred(frame_.Width, frame_.Height);
        break;
    case Sizing::CappedFullScreen:
        SizeCappedFullScreen();
        break;
    case Sizing::UncappedFullScreen:
        SizeUncappedFullScreen();
        break;
    }
    SetBorder(frame_.Border); // a tool-window frame fixes the size just set
}

} // namespace lk
