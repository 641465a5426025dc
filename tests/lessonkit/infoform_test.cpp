// SPDX-License-Identifier: GPL-3.0-or-later
// The info window builder: layout from the program's sizes and colour, the
// screen-settings labels and the credits block, and no state between openings.
#include "harness/harness.h"

#include "lessonkit/infoform.h"
#include "lessonkit/internal/controls.h"
#include "lessonkit/internal/widgets.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class StartForm : public lk::Form {
public:
    StartForm() : lk::Form("StartForm")
    {
        // The start window is sized to the whole screen, so the info window's position below is
        // measured against the harness's screen size.
        OnCreate = [this] { SizeUncappedFullScreen(); };
        // The lookup is by the base type; the test expects it to find the WideInfo that
        // createWindows creates, not a default info window.
        Info1.OnClick = [] { lk::Application::Current()->Get<lk::InfoForm>().ShowModal(); };
    }
    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem Info1{this, "Info1", "&Info"};
};

// A program whose info window is larger than the default one, in orange.
lk::InfoLayout wideLayout()
{
    // The panel is 720 x 320 inside the 760 x 400 window; the label bounds checked in the first
    // test are measured against these numbers.
    lk::InfoLayout l;
    l.width = 760;
    l.height = 400;
    l.color = lk::hex(0xFF5E01);
    l.panelWidth = 720;
    l.panelHeight = 320;
    return l;
}

class WideInfo : public lk::InfoForm {
public:
    WideInfo() : lk::InfoForm("WideInfo", wideLayout()) {}
};

void createWindows(lk::Application& app)
{
    app.CreateForm<StartForm>();
    app.CreateForm<WideInfo>();
}

// The grab is converted to RGB32 so that pixels compare as plain 0xRRGGBB values once rgbAt masks
// off the alpha byte.
QImage grab(lk::Form& f) { return f.impl()->window->grab().toImage().convertToFormat(QImage::Format_RGB32); }

std::uint32_t rgbAt(const QImage& img, QPoint p) { return img.pixel(p) & 0xFFFFFFu; }

// Scans the rectangle with both edges included and reports whether any pixel is pure black; an
// empty rectangle yields false.
bool hasInk(const QImage& img, QRect r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (rgbAt(img, {x, y}) == 0x000000u)
                return true;
    return false;
}

TEST(InfoFormTest, LayoutLabelsAndCredits)
{
    lk::test::Harness h(createWindows, 1024, 768);
    ASSERT_TRUE(h.choose("&Info"));
    auto& info = h.form<WideInfo>();
    ASSERT_EQ(&h.top(), &info);
    EXPECT_EQ(info.Caption(), "Information");
    // Centred on the 1024 x 768 screen: (1024 - 760) / 2 = 132 and (768 - 400) / 2 = 184.
    EXPECT_EQ((lk::Rect{info.Left(), info.Top(), info.Width(), info.Height()}), (lk::Rect{132, 184, 760, 400}));
    // The panel starts at 10,20 and ends at 10 + 720 = 730 and 20 + 320 = 340.
    EXPECT_EQ(info.PanelInfo.BoundsRect(), (lk::Rect{10, 20, 730, 340}));
    EXPECT_EQ(info.StatusBarHilfe.SimpleText(), "ESC = Abbruch");

    const lk::Font bold14{"MS Sans Serif", 14, true, lk::clBlack};
    struct Expect {
        lk::Label* label;
        std::string text;
    } all[] = {{&info.Label2, "Bildschirmeinstellungen:"}, {&info.Label3, "800x600 oder 1024x768"},
               {&info.Label1, info.Layout().thanks1},          {&info.Label6, info.Layout().thanks2},
               {&info.Label4, info.Layout().author},           {&info.Label5, info.Layout().placeAndDate}};
    const QImage img = grab(info);
    QWidget* window = info.impl()->window;
    // Label positions are relative to the panel, so the panel's origin in window coordinates is
    // needed to find each label in the grabbed image.
    const QPoint panel = lk::widgetOf(info.PanelInfo)->mapTo(window, QPoint(0, 0));
    for (const auto& e : all) {
        SCOPED_TRACE(e.text);
        EXPECT_FALSE(e.text.empty());
        EXPECT_EQ(e.label->Caption(), e.text);
        EXPECT_EQ(e.label->GetFont(), bold14);
        EXPECT_TRUE(e.label->Visible());
        // Inside the panel, shown in black on the panel's pale yellow.
        EXPECT_EQ(lk::widgetOf(*e.label)->parentWidget(), lk::widgetOf(info.PanelInfo));
        EXPECT_GE(e.label->Left(), 9);
        // Each label keeps a margin of 9 pixels from both sides of the 720-pixel-wide panel.
        EXPECT_LE(e.label->Left() + e.label->Width(), 720 - 9);
        EXPECT_LE(e.label->Top() + e.label->Height(), 320);
        const QRect r(panel + QPoint(e.label->Left(), e.label->Top()), QSize(e.label->Width(), e.label->Height()));
        EXPECT_TRUE(hasInk(img, r));
    }
    EXPECT_EQ(info.Label2.Left(), 9);
    EXPECT_EQ(info.Label2.Top(), 16);
    EXPECT_EQ(info.Label3.Left(), 9);
    EXPECT_EQ(info.Label3.Top(), 45);
    // Credits: acknowledgements on the left, author and place flush right,
    // below the screen settings and clear of each other.
    EXPECT_EQ(info.Label1.Left(), 9);
    EXPECT_EQ(info.Label6.Left(), 9);
    EXPECT_EQ(info.Label4.Left() + info.Label4.Width(), 720 - 9);
    EXPECT_EQ(info.Label5.Left() + info.Label5.Width(), 720 - 9);
    EXPECT_GT(info.Label1.Top(), info.Label3.Top() + info.Label3.Height());
    EXPECT_GE(info.Label6.Top(), info.Label1.Top() + info.Label1.Height());
    EXPECT_EQ(info.Label4.Top(), info.Label1.Top());
    EXPECT_EQ(info.Label5.Top(), info.Label6.Top());
    for (auto* left : {&info.Label1, &info.Label6})
        for (auto* right : {&info.Label4, &info.Label5})
            EXPECT_LT(left->Left() + left->Width() + 20, right->Left());

    // Inside the panel the background is pale yellow; 5 pixels to the left of it, the window shows
    // the layout's orange.
    EXPECT_EQ(rgbAt(img, panel + QPoint(300, 100)), 0xFFFFB9u);
    EXPECT_EQ(rgbAt(img, panel + QPoint(-5, 100)), 0xFF5E01u);
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "StartForm");
}

TEST(InfoFormTest, OpensIdenticallyEveryTime)
{
    lk::test::Harness h(createWindows, 800, 600);
    ASSERT_TRUE(h.choose("&Info"));
    // The image from the first opening is compared below, pixel for pixel, with a second one; any
    // state kept between openings would make them differ.
    const QImage first = grab(h.top());
    ASSERT_TRUE(h.choose("&Ende"));
    ASSERT_EQ(h.top().ClassName(), "StartForm");
    ASSERT_TRUE(h.choose("&Info"));
    const QImage second = grab(h.top());
    EXPECT_FALSE(first.isNull());
    // The window keeps the layout's 760 x 400 even on this 800 x 600 screen.
    EXPECT_EQ(first.size(), QSize(760, 400));
    EXPECT_TRUE(first == second);
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "StartForm");
}

} // namespace
