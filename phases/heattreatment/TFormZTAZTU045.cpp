// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZTAZTU045.h"

#include "../diagram.h"
#include "../ztacon.h"
#include "../ztucon.h"

#include <array>

namespace phases {

namespace {

using ztucon::Curve;
using ztucon::DiagramLine;
using ztucon::DiagramPoint;
using ztucon::Dot;
using ztucon::EndText;
using ztucon::kNoLimit;
using ztucon::Phase;
using ztucon::PhaseKind;

constexpr lk::Color clZtaLine = lk::hex(0x0A0000);   // ZTA lines
constexpr lk::Color clPath = lk::clRed;              // the traced heat treatment
constexpr lk::Color clCooling = lk::clPurple;        // the cooling side: box and curves' brush

// ---------------------------------------------------------------- geometry

// The ZTU frame on the right from 412 to W - 10, the ZTA frame on the left
// from 93 to W - 337; both from row 20 (1200 °C) to H - 70 (0 °C). The ZTA
// frame's right edge lies one pixel right of the ZTU frame's left edge.
constexpr int kZtaLeft = 93;
constexpr int kZtaRightMargin = 337;

// Frames and units of one paint (integer quotients kept as single-precision
// reals): 200 °C in both frames, a decade in the ZTU frame, a grid width in
// the ZTA frame. The ZTA frame takes the place of the iron-carbon frame.
ztucon::Frames FramesOf(int W, int H)
{
    ztucon::Frames f{};
    f.ZX0 = 412;
    f.ZX1 = W - 10;
    f.EX0 = kZtaLeft;
    f.EX1 = W - kZtaRightMargin;
    f.Y0 = 20;
    f.Y1 = H - 70;
    f.DY = static_cast<float>((f.Y1 - f.Y0) / 6);
    f.ZDX = static_cast<float>((f.ZX1 - f.ZX0) / 6);
    f.EDX = static_cast<float>((f.EX1 - f.EX0) / 6);
    return f;
}

// ---------------------------------------------------------------- the ZTU diagram

constexpr lk::PlacedText kZtuTimeAxis[] = {
    {407, 436, "10"}, {423, 430, "-1"}, {461, 436, "1"}, {515, 436, "10"}, {569, 436, "10"}, {585, 430, "2"},
    {623, 436, "10"}, {639, 430, "3"},  {677, 436, "10"}, {693, 430, "4"}, {724, 436, "10"}, {739, 430, "5"},
    {679, 455, "Zeit/sec"},
};

// (time decade, °C): martensite start, the transformation lines of ferrite,
// pearlite and bainite.
constexpr DiagramPoint kMs[] = {{0, 340}, {1.47, 340}, {2.47, 276}};
constexpr DiagramPoint kLine2[] = {{3.2, 0},   {2.94, 30},  {2.85, 60}, {2.65, 140}, {2.0, 600}, {2.02, 610},
                                   {2.1, 620}, {2.2, 630},  {3, 646},   {4, 668},    {5, 688},   {6, 704}};
constexpr DiagramPoint kLine3[] = {{1.29, 520}, {1.37, 564}, {1.4, 578}, {1.5, 600}, {1.7, 620},
                                   {1.85, 636}, {2.0, 644},  {2.02, 648}, {2.1, 650}, {2.2, 652},
                                   {3, 670},    {4, 692},    {5, 712},   {6, 724}};
constexpr DiagramPoint kLine4[] = {{6, 764},    {5, 750},    {4, 734},    {3, 718},    {2, 696},    {1.8, 688},
                                   {1.6, 680},  {1.4, 666},  {1.22, 640}, {1.17, 628}, {1.16, 596}, {1.36, 470}};
constexpr DiagramPoint kLine5[] = {{1.47, 340}, {1.32, 400}, {1.28, 420}, {1.32, 460}, {2.0, 600}};
constexpr DiagramLine kZtuLines[] = {kMs, kLine2, kLine3, kLine4, kLine5};

constexpr lk::PlacedText kRegionLabels[] = {
    {477, 76, "Austenit"}, {494, 199, "Ferrit"},    {487, 233, "Perlit"},
    {493, 274, "Bainit"},  {423, 369, "Martensit"}, {444, 301, "Ms"},
};

// ---------------------------------------------------------------- the ZTA diagram

constexpr lk::PlacedText kZtaTimeAxis[] = {
    {142, 436, "10"}, {158, 430, "-1"}, {195, 436, "1"},  {245, 436, "10"}, {261, 430, "1"}, {299, 436, "10"},
    {315, 430, "2"},  {353, 436, "10"}, {369, 430, "3"},  {333, 455, "Zeit/sec"},
};

// Each ZTA line: a short polyline over the first decade, then a parabola
// y = base - a (k - vertex)^2 at x = k - 270, from the point `from` on.
struct ZtaLine {
    std::span<const lk::Point> firstDecade;
    lk::Point from;
    double base, a, vertex;
    int kFirst, kLast;
};
constexpr lk::Point kLowerStart[] = {{147, 153}, {158, 155}, {169, 157}, {179, 158}};
constexpr lk::Point kMiddleStart[] = {{147, 141}, {158, 142}, {179, 146}};
constexpr lk::Point kUpperStart[] = {{147, 117}, {169, 118}, {179, 119}, {190, 122}, {201, 125}};
constexpr ZtaLine kZtaLines[] = {
    {kLowerStart, {160, 156}, 184, 0.00042, 690, 430, 680},  // A(c1b): austenite starts to form
    {kMiddleStart, {160, 142}, 178, 0.0005, 704, 440, 680},  // A(c1e): carbide dissolved
    {kUpperStart, {185, 122}, 166, 0.00044, 775, 455, 640},  // A(c3): ferrite dissolved
};
constexpr int kParabolaShift = 270;
// The upper line's end towards the ZTU diagram, and the 0.1 s line.
constexpr lk::Segment kZtaSegments[] = {{368, 157, 412, 161}, {146, 20, 146, 430}};

constexpr lk::PlacedText kZtaLabels[] = {
    {183, 178, " Perlit + Ferrit"}, {210, 140, " A + F "}, {173, 42, " Austenit "},
    {151, 142, "A"},                {163, 145, "+F"},      {173, 147, " +K"},
    {103, 127, " A(c1e) "},         {103, 144, " A(c1b) "}, {103, 110, " A(c3) "},
};

// ---------------------------------------------------------------- title boxes

constexpr lk::Segment kZtaTitleBox{241, 36, 400, 104};
constexpr lk::PlacedText kZtaTitle[] = {
    {273, 42, "  Austenitisierung"}, {273, 63, "   im isothermen "}, {278, 83, " ZTA-Schaubild "}};
constexpr lk::Segment kZtuTitleBox{560, 36, 719, 104};
constexpr lk::PlacedText kZtuTitle[] = {
    {598, 42, "  Abkühlung"}, {592, 63, " im kontinuierlichen "}, {598, 83, " ZTU-Schaubild "}};

// ---------------------------------------------------------------- austenitising

// Heating at 130 °C/s: from the frame's corner to 800 °C at column 144.
constexpr int kHeatingEnd = 144;
float HeatingRow(int x) { return static_cast<float>(925 - 5.33 * x); }
constexpr int kHoldingRow = 158; // 800 °C
constexpr lk::Segment kHeatingBox{1, 230, 110, 283};
constexpr lk::PlacedText kHeatingTexts[] = {
    {2, 235, " Aufheiz-   "}, {2, 250, " geschwindigkeit   "}, {2, 265, " = 130 °C/sec   "}};
constexpr lk::Segment kHoldingBox{258, 190, 410, 223};
constexpr lk::PlacedText kHoldingTexts[] = {{260, 190, "   isothermes Halten   "}, {260, 205, "   bei T = 800°C "}};
// Where the holding line crosses the lower, middle and upper ZTA lines.
struct HoldingDot {
    int column;
    bool white;
};
constexpr HoldingDot kHoldingDots[] = {{176, false}, {240, false}, {380, true}};

// ---------------------------------------------------------------- cooling

constexpr lk::Segment kCoolingBox{420, 112, 750, 149};
constexpr lk::PlacedText kCoolingTexts[] = {{420, 115, " kontinuierliche Abkühlung von T = 800°C   "},
                                            {420, 130, " mit unterschiedlichen mittleren Geschwindigkeiten "}};
constexpr int kCoolingBoxUntil = 20; // the first eleven ticks of the slowest curve

constexpr int kOverlayHeight = 274;

// 0.04 °C/s: ferrite, then pearlite.
constexpr Phase kPhases004[] = {
    {-kNoLimit, 238, PhaseKind::Law, 2, 0, 0, 0, 2},
    {238, kNoLimit, PhaseKind::Law, 1},
};
constexpr EndText kEnd004[] = {{-40, 5, " v = 0.04°C/s "}};
constexpr Dot kDots004[] = {{234, false, -10, -6, -4, 0}, {244, false, -6, -7, 0, -1}, {248, true, -6, -8, 0, -2}};

// 0.6 °C/s: ferrite and pearlite, then further cooling.
constexpr Phase kPhases06[] = {
    {-kNoLimit, 168, PhaseKind::Law, 2, 0, 0, 0, 2},
    {168, 230, PhaseKind::StepThenDraw, 1, 3.3, 92, -214},
};
constexpr EndText kEnd06[] = {{-20, -2, " v = 0.6°C/s "}};
constexpr Dot kDots06[] = {{164, false, -10, -7, -4, -1}, {172, false, -5, -7, 1, -1}, {176, true, -6, -12, 0, -6}};

// 15 °C/s: ferrite and pearlite; the arrest while pearlite forms.
constexpr Phase kPhases20[] = {
    {-kNoLimit, 100, PhaseKind::Law, 3, 0, 0, 0, 2},
    {100, 113, PhaseKind::DrawThenStep, 2, 0, 0, 58},
    {113, 170, PhaseKind::DrawThenStep, 2, 4, 0, -392},
};
constexpr EndText kEnd20[] = {{-10, 0, " v = 15°C/s "}};
constexpr Dot kDots20[] = {{96, false, -9, -6, -3, 0}, {104, false, -7, -3, -1, 3}, {118, true, -7, -12, -1, -5}};

// 60 °C/s: ferrite, pearlite, bainite, martensite.
constexpr Phase kPhases60[] = {
    {-kNoLimit, 73, PhaseKind::Law, 3, 0, 0, 0, -2},
    {73, 80, PhaseKind::DrawThenStep, 2, 0, 0, 81},
    {80, 150, PhaseKind::DrawThenStep, 2, 3.35, 88, 110},
};
constexpr EndText kEnd60[] = {{-30, 10, " v = 60°C/s "}};
constexpr Dot kDots60[] = {{72, false, -10, -14, -4, -8},
                           {83, false, -10, -10, -4, -4},
                           {91, false, -8, -16, -2, -10},
                           {109, true, -7, -8, -1, -2}};

// 600 °C/s: martensite only.
constexpr Phase kPhases600[] = {
    {-kNoLimit, 44, PhaseKind::Law, 3},
    {44, 80, PhaseKind::DrawThenStep, 3, 2.4, 93, 277},
};
constexpr EndText kEnd600[] = {{-70, 0, " v = 600°C/s "}};
constexpr Dot kDots600[] = {{51, false, -9, -13, -3, -7}};

constexpr Curve kCoolingCurves[] = {
    {0.0152, kPhases004, kOverlayHeight - 50, kEnd004, kDots004},
    {0.38, kPhases06, kOverlayHeight - 50, kEnd06, kDots06},
    {9.12, kPhases20, kOverlayHeight - 50, kEnd20, kDots20},
    {38, kPhases60, kOverlayHeight - 30, kEnd60, kDots60},
    {258.4, kPhases600, kOverlayHeight - 40, kEnd600, kDots600},
};
constexpr ztucon::CurveLook kCoolingLook{clPath, 4, clCooling};

// ---------------------------------------------------------------- the explanation

constexpr const char* kErlaeuterung[] = {
    " Die Darstellung zeigt im Zusammen-",
    " hang eine Austenitisierung (isother-",
    " mes ZTA-Schaubild) und die Phasen-",
    " umwandlung bei stetiger Abkühlung",
    " (kontinuierliches ZTU-Schaubild) für",
    " einen unlegierten Stahl mit 0.45 % C.",
    " ",
    " Sie zeigt schematisch eine Prozess-",
    " führung, wie sie bei technischen",
    " Wärmebehandlungsverfahren ange-",
    " wendet wird.",
};

} // namespace

TFormZTAZTU045::TFormZTAZTU045()
    : LessonWindow("TFormZTAZTU045", Lesson(" ZTA/ZTU-Schaubild für einen unlegierten Stahl mit C =  0.45 % "
                                            "(schematisch) "))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxLog.OnPaint = [this] { PaintBoxLogPaint(); };
    Textjanein1.OnClick = [this] { MemoErlaeuterung.SetVisible(!MemoErlaeuterung.Visible()); };
    Austenitisierung.OnClick = [this] { AustenitisierungClick(); };
    LschenNeu1.OnClick = [this] { LschenNeu1Click(); };
    TimerZTA.OnTimer = [this] { TimerZTATimer(); };
    Timer004.OnTimer = [this] { CoolingTick(0); };
    Timer06.OnTimer = [this] { CoolingTick(1); };
    Timer20.OnTimer = [this] { CoolingTick(2); };
    Timer60.OnTimer = [this] { CoolingTick(3); };
    Timer600.OnTimer = [this] { CoolingTick(4); };
}

