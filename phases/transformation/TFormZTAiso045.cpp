// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZTAiso045.h"

#include "../diagram.h"

#include "lessonkit/assets.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace phases {

namespace {

// ------------------------------------------------------------ the diagram

constexpr int W = 750, H = 494;
constexpr int kZtaLeft = 400, kZtaRight = W - 22;  // the time frame
constexpr int kEkdLeft = 40, kEkdRight = W - 400;  // the iron-carbon frame
constexpr int kTop = 20, kBottom = H - 100;
constexpr int kUnitY = (kBottom - kTop) / 5;            // 200 °C: 74
constexpr int kDecade = (kZtaRight - kZtaLeft) / 6;     // a factor ten in time: 54
constexpr int kUnitC = (kEkdRight - kEkdLeft) / 11;     // 0.2 % C: 28

constexpr lk::Color clLineBlack = lk::hex(0x0A0000);
constexpr lk::Color clAlloyBox = lk::hex(0x800080);

struct ColouredText {
    int x, y;
    const char* text;
    lk::Color colour;
};

constexpr ColouredText kFrameLabels[] = {
    {395, 7, "Temperatur/°C", lk::clBlack}, {35, 7, "Temperatur/°C", lk::clBlack},
    // time frame
    {367, 18, "1200", lk::clBlack}, {370, 92, "1000", lk::clBlack}, {370, 171, " 800", lk::clBlack},
    {370, 240, " 600", lk::clYellow}, {370, 314, " 400", lk::clWhite},
    // iron-carbon frame
    {7, 18, "1200", lk::clBlack}, {10, 92, "1000", lk::clBlack}, {10, 166, " 800", lk::clBlack},
    {10, 240, " 600", lk::clYellow}, {10, 314, " 400", lk::clWhite},
    // time: 10^-1 to 10^5 s
    {395, 400, "10", lk::clWhite}, {411, 394, "-1", lk::clWhite}, {449, 400, "1", lk::clWhite},
    {503, 400, "10", lk::clWhite}, {557, 400, "10", lk::clWhite}, {611, 400, "10", lk::clWhite},
    {665, 400, "10", lk::clWhite}, {719, 400, "10", lk::clWhite}, {573, 394, "2", lk::clWhite},
    {627, 394, "3", lk::clWhite}, {681, 394, "4", lk::clWhite}, {735, 394, "5", lk::clWhite},
    {662, 419, "Zeit/sec", lk::clWhite},
    // carbon
    {35, 400, "0", lk::clWhite}, {91, 400, "0.4", lk::clWhite}, {147, 400, "0.8", lk::clWhite},
    {203, 400, "1.2", lk::clWhite}, {259, 400, "1.6", lk::clWhite}, {315, 400, "2.0", lk::clWhite},
    {148, 419, "Kohlenstoffgehalt/Gew.%", lk::clWhite},
};

// The steel corner of the metastable iron-carbon diagram in (% C, °C).
struct CT {
    double c, t;
};
constexpr CT kEkdAcm[] = {{2.06, 1146}, {1.8, 1200}};
constexpr CT kEkdGS[] = {{0, 910}, {0.2, 840}, {0.4, 786}, {0.6, 752}, {0.7, 740}, {0.8, 724}};
constexpr CT kEkdSE[] = {{0.8, 722}, {1.0, 800}, {1.2, 870}, {1.4, 942}, {1.6, 1006}, {1.8, 1068}, {2.06, 1146}};
constexpr CT kEkdGPQ[] = {{0, 910}, {0.04, 722}, {0, 500}};
constexpr std::span<const CT> kEkdLines[] = {kEkdAcm, kEkdGS, kEkdSE, kEkdGPQ};
// The eutectoid (723 °C) and eutectic (1147 °C) lines run to the frame's right edge.
constexpr CT kToRightEdge[] = {{0.04, 722}, {2.06, 1146}};

constexpr lk::PlacedText kEkdTexts[] = {
    {43, 113, "G"},           {155, 202, "S"},          {328, 31, "E"},            {47, 183, "P"},
    {312, 205, "723°C"},      {281, 39, "1147°C"},      {140, 61, " Austenit "},   {250, 120, " Austenit "},
    {250, 135, "+Zementit "}, {43, 172, " Austenit "},  {65, 187, "+ Ferrit "},    {42, 224, " Ferrit "},
    {70, 305, " Perlit "},    {80, 320, "+ Ferrit "},   {210, 305, " Perlit "},    {220, 320, "+ Zementit "},
    {152, 327, "Eutektoid "}, {152, 342, " Perlit "},
};

// The lines of the isothermal diagram: a straight start, then a parabola
// y = top - a (x - p)^2 from its first point over the columns first..last,
// and in two of them a straight end.
struct ZtaLine {
    std::span<const lk::Point> start;
    lk::Point parabolaFrom;
    float top, a;
    int p, first, last;
    std::span<const lk::Point> end;
};
constexpr lk::Point kAc1bStart[] = {{400, 167}, {411, 168}, {422, 171}, {432, 172}};
constexpr lk::Point kAc1eStart[] = {{400, 154}, {411, 154}, {432, 159}};
constexpr lk::Point kAc3Start[] = {{400, 128}, {422, 128}, {432, 130}, {443, 133}, {454, 136}};
constexpr lk::Point kAc3End[] = {{687, 178}, {719, 178}};
constexpr lk::Point kHomogeneousEnd[] = {{687, 173}, {719, 175}};
constexpr ZtaLine kAc1b{kAc1bStart, {430, 173}, 202, 0.00042f, 690, 430, 723, {}};
constexpr ZtaLine kAc1e{kAc1eStart, {430, 158}, 188, 0.00045f, 690, 430, 723, {}};
constexpr ZtaLine kAc3{kAc3Start, {455, 135}, 181, 0.00045f, 775, 455, 685, kAc3End};
constexpr ZtaLine kHomogeneous{{}, {455, 56}, 175, 0.0018f, 715, 455, 685, kHomogeneousEnd};

constexpr lk::PlacedText kAlloyBoxTexts[] = {{188, 246, " Stahl mit 0.45% C "}, {186, 261, "  Gleichgewicht "}};
// The alloy at 0.45 % C from A(3) down, and its critical temperatures.
constexpr lk::Segment kAlloyLines[] = {{103, 179, 103, 394}, {103, 179, 350, 179}, {103, 201, 350, 201}};
constexpr lk::PlacedText kAlloyLabels[] = {{220, 172, " A(3) = 780°C "}, {220, 205, " A(1) = 723°C "}};

constexpr lk::PlacedText kRegionLabels[] = {
    {438, 194, " Perlit + Ferrit"}, {672, 188, " A + F + K"}, {518, 159, " A + F "},
    {428, 46, " Austenit "},        {408, 68, " inhomogen "}, {508, 68, " homogen "},
};
constexpr lk::PlacedText kLineLabels[] = {{358, 142, " A(c1e) "}, {358, 157, " A(c1b) "}, {358, 120, " A(c3) "}};

// ------------------------------------------------------------ the isotherms

// The overlay, from the time frame's top down to its bottom row 159, which
// stands for about 781 °C; its columns are the frame's time decades.
const int kOverlayHeight = (kBottom - kTop) - lk::Round(2.9 * kUnitY);
constexpr int kOverlayWidth = kZtaRight - kZtaLeft + 30;

struct IsoDot {
    int column;
    lk::Color fill;
    int dx1, dy1, dx2, dy2;
};
constexpr IsoDot kDots800[] = {
    {21, lk::clBlue, -3, -3, 3, 3}, {102, lk::clWhite, -9, -3, -3, 3}, {231, lk::clBlue, -3, -3, 3, 3}};
constexpr IsoDot kDots850[] = {{6, lk::clWhite, -9, -3, -3, 3}, {126, lk::clBlue, -3, -3, 3, 3}};
constexpr IsoDot kDots900[] = {{45, lk::clBlue, -3, -3, 3, 3}};

// One isotherm: its row (temperature units above the overlay's reference row
// 374), pen width, the column below which it is drawn and the one at which it
// ends, its dots and its label at the end.
struct Isotherm {
    double units;
    int penWidth;
    int limit, end;
    std::span<const IsoDot> dots;
    const char* label;
    int labelDx, labelDy;
};
constexpr Isotherm kIsotherms[] = {
    {3.0, 4, 300, 290, kDots800, " T = 800°C ", 5, -10},
    {3.25, 3, 270, 270, kDots850, " T = 850°C ", 10, -10},
    {3.5, 3, 260, 260, kDots900, " T = 900°C ", 10, -8},
};

// The micrographs along the 800 °C isotherm, drawn when the line has reached
// the column (one tick after that column's dot), with the structure named.
struct Micrograph {
    int column;
    lk::Point at;
    std::span<const lk::PlacedText> texts;
};
constexpr lk::PlacedText kBelowAc1b[] = {
    {454, 372, "   Aufheizgeschwindigkeit = 130 °C/sec   "},
    {405, 325, "   < A(c1b)       "},
    {405, 340, " Ferrit + Perlit "},
};
constexpr lk::PlacedText kBelowAc1e[] = {
    {490, 325, " > A(c1b) und < A(c1e) "}, {490, 340, " Ferrit + Austenit +   "}, {490, 355, " Resteisenkarbid      "}};
constexpr lk::PlacedText kBelowAc3[] = {{625, 325, " > A(c1e) und < A(c3) "},
                                        {625, 340, "     Austenit +              "},
                                        {625, 355, "       Ferrit                   "}};
constexpr lk::PlacedText kAboveAc3[] = {{570, 110, "> A(c3)"}, {610, 110, " Austenit  "}};
constexpr Micrograph kMicrographs[] = {
    {0, {395, 220}, kBelowAc1b},
    {21, {508, 220}, kBelowAc1e},
    {102, {620, 220}, kBelowAc3},
    {231, {570, 5}, kAboveAc3},
};

const std::vector<std::string> kExplanation = {
    " Beim isothermen Zeit-Temperatur-Austenitisierungs-",
    " Schaubild wird der Stahl mit einer definierten",
    " Geschwindigkeit schnell auf eine bestimmte Temperatur",
    " erwärmt. Beginn und Ende der Austenitbildung werden",
    " dann unter isothermen Bedingungen (bei konstanter",
    " Temperatur) verfolgt.",
    " Die Grafik zeigt dies schematisch für mehrere",
    " Isothermen eines unlegierten Stahls mit 0,45 % C",
    " (nach: Atlas zur Wärmebehandlung der Stähle).",
    " ",
    " Auf der 800 °C-Isotherme beginnt die Austenitbildung",
    " zum Beispiel nach 0,3 s. Nach einer Haltezeit von 9 s",
    " sind die Karbide aufgelöst; nach etwa 1600 s hat sich",
    " der Ferrit vollständig in Austenit umgewandelt.",
    " Erst nach etwa 10500 s ist der Kohlenstoff im Austenit",
    " gleichmäßig verteilt: der Austenit ist dann homogen.",
    " ",
};

template <typename T>
std::vector<lk::Point> EkdPoints(std::span<const T> line)
{
    std::vector<lk::Point> pts;
    for (const auto& p : line)
        pts.push_back({ZtaIsoCarbonX(p.c), ZtaIsoY(p.t)});
    return pts;
}

void DrawZtaLine(lk::Canvas& c, const ZtaLine& l)
{
    if (!l.start.empty())
        c.Polyline(l.start);
    c.MoveTo(l.parabolaFrom.x, l.parabolaFrom.y);
    for (int k = l.first; k <= l.last; ++k)
        c.LineTo(k, ZtaIsoParabolaY(l.top, l.a, l.p, k));
    if (!l.end.empty())
        c.Polyline(l.end);
}

} // namespace

