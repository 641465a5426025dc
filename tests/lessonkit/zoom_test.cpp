// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom: its steps, the mapping between lesson units and zoomed pixels,
// `--zoom`, `fit`, and a window drawn, sized and clicked while zoomed.
#include "harness/harness.h"
#include "lessonkit/internal/controls.h"
#include "lessonkit/internal/widgets.h"
#include "lessonkit/zoom.h"
#include "testforms.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace zoom = lk::zoom;

TEST(ZoomSteps, NextAndPreviousStopAtTheEndsAndSnapBetweenSteps)
{
    struct Case {
        int from, next, previous;
    };
    for (const Case& c : std::vector<Case>{{100, 125, 100}, {150, 175, 125}, {200, 250, 175}, {250, 300, 200},
                                           {300, 300, 250}, {160, 175, 150}, {50, 100, 100}, {400, 300, 300}}) {
        EXPECT_EQ(zoom::Next(c.from), c.next) << c.from;
        EXPECT_EQ(zoom::Previous(c.from), c.previous) << c.from;
    }
}

TEST(ZoomMapping, ScaledRoundsHalvesUpAndUnscaledFindsThePixelHoldingAPoint)
{
    EXPECT_EQ(zoom::Scaled(1, 150), 2);  // 1.5
    EXPECT_EQ(zoom::Scaled(2, 125), 3);  // 2.5
    EXPECT_EQ(zoom::Scaled(3, 125), 4);  // 3.75
    EXPECT_EQ(zoom::Scaled(-1, 150), -1); // -1.5
    EXPECT_EQ(zoom::Scaled(-3, 125), -4); // -3.75
    for (int p : zoom::kSteps) {
        for (int v = -300; v <= 3000; ++v) {
            if (p == 100) {
                ASSERT_EQ(zoom::Scaled(v, p), v);
            }
            // Lesson pixel u covers the zoomed pixels [Scaled(u), Scaled(u + 1)).
            const int u = zoom::Unscaled(v, p);
            ASSERT_LE(zoom::Scaled(u, p), v) << p << "% " << v;
            ASSERT_GT(zoom::Scaled(u + 1, p), v) << p << "% " << v;
        }
        // Neighbouring rectangles share their edge after zooming: no gap, no overlap.
        const lk::Rect a = zoom::Scaled(lk::Rect{3, 7, 11, 13}, p), b = zoom::Scaled(lk::Rect{11, 7, 19, 13}, p);
        EXPECT_EQ(a.right, b.left) << p;
    }
}

TEST(ZoomArguments, ValuesFitAndErrors)
{
    struct Case {
        std::vector<std::string> args;
        bool given, fit;
        int percent;
        bool error;
    };
    const std::vector<Case> cases{
        {{}, false, false, 100, false},
        {{"--lesson", "TFormZuTyp1"}, false, false, 100, false}, // other options are left alone
        {{"--zoom", "150"}, true, false, 150, false},
        {{"--zoom=200"}, true, false, 200, false},
        {{"--zoom", "125%"}, true, false, 125, false},
        {{"--zoom", "fit"}, true, true, 100, false},
        {{"--zoom", "100", "--zoom", "300"}, true, false, 300, false},
        {{"--zoom", "140"}, false, false, 100, true},
        {{"--zoom", "-150"}, false, false, 100, true},
        {{"--zoom", "groß"}, false, false, 100, true},
        {{"--zoom=150.0"}, false, false, 100, true},
        {{"--zoom"}, false, false, 100, true},
    };
    for (const Case& c : cases) {
        const zoom::Parsed p = zoom::ParseArguments(c.args);
        const std::string what = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_EQ(p.request.has_value(), c.given) << what;
        EXPECT_EQ(!p.error.empty(), c.error) << what;
        if (c.error) {
            EXPECT_NE(p.error.find("--zoom"), std::string::npos) << p.error;
        }
        if (p.request) {
            EXPECT_EQ(p.request->fit, c.fit) << what;
            if (!c.fit) {
                EXPECT_EQ(p.request->percent, c.percent) << what;
            }
        }
    }
}