void TFormZTAZTU045::FormCreate()
{
    MemoErlaeuterung.SetBounds(0, 0, 230, 175);
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont({"Helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetScrollBars(lk::ssNone);
    MemoErlaeuterung.SetLines({std::begin(kErlaeuterung), std::end(kErlaeuterung)});
    PlaceDiagram();
    PaintBoxLogPaint();
}

// Centred across the window, above the status bar.
void TFormZTAZTU045::PlaceDiagram()
{
    PaintBoxHaupt.SetBounds((Width() - 750) / 2, (Height() - 500 - 70) / 2, 750, 500);
}

// Any paint stops the sequence (its path is wiped) and makes it available again.
void TFormZTAZTU045::FormPaint()
{
    SetAutoScroll(false);
    PlaceDiagram();
    StopAllTimers();
    Austenitisierung.SetEnabled(true);
}

// The memo stays hidden after closing, also at the next opening.
void TFormZTAZTU045::FormClose()
{
    MemoErlaeuterung.SetVisible(false);
    StopAllTimers();
    Austenitisierung.SetEnabled(true);
}

void TFormZTAZTU045::LschenNeu1Click()
{
    MemoErlaeuterung.SetVisible(false);
    StopAllTimers();
    Austenitisierung.SetEnabled(true);
    Repaint();
}

void TFormZTAZTU045::StopAllTimers()
{
    for (lk::Timer* t : {&TimerZTA, &Timer004, &Timer06, &Timer20, &Timer60, &Timer600})
        t->SetEnabled(false);
}

// ---------------------------------------------------------------- the drawing

void TFormZTAZTU045::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int W = PaintBoxHaupt.Width(), H = PaintBoxHaupt.Height();
    const ztucon::Frames f = FramesOf(W, H);

    DrawTimeTemperatureBackground(c, W, H);

    // The two gold frames, ZTU first: the ZTA frame's right edge lies over
    // it. Dotted grids every 200 °C, every decade in the ZTU frame, every
    // grid width in the ZTA frame.
    DrawGoldFrame(c, f.ZX0, f.Y0, f.ZX1, f.Y1);
    DrawGoldFrame(c, f.EX0, f.Y0, f.EX1, f.Y1);
    DrawDottedGrid(c, {f.ZX0, f.ZX1, f.Y0, f.Y1, f.DY, 1, 5, f.ZDX, 0, 5});
    DrawDottedGrid(c, {f.EX0, f.EX1, f.Y0, f.Y1, f.DY, 1, 5, f.EDX, 0, 5});

    // Axis labels: the shared temperature axis left of the ZTA frame, a time axis under each frame.
    ztucon::DrawTemperatureAxis(c, f.EX0);
    c.Font.Color = lk::clWhite;
    lk::Texts(c, kZtuTimeAxis);
    lk::Texts(c, kZtaTimeAxis);

    // ZTU diagram.
    c.Pen = {clNearBlack, 2};
    ztucon::DrawZtuLines(c, f, kZtuLines);
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kRegionLabels);

    // Title boxes over both diagrams.
    c.Pen = {lk::clBlack, 1};
    c.Font.Color = lk::clWhite;
    c.Brush = {lk::clBlue};
    c.Rectangle(kZtaTitleBox.x1, kZtaTitleBox.y1, kZtaTitleBox.x2, kZtaTitleBox.y2);
    lk::Texts(c, kZtaTitle);
    c.Brush = {clCooling};
    c.Rectangle(kZtuTitleBox.x1, kZtuTitleBox.y1, kZtuTitleBox.x2, kZtuTitleBox.y2);
    lk::Texts(c, kZtuTitle);

    // ZTA lines: the first decade as drawn, then the parabola point by point.
    c.Pen = {clZtaLine, 2, lk::psDash};
    for (const ZtaLine& line : kZtaLines) {
        c.Polyline(line.firstDecade);
        c.MoveTo(line.from.x, line.from.y);
        for (int k = line.kFirst; k <= line.kLast; ++k)
            c.LineTo(k - kParabolaShift, lk::Round(ztacon::Parabola(line.base, line.a, line.vertex, k)));
    }
    lk::Lines(c, kZtaSegments);
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kZtaLabels);

    // A run goes on from where its path stands.
    c.MoveTo(Step.CurveX, lk::Round(Step.CurveY));
}