int ZtaIsoY(double celsius) { return lk::Round(kBottom - (celsius - 200) * kUnitY / 200.0); }
int ZtaIsoCarbonX(double carbon) { return lk::Round(kEkdLeft + carbon / 0.2 * kUnitC); }
int ZtaIsoParabolaY(float top, float a, int p, int x)
{
    const float d = static_cast<float>(x - p);
    return lk::Round(top - a * d * d);
}

TFormZTAiso045::TFormZTAiso045()
    : LessonWindow("TFormZTAiso045", Lesson("Isothermes Zeit-Temperatur-Austenitisierungs-Schaubild für einen "
                                            "unlegierten Stahl mit C =  0.45 % (schematisch) "))
{
    lk::LoadImageList(ImageListGef, "phases", "TFormZTAiso045.ImageListGef", 4);

    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxLog.OnPaint = [this] { PaintBoxLogPaint(); };
    Textjanein1.OnClick = [this] { TextjaneinClick(); };
    Aufheizungskurven.OnClick = [this] { AufheizungskurvenClick(); };
    Neu.OnClick = [this] { NeuClick(); };
    Timer800.OnTimer = [this] { IsothermTick(0); };
    Timer850.OnTimer = [this] { IsothermTick(1); };
    Timer900.OnTimer = [this] { IsothermTick(2); };
}

