// SPDX-License-Identifier: GPL-3.0-or-later
// The continuous-cooling transformation (ZTU) lessons: an unalloyed steel's
// corner of the iron-carbon diagram beside its ZTU diagram with a logarithmic
// time axis, and cooling curves traced through the ZTU diagram on an overlay.
//
// Both windows (0.45 % and 0.70 % carbon) are one design with different data.
// This unit holds the design: the diagram drawing, the cooling law, the curve
// ticks, the bookkeeping of the six curve commands and the window itself with
// its components, handlers and step state (CoolingWindow). Each window's unit
// holds its steel's data and what only that window shows.
#pragma once

#include "lessonwindow.h"

#include "lessonkit/lessonkit.h"

#include <array>
#include <span>
#include <vector>

namespace phases::ztucon {

// ---------------------------------------------------------------- the cooling law

// Continuous cooling at a constant rate from the austenitising temperature is
// a straight line over linear time; over the logarithmic time axis of the ZTU
// diagram it becomes the curve
//
//     y = c * 10^((x - 55) / 55)
//
// in overlay coordinates (x the column, i.e. the time decade position in
// pixels, y the row, i.e. the temperature drop). c grows with the cooling
// rate. The law takes 55 pixels a decade while the axis is drawn with 54: the
// curves were fitted to the drawn diagram with that width, so it stays.
// Computed in extended precision, stored in single precision.
float CoolingLaw(double c, int x);

// ---------------------------------------------------------------- the diagram

// A text with its top-left corner in PaintBoxHaupt's pixels, in its own colour.
struct ColouredText {
    int x;
    int y;
    const char* text;
    lk::Color colour;
};
// A point of a diagram line in physical values: (decade position u, °C) in the
// ZTU frame, (% carbon, °C) in the iron-carbon frame.
struct DiagramPoint {
    double a;
    double t;
};
using DiagramLine = std::span<const DiagramPoint>;
// A box by two opposite corners.
using Corners = lk::Segment;

// Where a window places its frames and texts. The frames follow the paint box:
// ZTU frame from ztuLeft to W - ztuRightMargin, iron-carbon frame from 50 to
// W - ekdRightMargin, both from row 20 to H - 70.
struct Diagram {
    int ztuLeft;
    int ztuRightMargin;
    int ekdRightMargin;
    std::span<const ColouredText> axisLabels;      // time and carbon axes (PaintDiagram adds both temperature axes)
    std::span<const lk::PlacedText> ekdTexts;      // phase fields and points of the iron-carbon diagram
    std::span<const DiagramLine> ztuLines;         // transformation lines, (u, °C)
    std::span<const lk::PlacedText> regionLabels;  // phase regions of the ZTU diagram
    Corners alloyBox;                              // purple box naming the steel
    std::span<const lk::PlacedText> alloyBoxTexts; // white, on the box
    std::span<const lk::Segment> alloyLines;       // the alloy line and its A(3) and A(1) lines, dashed
    std::span<const lk::PlacedText> alloyLabels;   // " A(3) = ...", " A(1) = ..."
};

// Frames and units of one paint: the units are integer quotients kept as
// single-precision reals (200 °C, one time decade, 0.2 % carbon).
struct Frames {
    int ZX0, ZX1, EX0, EX1, Y0, Y1;
    float DY, ZDX, EDX;