// The overlay lies over the ZTU frame from 800 °C down: its row 2 is the
// holding line. It draws nothing, so a repaint wipes the traced curves.
void TFormZTAZTU045::PaintBoxLogPaint()
{
    const ztucon::Frames f = FramesOf(PaintBoxHaupt.Width(), PaintBoxHaupt.Height());
    const int drop = lk::Round(2 * f.DY);
    PaintBoxLog.SetBounds(PaintBoxHaupt.Left() + f.ZX0, PaintBoxHaupt.Top() + f.Y0 + drop, f.ZX1 - f.ZX0 + 20,
                          f.Y1 - f.Y0 - drop);
}

// ---------------------------------------------------------------- the sequence

void TFormZTAZTU045::AustenitisierungClick()
{
    TimerZTA.SetEnabled(true);
    Austenitisierung.SetEnabled(false);
    Step.CurveX = kZtaLeft;
    Step.CurveY = 430;
    PaintBoxHaupt.Canvas.MoveTo(kZtaLeft, 430);
}

// One tick of austenitising on PaintBoxHaupt: the heating line grows by a
// column, the boxes and the holding line's dots appear at their columns, the
// holding line runs along 800 °C to the ZTU frame, where cooling begins.
void TFormZTAZTU045::TimerZTATimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {clPath, 4};
    c.Font.Color = lk::clWhite;
    if (Step.CurveX < kHeatingEnd)
        Heating();

    auto box = [&c](const lk::Segment& r, std::span<const lk::PlacedText> texts) {
        c.Brush = {lk::clBlue};
        c.Pen.Width = 1;
        c.Rectangle(r.x1, r.y1, r.x2, r.y2);
        lk::Texts(c, texts);
        c.Pen.Width = 4;
    };
    if (Step.CurveX == kZtaLeft + 5)
        box(kHeatingBox, kHeatingTexts);
    if (Step.CurveX == kHeatingEnd - 1)
        box(kHoldingBox, kHoldingTexts);
    for (const HoldingDot& d : kHoldingDots) {
        if (Step.CurveX != d.column)
            continue;
        c.Pen = {lk::clBlue, 1};
        c.Brush = {d.white ? lk::clWhite : lk::clBlack};
        c.Ellipse(Step.CurveX - 10, lk::Round(Step.CurveY - 3), Step.CurveX - 4, lk::Round(Step.CurveY + 3));
    }

    if (Step.CurveX >= kHeatingEnd)
        Holding();

    if (Step.CurveX == PaintBoxHaupt.Width() - kZtaRightMargin) {
        Timer004.SetEnabled(true);
        Step = {};
        PaintBoxLog.Canvas.MoveTo(0, 0);
        TimerZTA.SetEnabled(false);
    }
}