TEST(ZoomFit, TakesTheLargestStepAtWhichEveryWindowFits)
{
    const std::vector<zoom::Size> centred{{796, 580}, {640, 480}};
    const std::vector<zoom::Size> capped{{1024, 768}, {796, 580}};
    struct Case {
        int w, h;
        const std::vector<zoom::Size>* windows;
        int percent;
    };
    for (const Case& c : std::vector<Case>{{1920, 1050, &centred, 175}, // 580 * 2 = 1160 is too tall
                                           {1920, 1080, &capped, 125},   // 768 * 1.5 = 1152
                                           {3840, 2130, &centred, 300},
                                           {800, 600, &centred, 100},
                                           {995, 725, &centred, 125}, // exactly 796 x 580 at 125 %
                                           {994, 725, &centred, 100},
                                           {1000, 700, &capped, 100}}) // too big already
        EXPECT_EQ(zoom::FitPercent(c.w, c.h, *c.windows), c.percent) << c.w << "x" << c.h;
}

// A lesson window of the test program, shown while the program is zoomed.
class ZoomedWindow : public testing::Test {
protected:
    lk::test::Harness h{lktest::CreateWindows, 800, 600};
    lktest::LessonForm& f = h.form<lktest::LessonForm>();
    void TearDown() override { zoom::SetPercent(100); }
};

TEST_F(ZoomedWindow, SizesStayInLessonUnitsWhileTheScreenShowsThemZoomed)
{
    h.choose("&Lektion");
    const int cw = f.ClientWidth(), ch = f.ClientHeight(), statusH = f.StatusBarHilfe.Height();
    const QSize windowAt100 = f.impl()->window->size();
    const int barAt100 = f.impl()->bar->height();
    for (int p : {150, 200, 125, 100}) {
        zoom::SetPercent(p);
        EXPECT_EQ(f.ClientWidth(), cw) << p;
        EXPECT_EQ(f.ClientHeight(), ch) << p;
        EXPECT_EQ(f.StatusBarHilfe.Height(), statusH) << p;
        EXPECT_EQ(f.Box.BoundsRect(), (lk::Rect{10, 10, 210, 160})) << p;
        const QImage& img = f.impl()->client->image;
        EXPECT_EQ(img.width(), zoom::Scaled(cw, p)) << p;
        EXPECT_EQ(img.height(), zoom::Scaled(ch, p)) << p;
        // The window: the zoomed client area below the zoomed menu bar.
        EXPECT_EQ(f.impl()->window->width(), zoom::Scaled(windowAt100.width(), p)) << p;
        EXPECT_EQ(f.impl()->window->height(), f.impl()->bar->height() + img.height()) << p;
        if (p > 100) {
            EXPECT_GT(f.impl()->bar->height(), barAt100) << p; // the menus' font is zoomed too
        }
        const QRect edit = f.Eingabe.impl()->widget->geometry();
        EXPECT_EQ(edit, QRect(zoom::Scaled(250, p), zoom::Scaled(10, p), zoom::Scaled(330, p) - zoom::Scaled(250, p),
                              zoom::Scaled(32, p) - zoom::Scaled(10, p)))
            << p;
    }
    EXPECT_EQ(f.impl()->window->size(), windowAt100);
}