    int TemperatureY(double t) const;     // both frames
    int DecadeX(double u) const;          // ZTU frame; u = log10(t / 0.1 s)
    int CarbonX(double carbon) const;     // iron-carbon frame, % by weight
};
Frames FramesFor(const Diagram& d, int W, int H);

// Draws the static picture on PaintBoxHaupt: graded background, both frames,
// grids, axis labels, the iron-carbon diagram, the ZTU diagram, the alloy box
// and the alloy's critical temperatures.
void PaintDiagram(lk::PaintBox& box, const Diagram& d);

// Where the overlay lies: over the ZTU frame from 800 °C (two temperature
// units below the frame's top) down to the frame's bottom, 20 pixels wider
// than the frame. Its origin is 0.1 s at about 806 °C.
lk::Rect OverlayBounds(const lk::PaintBox& haupt, const Diagram& d);

// ---------------------------------------------------------------- the curves

// One stretch of a curve. It applies while lo < CurveX <= hi.
//   Law:          line to the cooling law's point, then CurveX += step.
//   DrawThenStep: CurveY = f(CurveX), line to it, then CurveX += step.
//   StepThenDraw: CurveX += 1, CurveY = f(CurveX), line to it.
// f(x) = slope * (x - x0) + y0: a constant f is the temperature arrest while
// pearlite forms, a sloped one the further cooling after the transformation.
enum class PhaseKind { Law, DrawThenStep, StepThenDraw };
struct Phase {
    int lo;
    int hi;
    PhaseKind kind;
    int step;
    double slope = 0;
    double x0 = 0;
    double y0 = 0;
    int offset = 0; // Law only: the line is drawn this many rows below the law's value
};
constexpr int kNoLimit = 1 << 30;

// A dot where a curve crosses a line of the diagram: a small circle filled
// black or white, in a box relative to (CurveX, CurveY), drawn when CurveX
// (after the tick's phases) equals `column`.
struct Dot {
    int column;
    bool white;
    int dx1, dy1, dx2, dy2;
};

// A text written at the curve's end, relative to (CurveX, CurveY).
struct EndText {
    int dx;
    int dy;
    const char* text;
};

struct Curve {
    double c;                       // constant of the cooling law
    std::span<const Phase> phases;  // in the order they are tested
    int endBelow;                   // the curve ends when CurveY exceeds this row
    std::span<const EndText> endTexts;
    std::span<const Dot> dots;
};

// The equilibrium curve, drawn with the slowest law, with its box on the ZTU
// diagram and the phase fractions of the lever rule at its end.
struct Equilibrium {
    double c;
    std::span<const Dot> dots;
    std::array<lk::Segment, 2> criticalLines; // A(3) and A(1) extended across the ZTU frame
    Corners box;
    std::span<const lk::PlacedText> boxTexts;  // white, on the box
    std::span<const lk::PlacedText> fractions; // black, below the box, at the curve's end
};

// The curve point that every curve of one window shares (the window's step
// state).
struct CurvePoint {
    int& x;
    float& y;
};

// The six curve commands of a window (equilibrium first, then the five rates
// from slowest to fastest) with their timers. While one curve is traced the
// others' commands are blocked, since they would advance the same point; when
// the trace ends the blocked ones are freed again. The command of a curve that
// has been traced stays disabled until the window is reset.
class CurveCommands {
public:
    CurveCommands(std::array<lk::MenuItem*, 6> items, std::array<lk::Timer*, 6> timers);

