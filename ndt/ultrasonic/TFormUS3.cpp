// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormUS3.h"

#include "pulseecho.h"

#include <array>

namespace ndt {

namespace {

constexpr lk::Color clPlate = lk::clGray;  // the plate and the screen
constexpr lk::Color clFlaw = lk::clSilver;
constexpr lk::Color clTrace = lk::clLime;

// A hidden flaw of the plate (design units): its outline, the window in which
// the probe detects it (open intervals: a pointer on the border is outside),
// and its echo on the screen, a peak from echoX to echoX + 4 rising to peakY.
// The deeper the flaw, the later (further right) its echo.
struct Flaw {
    std::array<lk::Point, 8> outline;
    int left, right, top, bottom;
    int echoX, peakY;
};

constexpr Flaw kFlaws[] = {
    {{{{120, 122}, {121, 127}, {120, 125}, {130, 127}, {130, 127}, {134, 127}, {138, 127}, {125, 121}}},
     120, 140, 120, 135, 555, 280},
    {{{{320, 122}, {321, 127}, {320, 125}, {330, 127}, {330, 127}, {334, 127}, {338, 127}, {325, 121}}},
     320, 340, 120, 135, 605, 280},
    {{{{100, 200}, {101, 210}, {100, 210}, {110, 210}, {110, 210}, {111, 210}, {113, 205}, {105, 201}}},
     100, 120, 200, 215, 505, 280},
    {{{{200, 202}, {201, 207}, {200, 206}, {210, 210}, {210, 210}, {211, 210}, {216, 207}, {205, 202}}},
     200, 220, 200, 215, 575, 280},
    {{{{310, 200}, {311, 210}, {330, 210}, {330, 210}, {330, 210}, {331, 210}, {333, 205}, {315, 201}}},
     300, 340, 200, 215, 525, 270},
    {{{{150, 300}, {151, 310}, {150, 310}, {160, 310}, {160, 310}, {161, 310}, {163, 305}, {155, 301}}},
     150, 170, 300, 315, 475, 280},
    {{{{270, 307}, {271, 310}, {270, 310}, {280, 310}, {280, 310}, {281, 310}, {283, 305}, {275, 304}}},
     270, 290, 300, 315, 495, 280},
};

// The screen's trace without flaw echoes: base line, transmitted pulse at 449
// and back-wall echo at 642.
constexpr lk::Point kTrace[] = {
    {435, 300}, {447, 300}, {449, 165}, {451, 300}, {640, 300}, {642, 165}, {644, 300}, {670, 300},
};

// The oscilloscope screen, beside the plate.
constexpr lk::Point kScreenCorner{426, 70};

bool PointerOnFlaw(const lk::Form& f, const Flaw& flaw, int x, int y)
{
    return f.sx(flaw.left) < x && x < f.sx(flaw.right) && f.sy(flaw.top) < y && y < f.sy(flaw.bottom);
}

} // namespace

TFormUS3::TFormUS3() : LessonWindow("TFormUS3", Lesson("Abfahren eines Werkstückes mit einem Ultraschallprüfkopf"))
{
    PaintBoxProbe.OnPaint = [this] { PaintBoxProbePaint(); };
    PaintBoxHaupt.OnMouseMove = [this](int x, int y) { PaintBoxHauptMouseMove(x, y); };
    Start1.OnClick = [this] { Start1Click(); };
    Beenden1.OnClick = [this] { Beenden1Click(); };
}

void TFormUS3::FormCreate()
{
    PaintBoxProbe.SetFont(lk::Font{"MS Sans Serif", 24, false, lk::clBlack});
    PaintBoxProbe.SetBounds(sx(20), sy(10), sx(750), sy(502));
    PaintBoxHaupt.SetBounds(sx(20), sy(10), sx(750), sy(502));
    // The probe waits at the boxes' top-left corner.
    Shape1.SetBrushColor(lk::clWhite);
    Shape1.SetPenColor(lk::clBlack);
    Shape1.SetBounds(sx(20), sy(10), 25, 25);
    Shape1.SetVisible(true);
}

void TFormUS3::PaintBoxProbePaint()
{
    lk::Canvas& c = PaintBoxProbe.Canvas;

    // White sheet over the whole box, and the plate on it.
    c.Pen = {lk::clBlack, 3};
    c.Brush = {lk::clWhite};
    c.Rectangle(0, 0, PaintBoxProbe.Width(), PaintBoxProbe.Height());
    c.Brush.Color = clPlate;
    c.Rectangle(sx(30), sy(50), sx(400), sy(400));

    c.Font.Color = lk::clBlack;
    c.Font.Height = sy(24);
    c.TextOut(sx(10), sy(10), "Abfahren eines Werkstückes mit einem Ultraschallprüfkopf");
    c.TextOut(sx(60), sy(410), "Fehlerbehaftetes Werkstück");
    c.TextOut(sx(460), sy(330), " Oszillographenschirm ");

    // The oscilloscope screen with its wide bezel and grid, in the plate's grey.
    pulseecho::DrawOscilloscope(*this, c, kScreenCorner);

    // The flaws inside the plate.
    c.Brush.Color = clFlaw;
    for (const Flaw& flaw : kFlaws)
        c.Polygon(lk::Scaled(flaw.outline, lk::ScalingOf(*this)));
}

// The probe follows the pointer over the plate; the screen shows the echoes
// of the place it stands on.
void TFormUS3::PaintBoxHauptMouseMove(int x, int y)
{
    if (!Step.ScanOn || !(sx(30) < x && x < sx(400) && sy(50) < y && y < sy(400)))
        return;

    // The pointer is measured in the box but the shape is placed in the
    // window, half its width right of it; the box's own offset is not added,
    // so the probe stands near the pointer rather than centred on it.
    Shape1.SetVisible(true);
    Shape1.SetBounds(x + Shape1.Width() / 2, y, Shape1.Width(), Shape1.Height());

    lk::Canvas& c = PaintBoxProbe.Canvas;
    c.Font.Height = sx(12);
    c.TextOut(sx(440), sy(120), " Eingangssignal ");
    c.TextOut(sx(580), sy(120), " Rückwandecho ");
    c.Font.Height = sx(24);
    c.TextOut(sx(460), sy(360), " Fehler unterschiedlicher ");
    c.TextOut(sx(460), sy(390), " Tiefenlage ");
    c.TextOut(sx(460), sy(420), " werden angezeigt ");

    // Transmitted pulse and the full back-wall echo.
    c.Pen.Color = clTrace;
    c.Pen.Width = 3;
    c.Polyline(lk::Scaled(kTrace, lk::ScalingOf(*this)));

    // The echo of the flaw under the probe; all others in the screen colour,
    // which wipes an echo left by an earlier position.
    bool onFlaw = false;
    for (const Flaw& flaw : kFlaws) {
        const bool hit = PointerOnFlaw(*this, flaw, x, y);
        onFlaw = onFlaw || hit;
        c.Pen.Color = hit ? clTrace : clPlate;
        c.Polyline({{sx(flaw.echoX), sy(297)}, {sx(flaw.echoX + 2), sy(flaw.peakY)}, {sx(flaw.echoX + 4), sy(297)}});
    }

    // Over a flaw the back-wall echo shows lower: its tip is wiped.
    c.Pen.Color = onFlaw ? clPlate : clTrace;
    lk::Line(c, sx(642), sy(165), sx(642), sy(185));

    c.Pen.Color = lk::clBlack;
}

void TFormUS3::Start1Click()
{
    Shape1.SetVisible(true);
    Step.ScanOn = true;
}

void TFormUS3::Beenden1Click()
{
    Shape1.SetVisible(false);
    Step.ScanOn = false;
    Repaint(); // the echoes vanish
}

} // namespace ndt