TEST_F(ZoomedWindow, FiguresAreDrawnAtTheZoomedResolutionAndNotXorStillErases)
{
    h.choose("&Lektion");
    zoom::SetPercent(150);
    lk::Canvas& c = f.Box.Canvas;
    // A 1-pixel horizontal line from x 10 to 20 at y 5 of the box (15 on the
    // picture) covers exactly the zoomed squares of its lesson pixels: rows
    // Scaled(15) up to Scaled(16), columns Scaled(20) up to Scaled(30).
    // Lines at y 6 and 7 land on the rows up to Scaled(17) and Scaled(18),
    // so lines drawn row by row leave no gap.
    c.Pen = {lk::clRed, 1};
    for (int y = 5; y <= 7; ++y) {
        c.MoveTo(10, y);
        c.LineTo(20, y);
    }
    const QImage& img = f.impl()->client->image;
    const int y0 = zoom::Scaled(15), y1 = zoom::Scaled(18), x0 = zoom::Scaled(20), x1 = zoom::Scaled(30);
    int red = 0;
    for (int yy = y0 - 2; yy < y1 + 2; ++yy)
        for (int x = x0 - 2; x < x1 + 2; ++x)
            red += (img.pixel(x, yy) & 0xFFFFFFu) == 0xFF0000u;
    EXPECT_EQ(red, (y1 - y0) * (x1 - x0));
    for (int yy = y0; yy < y1; ++yy)
        EXPECT_EQ(img.pixel(x0, yy) & 0xFFFFFFu, 0xFF0000u) << yy;
    EXPECT_EQ(c.Pixel(10, 5), lk::clRed);
    EXPECT_NE(c.Pixel(20, 5), lk::clRed);

    // Every kind of figure, with pens and fonts of several sizes, twice in not-xor.
    lk::Canvas& o = f.Over.Canvas;
    o.Pen = {lk::clBlue, 3, lk::psSolid, lk::pmNotXor};
    o.Brush = {lk::clYellow};
    const QImage mid = f.impl()->client->image.copy();
    for (int pass = 0; pass < 2; ++pass) {
        o.Rectangle(3, 4, 57, 41);
        o.Ellipse(20, 30, 90, 77);
        o.Pen.Width = 1;
        o.Pen.Style = lk::psDot;
        o.MoveTo(0, 0);
        o.LineTo(199, 149);
        o.Polygon({{100, 10}, {180, 40}, {130, 120}});
        o.Arc(60, 60, 160, 140, 160, 100, 60, 100);
        o.Pen.Style = lk::psSolid;
        o.RoundRect(120, 80, 190, 140, 20, 20);
        o.Pen.Width = 3;
    }
    EXPECT_EQ(f.impl()->client->image, mid);
}

TEST_F(ZoomedWindow, APolylineErasesTheSameLinesDrawnOneByOne)
{
    // At 100 % a polyline sets the pixels of its lines drawn one by one; a
    // lesson may draw a figure one way and erase it the other.
    h.choose("&Lektion");
    lk::Canvas& c = f.Box.Canvas;
    const std::vector<lk::Point> path{{5, 5}, {60, 9}, {70, 50}, {20, 120}, {150, 140}};
    for (int p : {100, 125, 150, 200}) {
        zoom::SetPercent(p);
        h.repaint();
        const QImage before = f.impl()->client->image.copy();
        c.Pen = {lk::clBlue, 1, lk::psSolid, lk::pmNotXor};
        c.Polyline(path);
        EXPECT_NE(f.impl()->client->image, before) << p;
        c.MoveTo(path[0].x, path[0].y);
        for (size_t i = 1; i < path.size(); ++i)
            c.LineTo(path[i].x, path[i].y);
        EXPECT_EQ(f.impl()->client->image, before) << p;
    }
}