void TFormZTAiso045::FormCreate()
{
    MemoErlaeuterung.SetBounds(0, 0, 330, 320);
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont(lk::Font{"Helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetScrollBars(lk::ssHorizontal);
    MemoErlaeuterung.SetTabStop(false);
    MemoErlaeuterung.SetLines(kExplanation);
}

// Every repaint wipes the isotherms: the timers stop and a new start is offered.
void TFormZTAiso045::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxHaupt.SetBounds(Width() - 770, 40, W, H);
    PaintBoxLogPaint();
    Aufheizungskurven.SetEnabled(true);
    StopTimers();
}

void TFormZTAiso045::FormClose()
{
    Textjanein1.SetEnabled(true);
    Aufheizungskurven.SetEnabled(true);
    StopTimers();
}

void TFormZTAiso045::StopTimers()
{
    for (lk::Timer* t : {&Timer800, &Timer850, &Timer900})
        t->SetEnabled(false);
}

void TFormZTAiso045::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;

    // Background, and the two gold frames: the time frame right, the
    // iron-carbon frame left.
    DrawTimeTemperatureBackground(c, W, H);
    DrawGoldFrame(c, kZtaLeft, kTop, kZtaRight, kBottom);
    DrawGoldFrame(c, kEkdLeft, kTop, kEkdRight, kBottom);

    // Dotted grids: every 200 °C in both frames, every decade of time and
    // every 0.2 % carbon.
    c.Brush.Style = lk::bsClear;
    c.Pen = {clNearBlack, 1};
    c.Pen.Style = lk::psDot;
    for (int k = 1; k <= 4; ++k) {
        lk::Line(c, kZtaLeft, kBottom - kUnitY * k, kZtaRight, kBottom - kUnitY * k);
        lk::Line(c, kEkdLeft, kBottom - kUnitY * k, kEkdRight, kBottom - kUnitY * k);
    }
    for (int k = 0; k <= 5; ++k)
        lk::Line(c, kZtaLeft + kDecade * k, kTop, kZtaLeft + kDecade * k, kBottom);
    for (int k = 1; k <= 10; ++k)
        lk::Line(c, kEkdLeft + kUnitC * k, kTop, kEkdLeft + kUnitC * k, kBottom);

    for (const ColouredText& t : kFrameLabels) {
        c.Font.Color = t.colour;
        c.TextOut(t.x, t.y, t.text);
    }

    // The iron-carbon diagram: the eutectoid vertical thin, the rest thick.
    c.Pen = {clNearBlack, 1};
    lk::Line(c, ZtaIsoCarbonX(0.8), ZtaIsoY(722), ZtaIsoCarbonX(0.8), ZtaIsoY(200));
    c.Pen.Width = 2;
    for (const CT& p : kToRightEdge)
        lk::Line(c, ZtaIsoCarbonX(p.c), ZtaIsoY(p.t), kEkdRight, ZtaIsoY(p.t));
    for (std::span<const CT> line : kEkdLines)
        c.Polyline(EkdPoints(line));
    c.Font.Color = clNearBlack;
    lk::Texts(c, kEkdTexts);

    // The isothermal diagram.
    c.Pen = {clLineBlack, 2};
    for (const ZtaLine* l : {&kAc1b, &kAc1e, &kAc3})
        DrawZtaLine(c, *l);
    c.Pen = {lk::clGray, 1};
    DrawZtaLine(c, kHomogeneous);

    // The box naming the steel.
    c.Pen = {lk::clBlack, 1};
    c.Brush = {clAlloyBox};
    c.Rectangle(174, 231, 314, 290);
    c.Brush.Style = lk::bsClear;
    c.Font.Color = lk::clWhite;
    lk::Texts(c, kAlloyBoxTexts);

    // The alloy and its critical temperatures, dashed.
    c.Pen.Style = lk::psDash;
    lk::Lines(c, kAlloyLines);
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kAlloyLabels);
    c.Pen.Style = lk::psSolid;

    lk::Texts(c, kRegionLabels);
    c.Font.Color = lk::clWhite;
    lk::Texts(c, kLineLabels);
}

