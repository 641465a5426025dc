// SPDX-License-Identifier: GPL-3.0-or-later
// The stress-strain lesson: the curve traced tick by tick with its labels, the
// specimen following the curve's progress through overlapping stages, both
// timers together at their own pace, repaints and closing during a run.
#include "harness/harness.h"
#include "mechanical/program.h"
#include "mechanical/tensile/TFormZUgAnniHoch.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using lk::test::Harness;
using mechanical::TFormZUgAnniHoch;

constexpr std::uint32_t kPaper = 0xFFFFC4;
constexpr std::uint32_t kOuter = 0x38FFFE;
constexpr std::uint32_t kSpecimen = 0x808080;
constexpr std::uint32_t kCurve = 0xFF0000;
constexpr std::uint32_t kBlack = 0x000000;

TFormZUgAnniHoch& open(Harness& h)
{
    if (h.top().ClassName() == "TFormStart") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    EXPECT_TRUE(h.choose({"&Zugversuch", "Spannungs-Dehnungs-Kurve"}));
    EXPECT_EQ(h.top().ClassName(), "TFormZUgAnniHoch");
    return h.form<TFormZUgAnniHoch>();
}

std::uint32_t diagram(Harness& h, int x, int y) { return h.boxPixel("PaintBoxHaupt", x, y); }
std::uint32_t specimen(Harness& h, int x, int y) { return h.boxPixel("PaintBoxAni", x, y); }

int count(Harness& h, const char* box, int x1, int y1, int x2, int y2, std::uint32_t colour)
{
    return h.grabBox(box, {x1, y1, x2, y2}).count(colour);
}

// The step state, copied so that a test can compare it with a later one.
TFormZUgAnniHoch::Steps state() { return lk::Application::Current()->Get<TFormZUgAnniHoch>().Step; }

// Curve ticks until the curve stands at x.
void curveTo(Harness& h, int x)
{
    while (state().Curve.X < x && h.tick("TimerKurve") == 1) {
    }
    ASSERT_EQ(state().Curve.X, x);
}

// Both timers at their own intervals, as the event loop delivers them (the
// curve's tick first when both are due), until both have stopped.
void runInTime(Harness& h, TFormZUgAnniHoch& f)
{
    long curveDue = f.TimerKurve.Interval();
    long aniDue = f.TimerAni.Interval();
    while (f.TimerKurve.Enabled() || f.TimerAni.Enabled()) {
        if (f.TimerKurve.Enabled() && (!f.TimerAni.Enabled() || curveDue <= aniDue)) {
            h.tick("TimerKurve");
            curveDue += f.TimerKurve.Interval();
        } else {
            h.tick("TimerAni");
            aniDue += f.TimerAni.Interval();
        }
    }
}

void expectSpecimenAtRest(Harness& h)
{
    EXPECT_EQ(specimen(h, 90, 100), kSpecimen); // top of the upper head
    EXPECT_EQ(specimen(h, 90, 99), kPaper);
    EXPECT_EQ(specimen(h, 90, 400), kSpecimen);
    EXPECT_EQ(specimen(h, 90, 401), kPaper);
    EXPECT_EQ(specimen(h, 75, 200), kSpecimen); // gauge length, columns 75 to 125
    EXPECT_EQ(specimen(h, 74, 200), kPaper);
    EXPECT_EQ(specimen(h, 125, 200), kSpecimen);
    EXPECT_EQ(specimen(h, 126, 200), kPaper);
}

TEST(StressStrain, WindowAndStaticScene)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZUgAnniHoch& f = open(h);
    EXPECT_EQ(f.Caption(), "Zugversuch nach DIN EN 10002: Spannungs-Dehnungs-Kurve mit Standardprobe");
    EXPECT_EQ(f.Width(), 796);
    EXPECT_EQ(f.Height(), 600);
    EXPECT_EQ(f.Left(), 2);
    EXPECT_EQ(f.Top(), 0);
    EXPECT_EQ(f.PaintBoxAni.BoundsRect(), (lk::Rect{5, 5, 225, 505}));
    EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), (lk::Rect{221, 5, 791, 505}));
    EXPECT_EQ(diagram(h, 10, 250), kOuter);
    EXPECT_EQ(diagram(h, 400, 300), kPaper);
    EXPECT_GT(count(h, "PaintBoxHaupt", 14, 2, 130, 16, kBlack), 30);  // "Spannung in N/qmm"
    EXPECT_GT(count(h, "PaintBoxHaupt", 270, 466, 360, 480, kBlack), 30); // "Dehnung in % "
    expectSpecimenAtRest(h);
    EXPECT_TRUE(h.item("&Start")->Enabled());
    EXPECT_FALSE(f.TimerKurve.Enabled());
    EXPECT_FALSE(f.TimerAni.Enabled());
}

