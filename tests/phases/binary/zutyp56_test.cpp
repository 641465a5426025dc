// SPDX-License-Identifier: GPL-3.0-or-later
// The two static diagrams of types 5 (intermediate compound) and 6 (eutectoid
// decomposition of the solid solution): the parabolas of their boundaries, the
// layout, the memos and the picture at telling places.
#include "harness/harness.h"

#include "phases/binary/TFormZuTyp5.h"
#include "phases/binary/TFormZuTyp6.h"
#include "phases/program.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using lk::test::Harness;
using phases::DiagramCurve;
using phases::DiagramData;
using phases::Parabola;
using phases::ParabolaY;
using phases::StaticDiagramWindow;

constexpr std::uint32_t kLine = 0x010000, kText = 0x000000, kRed = 0xFF0000, kFrame = 0xFFFF7F;

// ---------------------------------------------------------------- arithmetic

TEST(StaticDiagramParabola, RoundsTheSinglePrecisionValueHalfToEven)
{
    struct Case {
        Parabola p;
        int x;
        int y;
    };
    const Case cases[] = {
        {{0.5, 0, 0}, 1, 0},            // 0.5
        {{0.5, 0, 0}, 3, 4},            // 4.5
        {{0.5, 0, 11}, 1, 12},          // 11.5
        {{-0.5, 0, 3}, 1, 2},           // 2.5
        {{0.5, 10, 0}, 7, 4},           // 4.5, left of the axis
        {{2.50000001, 0, 0}, 1, 2},     // a half only in single precision
        {{2.5001, 0, 0}, 1, 3},         // above the half
        {{-0.0013, 320, 294}, 100, 231}, // 294 - 62.92 = 231.08
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParabolaY(c.p, c.x), c.y) << c.p.factor << " (x - " << c.p.axisX << ")² + " << c.p.apexY
                                            << " at x = " << c.x;
}

// Where each boundary starts and ends, as the lessons state it.
struct CurveEnds {
    lk::Point start;
    int fromX, fromY;
    int toX, toY;
};

void expectCurves(const DiagramData& d, const std::vector<CurveEnds>& expected)
{
    ASSERT_EQ(d.curves.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("curve " + std::to_string(i));
        const DiagramCurve& c = d.curves[i];
        const CurveEnds& e = expected[i];
        EXPECT_EQ(c.start, e.start);
        EXPECT_EQ(c.fromX, e.fromX);
        EXPECT_EQ(c.toX, e.toX);
        EXPECT_EQ(ParabolaY(c.shape, c.fromX), e.fromY);
        EXPECT_EQ(ParabolaY(c.shape, c.toX), e.toY);
    }
}

TEST(StaticDiagramParabola, Typ5LiquidusRunsThroughBothEutecticsAndTheCompound)
{
    const DiagramData& d = phases::TFormZuTyp5::Data();
    expectCurves(d, {
                        {{20, 177}, 20, 177, 135, 250}, // melting point of A down to eutectic 1
                        {{135, 251}, 135, 251, 296, 88}, // up to the compound's melting point
                        {{296, 88}, 296, 88, 388, 165},  // down to eutectic 2
                        {{388, 164}, 388, 164, 480, 106}, // up to B
                    });
    // The two inner pieces peak at the compound (60 % B, x = 296).
    EXPECT_EQ(ParabolaY(d.curves[1].shape, 295), 88);
    EXPECT_EQ(ParabolaY(d.curves[2].shape, 297), 88);
}

TEST(StaticDiagramParabola, Typ6LensNearlyClosesAndLinesMeetAtB)
{
    const DiagramData& d = phases::TFormZuTyp6::Data();
    expectCurves(d, {
                        {{20, 188}, 20, 188, 296, 300}, // A-B
                        {{296, 300}, 296, 299, 480, 243}, // B-C
                        {{20, 38}, 20, 36, 480, 187},    // solidus
                        {{20, 38}, 20, 35, 480, 186},    // liquidus
                    });
    const Parabola& solidus = d.curves[2].shape;
    const Parabola& liquidus = d.curves[3].shape;
    EXPECT_EQ(ParabolaY(solidus, 250), 133);
    EXPECT_EQ(ParabolaY(liquidus, 250), 89);
    // The lens: the liquidus lies above the solidus everywhere, one pixel apart at A and at B.
    for (int x = 20; x <= 480; ++x)
        ASSERT_LT(ParabolaY(liquidus, x), ParabolaY(solidus, x)) << "x = " << x;
    EXPECT_EQ(ParabolaY(solidus, 20) - ParabolaY(liquidus, 20), 1);
    EXPECT_EQ(ParabolaY(solidus, 480) - ParabolaY(liquidus, 480), 1);
}