TEST_F(ZoomedWindow, TextIsWrittenWithTheZoomedFontButMeasuredInLessonUnits)
{
    h.choose("&Lektion");
    lk::Canvas& c = f.Box.Canvas;
    const lk::Point extent = c.TextExtent("Zugfestigkeit");
    c.TextOut(5, 5, "Zugfestigkeit");
    const QImage at100 = f.impl()->client->image.copy(QRect(15, 15, 200, 40));
    zoom::SetPercent(200);
    EXPECT_EQ(c.TextExtent("Zugfestigkeit"), extent);
    h.repaint();
    c.TextOut(5, 5, "Zugfestigkeit");
    EXPECT_EQ(c.PenPos, (lk::Point{5 + extent.x, 5}));
    // Written in a font twice as high, the text's ink spreads over far more
    // columns than at 100 % (a stretched small font would not change that).
    auto inkColumns = [](const QImage& img) {
        const QRgb bg = img.pixel(0, 0) & 0xFFFFFFu; // the box's fill
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            for (int y = 0; y < img.height(); ++y)
                if ((img.pixel(x, y) & 0xFFFFFFu) != bg) {
                    ++n;
                    break;
                }
        return n;
    };
    const QImage at200 = f.impl()->client->image.copy(QRect(30, 30, 400, 80));
    EXPECT_GT(inkColumns(at200), inkColumns(at100) * 3 / 2);
}

TEST_F(ZoomedWindow, AClickAtAZoomedPositionReachesTheSamePaintBox)
{
    h.choose("&Lektion");
    std::vector<std::string> clicked;
    f.Over.SetBounds(250, 100, 60, 40);
    f.Box.OnClick = [&] { clicked.push_back("Box"); };
    f.Over.OnClick = [&] { clicked.push_back("Over"); };
    zoom::SetPercent(175);
    struct Case {
        int x, y; // lesson units
        const char* box;
    };
    for (const Case& c : std::vector<Case>{{10, 10, "Box"}, {209, 159, "Box"}, {250, 100, "Over"}, {309, 139, "Over"},
                                           {210, 100, nullptr}, {310, 140, nullptr}}) {
        clicked.clear();
        // The last zoomed pixel of the lesson pixel, where rounding would go wrong first.
        h.click(zoom::Scaled(c.x + 1) - 1, zoom::Scaled(c.y + 1) - 1);
        EXPECT_EQ(clicked, c.box ? std::vector<std::string>{c.box} : std::vector<std::string>{}) << c.x << "," << c.y;
    }
}

TEST_F(ZoomedWindow, TheKeysStepTheZoomAndTheStatusBarSaysSo)
{
    h.choose("&Lektion");
    zoom::Press(zoom::Key::In);
    EXPECT_EQ(zoom::Percent(), 125);
    EXPECT_EQ(f.StatusBarHilfe.impl()->label->text(), QStringLiteral("Vergrößerung 125 %"));
    EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");
    for (int i = 0; i < 9; ++i)
        zoom::Press(zoom::Key::In);
    EXPECT_EQ(zoom::Percent(), 300);
    zoom::Press(zoom::Key::Out);
    EXPECT_EQ(zoom::Percent(), 250);
    zoom::Press(zoom::Key::Reset);
    EXPECT_EQ(zoom::Percent(), 100);
    EXPECT_EQ(f.StatusBarHilfe.impl()->label->text(), QStringLiteral("Vergrößerung 100 %"));

    // The key presses themselves, from the edit that has the focus.
    f.Eingabe.SetFocus();
    QWidget* edit = f.Eingabe.impl()->widget;
    struct Key {
        int key;
        Qt::KeyboardModifiers mods;
        int percent;
    };
    for (const Key& k : std::vector<Key>{{Qt::Key_Plus, Qt::ControlModifier, 125},
                                         {Qt::Key_Equal, Qt::ControlModifier, 150},
                                         {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 175},
                                         {Qt::Key_Minus, Qt::ControlModifier, 150},
                                         {Qt::Key_Plus, Qt::NoModifier, 150}, // typed into the edit
                                         {Qt::Key_0, Qt::ControlModifier, 100}}) {
        QKeyEvent press(QEvent::KeyPress, k.key, k.mods, k.key == Qt::Key_Plus ? "+" : "");
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::processEvents();
        EXPECT_EQ(zoom::Percent(), k.percent) << k.key;
    }
    EXPECT_EQ(f.Eingabe.Text(), "+");
}

} // namespace