    // Timer i on, its item off, the other enabled items blocked.
    void Start(int i);
    // Timer i off (the curve has ended), the blocked items freed.
    void Finish(int i);
    // Every timer off, the blocked items freed (a repaint ends any trace).
    void StopAll();
    // Every timer off, every item enabled (reset and close).
    void EnableAll();

private:
    std::array<lk::MenuItem*, 6> items_;
    std::array<lk::Timer*, 6> timers_;
    std::array<bool, 6> blocked_{};
};

// Starting a curve: the curve point back to the overlay's origin, where the
// line begins.
void StartCurve(lk::PaintBox& overlay, CurvePoint p);

// One tick of a rate curve on the overlay: phases, dots and, at the end, the
// end texts. Returns true when the curve has ended.
bool RateTick(lk::PaintBox& overlay, const Curve& curve, CurvePoint p);

// One tick of the equilibrium curve. The first tick extends the critical
// temperatures across the ZTU diagram and draws the box on PaintBoxHaupt;
// the curve runs on the overlay. Returns true when it has ended (the phase
// fractions are then written).
bool EquilibriumTick(lk::PaintBox& haupt, lk::PaintBox& overlay, const Equilibrium& eq, CurvePoint p);

// ---------------------------------------------------------------- the window

// The menu item and the timer of a curve command (the second and third rates'
// names differ between the windows).
struct CommandNames {
    const char* item;
    const char* caption;
    const char* timer;
};

// What makes one window of the family: the steel's diagram and curves, the
// texts beside them and how the window lays itself out.
struct Steel {
    const char* caption;
    // The window opens maximised and lays itself out by the screen's size.
    bool maximised;
    // A repaint makes every curve command available again; otherwise it only
    // frees the blocked ones, and a curve once traced stays off until
    // "Löschen/Neu".
    bool repaintEnablesAll;
    Diagram diagram;
    Equilibrium equilibrium;
    std::span<const Curve, 5> rates; // slowest first: the commands 1 to 5
    std::span<const char* const> explanation;
    int explanationFontHeight;
    std::span<const char* const> table; // structure and hardness after the five rates
    int tableTop;                       // the table's top when the window is created ...
    int tableBottomMargin;              // ... and, from every paint on, its distance from the window's bottom
};

// A window of the family: the explanation and the result table on the left,
// the diagram on the right, and the six curve commands in the menu bar. It
// has the lesson frame but is no lk::LessonWindow: its "&Ende" sits in the
// "&Datei" menu instead of on the menu bar.
class CoolingWindow : public lk::Form {
public:
    CoolingWindow(const char* className, const Steel& steel, const CommandNames& rate2, const CommandNames& rate3);

    lk::MenuItem Datei1{this, "Datei1", "&Datei"};
    lk::MenuItem Text{&Datei1, "Text", "Text ja/nein"};
    lk::MenuItem TabelleGefgebestandteilejanein1{&Datei1, "TabelleGefgebestandteilejanein1",
                                                 "Tabelle Gefügebestandteile ja/nein"};
    lk::MenuItem Ende1{&Datei1, "Ende1", "&Ende"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem VGleich{this, "VGleich", "&Gleichgewicht"};
    lk::MenuItem V004{this, "V004", "V=0.0&4 °C/s"};
    lk::MenuItem VRate2; // named by the window
    lk::MenuItem VRate3;
    lk::MenuItem V60{this, "V60", "V=60°C/s"};
    lk::MenuItem V600{this, "V600", "V=600°C/s"};
    lk::MenuItem LschenNeu1{this, "LschenNeu1", "Löschen/Neu"};

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::PaintBox PaintBoxLog{this, "PaintBoxLog"}; // the overlay the curves are traced on
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};
    lk::Memo MemoT{this, "MemoT"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};
    lk::Timer TimerGleich{this, "TimerGleich", 50};
    lk::Timer Timer004{this, "Timer004", 50};
    lk::Timer TimerRate2; // named by the window
    lk::Timer TimerRate3;
    lk::Timer Timer60{this, "Timer60", 50};
    lk::Timer Timer600{this, "Timer600", 50};

    // The curve point that all six curves share (overlay pixels).
    struct Steps {
        int CurveX = 0;
        float CurveY = 0;
    };
    Steps Step;

protected:
    // The curve commands by number.
    static constexpr int kGleich = 0, kV004 = 1, kV60 = 4, kV600 = 5;

    virtual void FormCreate();
    virtual void FormPaint();
    // "Löschen/Neu" or closing has made every curve command available again.
    virtual void Cleared() {}
    // Rate curve i (1 to 5) has ended.
    virtual void RateEnded(int) {}

private:
    void FormClose();
    void PaintBoxLogPaint();
    void LschenNeu1Click();
    void StartCurve(int i);
    void EquilibriumStep();
    void RateStep(int i);
    CurvePoint Point() { return {Step.CurveX, Step.CurveY}; }