// ---------------------------------------------------------------- windows

struct Window {
    const char* item;
    const char* className;
    const char* caption;
    int memoLines;
    int separatorLength;
    std::uint32_t plotBorder;
};
const Window kWindows[] = {
    {"System intermediäre Phase (\"Typ 5\")", "TFormZuTyp5",
     "Zustandsschaubild vollkommener Unlöslichkeit im festen Zustand mit intermediären Phasen (schematisch)", 23, 47,
     kRed},
    {"System mit Umwandlung im festen Zustand (\"Typ 6\")", "TFormZuTyp6",
     "Zustandsschaubild mit Umwandlungen im festen Zustand (schematisch)", 26, 49, kText},
};

StaticDiagramWindow& open(Harness& h, const Window& w)
{
    EXPECT_TRUE(h.choose({"Zustandsschaubilder", w.item}));
    EXPECT_EQ(h.top().ClassName(), w.className);
    return dynamic_cast<StaticDiagramWindow&>(h.top());
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }

TEST(StaticDiagram, LayoutAt800x600And1024x768)
{
    for (auto [sw, sh] : {std::pair{800, 600}, std::pair{1024, 768}})
        for (const Window& w : kWindows) {
            SCOPED_TRACE(std::string(w.className) + " at " + std::to_string(sw));
            Harness h(phases::CreateWindows, sw, sh);
            StaticDiagramWindow& f = open(h, w);
            EXPECT_EQ(f.Caption(), w.caption);
            EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Width(), f.Height()}),
                      (lk::Rect{(sw - 796) / 2, (sh - 580) / 2, 796, 580}));
            EXPECT_EQ(f.WindowColor(), lk::hex(0xFF5100));
            EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{268, 0, 768, 520}));
            EXPECT_EQ(f.MemoErlaeuterung.BoundsRect(),
                      (lk::Rect{2, 0, 265, f.ClientHeight() - f.StatusBarHilfe.Height()}));
            EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");

            std::vector<std::string> menu;
            for (const lk::MenuItem* m : f.MenuItems())
                if (m->Visible())
                    menu.push_back(m->Caption());
            EXPECT_EQ(menu, std::vector<std::string>{"&Ende"});

            // The drawing's frame and the memo are what the student sees on the left and right.
            const lk::test::Pixels shown = h.shown({0, 0, 796, 500});
            EXPECT_EQ(shown.at(268 + 10, 450), kFrame);
            EXPECT_EQ(shown.at(266, 250), 0xFF5100u); // the window between memo and drawing
        }
}

TEST(StaticDiagram, MemoHoldsExactlyItsLinesFromTheTop)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.className);
        Harness h(phases::CreateWindows, 800, 600);
        const lk::Memo& memo = open(h, w).MemoErlaeuterung;
        ASSERT_EQ(memo.Count(), w.memoLines);
        EXPECT_EQ(memo.TopLine(), 0);
        EXPECT_EQ(memo.GetFont(), (lk::Font{"helvetica", 12, false, lk::clBlack}));
        for (int i = 0; i < memo.Count(); ++i) {
            if (i == 4)
                EXPECT_EQ(memo.Line(i), std::string(static_cast<size_t>(w.separatorLength), '-'));
            else
                EXPECT_TRUE(memo.Line(i).starts_with(" ") && memo.Line(i).size() > 1) << memo.Line(i);
        }
        // Closing and opening again neither adds nor loses lines.
        h.esc();
        open(h, w);
        EXPECT_EQ(memo.Count(), w.memoLines);
    }
}

// Frame, background and the plotting field's outline, which differs between the two.
TEST(StaticDiagram, FrameBackgroundAndPlotOutline)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.className);
        Harness h(phases::CreateWindows, 800, 600);
        open(h, w);
        EXPECT_EQ(px(h, 1, 260), kRed);          // frame outline
        EXPECT_EQ(px(h, 10, 450), kFrame);       // frame inside
        EXPECT_EQ(px(h, 250, 25), 0xFFFF00u);    // hot: yellow
        EXPECT_EQ(px(h, 470, 200), 0xFF7D00u);   // green 255 - (200 - 70)
        EXPECT_EQ(px(h, 470, 362), 0xB50000u);   // red 905 - 2 x 362
        EXPECT_EQ(px(h, 481, 200), w.plotBorder); // right edge of the plotting field
        EXPECT_EQ(px(h, 19, 200), w.plotBorder);  // left edge
        EXPECT_EQ(px(h, 250, 371), kFrame);       // the background covers the bottom edge
    }
}