// The curve alone: 256 ticks, the first one after a second; the labels land
// where the path puts them.
TEST(StressStrain, CurvePath)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZUgAnniHoch& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_FALSE(h.item("&Start")->Enabled());
    EXPECT_TRUE(f.TimerKurve.Enabled());
    EXPECT_TRUE(f.TimerAni.Enabled());
    EXPECT_EQ(f.TimerKurve.Interval(), 1000);
    h.tick("TimerKurve");
    EXPECT_EQ(f.TimerKurve.Interval(), 50);

    // Points along the way: (ticks so far, x, y).
    struct Point {
        int ticks, x;
        float y;
    };
    const Point path[] = {
        {35, 70, 265},      // Hooke's line, label written in this tick
        {36, 72, 263},      // ReH passed at (71, 260): two blocks in one tick
        {40, 76, 275},
        {41, 78, 275},      // bottom of the drop (77, 278) passed in this tick
        {55, 98, 251},      // ReH/ReL labels
        {57, 101, 242.41f}, // the parabola begins
        {186, 230, 76},     // tensile strength
        {256, 300, 125},    // fracture
    };
    int ticks = 1;
    for (const Point& p : path) {
        ticks += h.tick("TimerKurve", p.ticks - ticks);
        EXPECT_EQ(state().Curve.X, p.x) << p.ticks;
        EXPECT_FLOAT_EQ(state().Curve.Y, p.y) << p.ticks;
    }
    EXPECT_FALSE(f.TimerKurve.Enabled());
    EXPECT_EQ(h.tick("TimerKurve"), 0);

    EXPECT_EQ(diagram(h, 53, 350), kCurve);  // Hooke's line
    EXPECT_EQ(diagram(h, 74, 269), kCurve);  // the drop
    EXPECT_EQ(diagram(h, 230, 76), kCurve);  // Rm
    EXPECT_EQ(diagram(h, 298, 123), kCurve); // just before the fracture
    EXPECT_EQ(diagram(h, 230, 90), kPaper);
    EXPECT_EQ(diagram(h, 90, 261), kBlack);  // ReH/ReL leader
    struct Label {
        int x1, y1, x2, y2;
    };
    const Label labels[] = {
        {62, 338, 200, 356},  // "Hookesche Gerade"
        {120, 251, 300, 268}, // "obere Streckgrenze ReH"
        {80, 293, 260, 310},  // "untere Streckgrenze ReL"
        {216, 38, 340, 54},   // " Zugfestigkeit Rm"
        {312, 130, 360, 145}, // "  Bruch  "
        {280, 227, 520, 242}, // " z.B. un- oder niedriglegierter Stahl "
    };
    for (const Label& l : labels)
        EXPECT_GT(count(h, "PaintBoxHaupt", l.x1, l.y1, l.x2, l.y2, kBlack), 40) << l.x1 << "," << l.y1;
}

// The specimen's stages by the curve's progress: the overlapping ranges give
// two stretch steps in one tick at 70 and from 130 to 149, 290 to 298 do
// nothing, and the fracture comes only at 299, without a stretch step.
TEST(StressStrain, SpecimenStagesFollowTheCurve)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZUgAnniHoch& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(f.TimerAni.Interval(), 1000);

    struct Case {
        int curveX;
        int steps;
        int gaugeLeft, gaugeRight;
        int interval;
    };
    const Case cases[] = {
        {35, 1, 75, 125, 500},  {50, 1, 75, 125, 500},  {70, 2, 75, 125, 200},  {101, 1, 75, 125, 200},
        {130, 2, 76, 124, 200}, {149, 2, 76, 124, 200}, {150, 1, 76, 124, 200}, {189, 1, 77, 123, 200},
        {214, 1, 78, 122, 200}, {215, 1, 79, 123, 200}, {240, 1, 80, 122, 200}, {260, 1, 81, 121, 200},
        {289, 1, 82, 120, 200}, {290, 0, 82, 120, 200}, {298, 0, 82, 120, 200},
    };
    for (const Case& c : cases) {
        curveTo(h, c.curveX);
        const auto before = state();
        ASSERT_EQ(h.tick("TimerAni"), 1);
        EXPECT_EQ(state().Specimen.Top, before.Specimen.Top - c.steps) << c.curveX;
        EXPECT_EQ(state().Specimen.Bottom, before.Specimen.Bottom + c.steps) << c.curveX;
        EXPECT_EQ(state().Specimen.GaugeLeft, c.gaugeLeft) << c.curveX;
        EXPECT_EQ(state().Specimen.GaugeRight, c.gaugeRight) << c.curveX;
        EXPECT_EQ(f.TimerAni.Interval(), c.interval) << c.curveX;
        EXPECT_TRUE(f.TimerAni.Enabled()) << c.curveX;
    }
    EXPECT_EQ(specimen(h, 90, 250), kSpecimen); // not broken yet

    curveTo(h, 299);
    const auto before = state();
    ASSERT_EQ(h.tick("TimerAni"), 1);
    EXPECT_FALSE(f.TimerAni.Enabled());
    EXPECT_EQ(state().Specimen.Top, before.Specimen.Top);
    EXPECT_EQ(state().Specimen.GaugeLeft, 85);
    EXPECT_EQ(state().Specimen.GaugeRight, 117);
    EXPECT_EQ(specimen(h, 90, 250), kPaper); // the gap of the fracture
    EXPECT_EQ(specimen(h, 110, 249), kPaper);
    EXPECT_EQ(specimen(h, 90, 253), kSpecimen);
}