// Each tick redraws the heating line from the frame's corner, one column longer.
void TFormZTAZTU045::Heating()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.MoveTo(kZtaLeft, 430);
    Step.CurveX += 1;
    c.LineTo(Step.CurveX, lk::Round(Step.CurveY));
    Step.CurveY = HeatingRow(Step.CurveX);
}

// Holding at 800 °C: the first tick draws the short rise onto the holding row.
void TFormZTAZTU045::Holding()
{
    PaintBoxHaupt.Canvas.LineTo(Step.CurveX, lk::Round(Step.CurveY));
    Step.CurveX += 1;
    Step.CurveY = kHoldingRow;
}

// One tick of cooling curve i on the overlay; at its end the next curve
// starts from 800 °C, until the fastest one completes the sequence.
void TFormZTAZTU045::CoolingTick(int i)
{
    if (i == 0 && Step.CurveX <= kCoolingBoxUntil)
        CoolingBox();
    const ztucon::CurvePoint p{Step.CurveX, Step.CurveY};
    if (!ztucon::CurveTick(PaintBoxLog, kCoolingCurves[i], p, kCoolingLook))
        return;
    lk::Timer* const timers[] = {&Timer004, &Timer06, &Timer20, &Timer60, &Timer600};
    if (i + 1 < 5) {
        timers[i + 1]->SetEnabled(true);
        Step = {};
        PaintBoxLog.Canvas.MoveTo(0, 0);
    }
    timers[i]->SetEnabled(false);
}

// The box over the ZTU diagram saying what the curves show.
void TFormZTAZTU045::CoolingBox()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Font.Color = lk::clWhite;
    c.Brush = {clCooling};
    c.Pen = {clPath, 1};
    c.Rectangle(kCoolingBox.x1, kCoolingBox.y1, kCoolingBox.x2, kCoolingBox.y2);
    lk::Texts(c, kCoolingTexts);
    c.Pen.Width = 4;
}

} // namespace phases
