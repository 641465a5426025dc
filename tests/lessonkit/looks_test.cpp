// SPDX-License-Identifier: GPL-3.0-or-later
// How controls look: a control given its own font and colour still shows
// when it is disabled.
#include "harness/harness.h"
#include "testforms.h"

#include "lessonkit/internal/controls.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The darkest grey level (0 black .. 255 white) in the middle of a control
// as it shows on the screen: the ink of its caption or text.
int darkestInk(lk::WidgetControl& c)
{
    const QImage img = lk::widgetOf(c)->grab().toImage();
    int darkest = 255;
    for (int y = 2; y < img.height() - 2; ++y)
        for (int x = 2; x < img.width() - 2; ++x)
            darkest = std::min(darkest, qGray(img.pixel(x, y)));
    return darkest;
}

// A caption, an edit and a button with the look a lesson gives them (a font
// with a colour, and a colour of their own), enabled and then disabled: the
// black text turns to the style's grey, as for a control without a look.
TEST(LooksTest, DisabledControlsWithTheirOwnFontLookDisabled)
{
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    h.choose("&Lektion");
    auto& f = h.form<lktest::LessonForm>();
    lk::Button button(&f, "ButtonVauf", "Start");
    button.SetBounds(250, 40, 80, 22);
    lk::Edit edit(&f, "EditVauf");
    edit.SetBounds(250, 70, 60, 22);
    edit.SetText("150");
    lk::Label label(&f, "LabelVauf", " Aufheizgeschwindigkeit ");
    label.SetBounds(250, 100, 100, 20);
    lk::Button plain(&f, "Plain", "Start"); // no look of its own
    plain.SetBounds(250, 130, 80, 22);

    struct Case {
        const char* name;
        lk::WidgetControl& control;
        std::function<void()> look;
    };
    const lk::Font bold{"Helvetica", 14, true, lk::clBlack};
    const Case cases[] = {
        {"button", button, [&] { button.SetFont(bold); }},
        {"edit", edit, [&] { edit.SetFont(bold); edit.SetColor(lk::hex(0xFFFF7F)); }},
        {"label", label, [&] { label.SetColor(lk::hex(0xFFFF7F)); label.SetFont(bold); }},
        {"button without a look", plain, [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.look();
        c.control.SetEnabled(true);
        const int enabled = darkestInk(c.control);
        EXPECT_LT(enabled, 60) << "black text";
        c.control.SetEnabled(false);
        const int disabled = darkestInk(c.control);
        EXPECT_GT(disabled, enabled + 60) << "the disabled text is as dark as the enabled";
        c.control.SetEnabled(true);
        EXPECT_EQ(darkestInk(c.control), enabled);
    }
    // The disabled look is the style's: the same for a control with a look and one without.
    button.SetEnabled(false);
    plain.SetEnabled(false);
    const QPalette::ColorGroup off = QPalette::Disabled;
    EXPECT_EQ(lk::widgetOf(button)->palette().color(off, QPalette::ButtonText),
              lk::widgetOf(plain)->palette().color(off, QPalette::ButtonText));
}

} // namespace