// Both timers at their own pace, as in the running program: the specimen
// breaks after the curve has reached the fracture, and the gauge length has
// been narrowed column by column, unevenly on the two sides.
TEST(StressStrain, FullRunInTime)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZUgAnniHoch& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    runInTime(h, f);
    EXPECT_EQ(state().Curve.X, 300);
    EXPECT_FALSE(h.item("&Start")->Enabled());
    EXPECT_LT(state().Specimen.Top, 100);
    EXPECT_EQ(state().Specimen.Top + state().Specimen.Bottom, 500); // stretched evenly at both ends

    const int t = state().Specimen.Top;
    EXPECT_EQ(specimen(h, 90, t), kSpecimen);
    EXPECT_EQ(specimen(h, 90, t - 1), kPaper);
    // Left columns 74 to 82 cut away, right columns 120 to 126.
    EXPECT_EQ(specimen(h, 82, 200), kPaper);
    EXPECT_EQ(specimen(h, 83, 200), kSpecimen);
    EXPECT_EQ(specimen(h, 119, 200), kSpecimen);
    EXPECT_EQ(specimen(h, 120, 200), kPaper);
    EXPECT_EQ(specimen(h, 90, 250), kPaper); // broken
    EXPECT_EQ(diagram(h, 230, 76), kCurve);

    // "&Neu Zeichnen" wipes the run and sets everything back.
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_TRUE(h.item("&Start")->Enabled());
    EXPECT_EQ(state().Curve.X, 35);
    EXPECT_EQ(diagram(h, 230, 76), kPaper);
    expectSpecimenAtRest(h);
}

// A repaint keeps the run going: the traced curve is lost, the specimen is
// redrawn with its current ends but the original gauge width and no neck.
TEST(StressStrain, RepaintDuringRun)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZUgAnniHoch& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    for (int x : {60, 150, 240, 250}) {
        curveTo(h, x);
        h.tick("TimerAni");
    }
    const auto before = state();
    ASSERT_EQ(specimen(h, 76, 200), kPaper);
    ASSERT_EQ(specimen(h, 81, 250), kPaper); // neck

    h.repaint();
    EXPECT_TRUE(f.TimerKurve.Enabled());
    EXPECT_TRUE(f.TimerAni.Enabled());
    EXPECT_EQ(state().Curve.X, before.Curve.X);
    EXPECT_EQ(state().Specimen.Top, before.Specimen.Top);
    EXPECT_EQ(diagram(h, 53, 350), kPaper);
    EXPECT_EQ(diagram(h, 230, 76), kPaper);
    EXPECT_EQ(specimen(h, 76, 200), kSpecimen);
    EXPECT_EQ(specimen(h, 81, 250), kSpecimen);
    EXPECT_EQ(specimen(h, 90, before.Specimen.Top), kSpecimen);
    EXPECT_EQ(specimen(h, 90, before.Specimen.Top - 1), kPaper);

    // The curve goes on from where it was, on the empty grid.
    h.tick("TimerKurve", 10);
    EXPECT_EQ(diagram(h, 255, 82), kCurve);
    EXPECT_EQ(diagram(h, 53, 350), kPaper);
}

TEST(StressStrain, CloseDuringRunAndReopen)
{
    Harness h(mechanical::CreateWindows, 800, 600);
    TFormZUgAnniHoch& f = open(h);
    ASSERT_TRUE(h.choose("&Start"));
    curveTo(h, 200);
    h.tick("TimerAni", 3);
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "TFormUeber");
    EXPECT_FALSE(f.TimerKurve.Enabled());
    EXPECT_FALSE(f.TimerAni.Enabled());
    const auto s = state();
    EXPECT_EQ(s.Curve.X, 35);
    EXPECT_EQ(s.Curve.Y, 440.0f);
    EXPECT_EQ(s.Specimen.Top, 100);
    EXPECT_EQ(s.Specimen.Bottom, 400);
    EXPECT_EQ(s.Specimen.GaugeLeft, 75);
    EXPECT_EQ(s.Specimen.GaugeRight, 125);

    open(h);
    EXPECT_TRUE(h.item("&Start")->Enabled());
    EXPECT_EQ(diagram(h, 230, 76), kPaper);
    expectSpecimenAtRest(h);
    ASSERT_TRUE(h.choose("&Start"));
    EXPECT_EQ(h.tickUntilStopped("TimerKurve"), 256);
}

} // namespace