    const Steel& steel_;
    CurveCommands Curves{{&VGleich, &V004, &VRate2, &VRate3, &V60, &V600},
                         {&TimerGleich, &Timer004, &TimerRate2, &TimerRate3, &Timer60, &Timer600}};
};

// ---------------------------------------------------------------- parts for other designs

// How a rate curve is drawn: its pen and the brush under its texts.
struct CurveLook {
    lk::Color pen;
    int width;
    lk::Color brush;
};

// One tick of a rate curve on the overlay, drawn with the given look: phases
// (a Law phase honours its offset), dots and, at the end, the end texts.
// Returns true when the curve has ended.
bool CurveTick(lk::PaintBox& overlay, const Curve& curve, CurvePoint p, const CurveLook& look);

// The temperature axis left of a frame whose left edge is `left`: the title
// above it and the values every 200 °C from 1200 °C down (rows of a frame
// from row 20 to H - 70 of a 500 pixel high box).
void DrawTemperatureAxis(lk::Canvas& c, int left);

// ZTU diagram lines, (decade position u, °C), as polylines in the frames' pixels.
void DrawZtuLines(lk::Canvas& c, const Frames& f, std::span<const DiagramLine> lines);

// ---------------------------------------------------------------- the 400-pixel frame pair

// Labels of the diagram whose ZTU frame starts at x = 400 and whose
// iron-carbon frame ends 390 pixels before the box's right edge (the 0.70 %
// steel's continuous diagram and both isothermal diagrams).
// The time axis and the carbon axis. The time axis carries the decades 0.1 s to
// 10^5 s under the grid lines (base "10" five pixels left of the line, its
// exponent raised to the right).
inline constexpr ColouredText kAxisLabels400[] = {
    {395, 436, "10", lk::clWhite},
    {411, 430, "-1", lk::clWhite},
    {449, 436, "1", lk::clWhite},
    {503, 436, "10", lk::clWhite},
    {557, 436, "10", lk::clWhite},
    {573, 430, "2", lk::clWhite},
    {611, 436, "10", lk::clWhite},
    {627, 430, "3", lk::clWhite},
    {665, 436, "10", lk::clWhite},
    {681, 430, "4", lk::clWhite},
    {719, 436, "10", lk::clWhite},
    {735, 430, "5", lk::clWhite},
    {662, 455, "Zeit/sec", lk::clWhite},
    {45, 436, "0", lk::clWhite},
    {101, 436, "0.4", lk::clWhite},
    {157, 436, "0.8", lk::clWhite},
    {213, 436, "1.2", lk::clWhite},
    {269, 436, "1.6", lk::clWhite},
    {325, 436, "2.0", lk::clWhite},
    {158, 455, "Kohlenstoffgehalt/Gew.%", lk::clWhite},
};

// Points and phase fields of the iron-carbon diagram.
inline constexpr lk::PlacedText kEkdTexts400[] = {
    {53, 104, "G"},
    {165, 185, "S"},
    {338, 29, "E"},
    {57, 168, "P"},
    {322, 189, "723°C"},
    {291, 36, "1147°C"},
    {150, 90, " Austenit "},
    {260, 110, " Austenit "},
    {260, 124, "+Zementit "},
    {53, 158, " Austenit "},
    {75, 172, "+ Ferrit "},
    {52, 206, " Ferrit "},
    {80, 280, " Perlit "},
    {90, 294, "+ Ferrit "},
    {220, 280, " Perlit "},
    {230, 294, "+ Zementit "},
    {162, 335, "Eutektoid "},
    {162, 348, " Perlit "},
};

// ---------------------------------------------------------------- lines of other frames

// Draws diagram lines given in physical values, each as one polyline with the
// canvas's pen; toPixel maps a DiagramPoint to the frame's pixels.
template <typename ToPixel>
void DrawLines(lk::Canvas& c, std::span<const DiagramLine> lines, ToPixel toPixel)
{
    for (DiagramLine line : lines) {
        std::vector<lk::Point> pts;
        pts.reserve(line.size());
        for (const DiagramPoint& p : line)
            pts.push_back(toPixel(p));
        c.Polyline(pts);
    }
}

} // namespace phases::ztucon