// The overlay lies over the time frame from about 781 °C up to the top.
void TFormZTAiso045::PaintBoxLogPaint()
{
    PaintBoxLog.SetBounds(PaintBoxHaupt.Left() + kZtaLeft, PaintBoxHaupt.Top() + kTop, kOverlayWidth, kOverlayHeight);
}

void TFormZTAiso045::TextjaneinClick() { MemoErlaeuterung.SetVisible(!MemoErlaeuterung.Visible()); }

void TFormZTAiso045::AufheizungskurvenClick()
{
    Timer800.SetEnabled(true);
    Aufheizungskurven.SetEnabled(false);
    Textjanein1.SetEnabled(false);
    Neu.SetEnabled(false);
    Step.CurveX = 0;
    Step.CurveY = static_cast<float>(kOverlayHeight);
    PaintBoxLog.Canvas.MoveTo(0, kOverlayHeight);
}

void TFormZTAiso045::NeuClick()
{
    Textjanein1.SetEnabled(true);
    Aufheizungskurven.SetEnabled(true);
    StopTimers();
    Repaint();
}

// One tick of isotherm i: at 800 °C first the micrograph of the column
// reached; then the line grows three columns at the isotherm's row (its first
// segment rises from the overlay's bottom: the quick heating), a dot marks
// where it crosses a line of the diagram, and at its end the label follows
// and the next isotherm starts from the bottom again.
void TFormZTAiso045::IsothermTick(int i)
{
    const Isotherm& iso = kIsotherms[i];
    lk::Canvas& o = PaintBoxLog.Canvas;
    lk::Timer* timers[] = {&Timer800, &Timer850, &Timer900};

    if (i == 0) {
        lk::Canvas& h = PaintBoxHaupt.Canvas;
        for (const Micrograph& m : kMicrographs) {
            if (m.column != Step.CurveX)
                continue;
            if (m.column == 0)
                Step.FrameIndex = 0;
            h.Font.Color = lk::clBlack;
            h.Brush.Style = lk::bsClear;
            ImageListGef.Draw(h, m.at.x, m.at.y, Step.FrameIndex);
            ++Step.FrameIndex;
            lk::Texts(h, m.texts);
        }
    }

    Step.CurveY = static_cast<float>((kBottom - kTop) - lk::Round(iso.units * kUnitY));
    const int y = lk::Round(Step.CurveY);
    o.Pen = {lk::clRed, iso.penWidth};
    if (Step.CurveX < iso.limit) {
        o.LineTo(Step.CurveX, y);
        Step.CurveX += 3;
    }

    for (const IsoDot& d : iso.dots) {
        if (d.column != Step.CurveX)
            continue;
        o.Pen = {lk::clBlue, 3};
        o.Brush = {d.fill};
        o.Ellipse(Step.CurveX + d.dx1, y + d.dy1, Step.CurveX + d.dx2, y + d.dy2);
    }

    if (Step.CurveX >= iso.end) {
        o.Font.Height = 12;
        o.Font.Color = lk::clBlack;
        o.Brush.Style = lk::bsClear;
        o.TextOut(Step.CurveX + iso.labelDx, y + iso.labelDy, iso.label);
        Step.CurveX = 0;
        Step.CurveY = static_cast<float>(kOverlayHeight);
        o.MoveTo(0, kOverlayHeight);
        timers[i]->SetEnabled(false);
        if (i + 1 < 3) {
            timers[i + 1]->SetEnabled(true);
        } else {
            // All three isotherms are drawn: the text and a new page are
            // offered; a new start needs a new page.
            Neu.SetEnabled(true);
            Textjanein1.SetEnabled(true);
        }
    }
}

} // namespace phases