// Every point of every curve is drawn in the lines' colour, over texts too.
TEST(StaticDiagram, CurvesAreDrawnAtTheirRoundedPoints)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.className);
        Harness h(phases::CreateWindows, 800, 600);
        const DiagramData& d = open(h, w).Diagram();
        for (const DiagramCurve& c : d.curves)
            for (int x = c.fromX; x < c.toX; ++x)
                ASSERT_EQ(px(h, x, ParabolaY(c.shape, x)), kLine) << "x = " << x;
    }
}

// How many pixels of a rectangle of the drawing have this colour.
int count(Harness& h, const lk::Rect& r, std::uint32_t colour) { return h.grabBox("PaintBoxHaupt", r).count(colour); }

TEST(StaticDiagram, Typ5LinesGapAndTexts)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h, kWindows[0]);
    for (int x : {30, 200, 290})
        EXPECT_EQ(px(h, x, 250), kLine) << "eutectic 1 at " << x;
    for (int x : {300, 470})
        EXPECT_EQ(px(h, x, 165), kLine) << "eutectic 2 at " << x;
    EXPECT_EQ(px(h, 296, 95), kLine);
    EXPECT_EQ(px(h, 296, 300), kLine);
    EXPECT_EQ(px(h, 296, 110), 0xFFD700u); // the gap for the field name
    // Dotted guides: about every other pixel.
    for (int x : {135, 388}) {
        const int dots = count(h, {x, 260, x + 1, 360}, kLine);
        EXPECT_GT(dots, 20) << x;
        EXPECT_LT(dots, 80) << x;
    }
    EXPECT_GT(count(h, {295, 25, 296, 85}, kLine), 10);
    EXPECT_LT(count(h, {295, 25, 296, 85}, kLine), 50);
    // Labels in black glyphs: "Eutektikum 2", the axis title and the compound's index m.
    EXPECT_GT(count(h, {360, 167, 440, 182}, kText), 40);
    EXPECT_GT(count(h, {210, 405, 310, 420}, kText), 40);
    EXPECT_GT(count(h, {283, 125, 293, 137}, kText), 5);
    EXPECT_EQ(count(h, {440, 300, 470, 360}, kText), 0); // an empty field
}

TEST(StaticDiagram, Typ6LinesAndTexts)
{
    Harness h(phases::CreateWindows, 800, 600);
    open(h, kWindows[1]);
    for (int x : {30, 250, 470})
        EXPECT_EQ(px(h, x, 300), kLine) << "eutectoid at " << x;
    EXPECT_EQ(px(h, 295, 340), kLine);
    EXPECT_NE(px(h, 295, 250), kLine); // the eutectoid composition starts at the line
    EXPECT_GT(count(h, {300, 302, 360, 317}, kText), 30);  // "Eutektoid"
    EXPECT_GT(count(h, {290, 280, 300, 295}, kText), 5);   // point B
    EXPECT_GT(count(h, {100, 340, 260, 355}, kText), 80);  // "ALPHA-Kristalle + Eutektoid"
    EXPECT_EQ(count(h, {400, 60, 470, 120}, kText), 0);    // the melt above the lens
}

// Every repaint draws the same picture; Esc and "&Ende" both close the window.
TEST(StaticDiagram, RepaintIsIdenticalAndBothWaysClose)
{
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.className);
        Harness h(phases::CreateWindows, 800, 600);
        StaticDiagramWindow& f = open(h, w);
        const auto first = h.grabBox("PaintBoxHaupt");
        h.repaint();
        EXPECT_EQ(differences(h.grabBox("PaintBoxHaupt"), first), 0);

        h.esc();
        EXPECT_NE(&h.top(), &f);
        open(h, w);
        EXPECT_EQ(differences(h.grabBox("PaintBoxHaupt"), first), 0);
        ASSERT_TRUE(h.choose("&Ende"));
        EXPECT_NE(&h.top(), &f);
        EXPECT_FALSE(h.ended());
    }
}

} // namespace
