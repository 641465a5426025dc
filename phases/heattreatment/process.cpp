// SPDX-License-Identifier: GPL-3.0-or-later
#include "process.h"

#include <cmath>
#include <string>
#include <vector>

namespace phases::process {

namespace {

constexpr lk::Color clLabelBlack = lk::hex(0x020000);
constexpr lk::Color clProcess = lk::clRed;
constexpr lk::Color clBrushPurple = lk::clPurple;

// ---------------------------------------------------------------- the scene of hardening and normalising

// Process frame left, ZTU frame right, both from row 20 to 300 on the
// 770 x 500 box. One temperature unit (200 °C) is 46 rows, one time decade 53
// columns; the process frame's columns (42 pixels) have no time scale.
constexpr int kPX0 = 40, kPX1 = 420, kZX0 = 440, kZX1 = 760, kY0 = 20, kY1 = 300;
constexpr float kDY = 46, kZDX = 53, kPDX = 42;

int TemperatureY(double t) { return lk::Round(kY1 - (t / 200) * kDY); }
int DecadeX(double u) { return lk::Round(kZX0 + u * kZDX); }

constexpr lk::PlacedText kTimeAxis[] = {
    {435, 306, "10"}, {451, 300, "-1"}, {488, 306, "1"},  {541, 306, "10"}, {594, 306, "10"},
    {610, 300, "2"},  {647, 306, "10"}, {663, 300, "3"},  {700, 306, "10"}, {716, 300, "4"},
    {746, 306, "10"}, {761, 300, "5"},  {692, 325, "Zeit/sec"}, {357, 310, "Zeit "},
};

// The continuous ZTU diagram of the 0.45 % steel on this scale, (decade, °C).
constexpr ztucon::DiagramPoint kLine1[] = {{0, 340}, {1.47, 340}, {2.47, 276}};
constexpr ztucon::DiagramPoint kLine2[] = {{2.65, 140}, {2.0, 600}, {2.02, 610}, {2.1, 620},
                                           {2.2, 630},  {3, 646},   {4, 664},    {5, 678}};
constexpr ztucon::DiagramPoint kLine3[] = {{1.29, 520}, {1.37, 564}, {1.4, 578},  {1.5, 600}, {1.7, 620},
                                           {1.85, 636}, {2.0, 644},  {2.02, 648}, {2.1, 650}, {2.2, 652},
                                           {3, 670},    {4, 686},    {5, 700}};
constexpr ztucon::DiagramPoint kLine4[] = {{5, 748},    {4, 734},    {3, 716},    {2, 696},
                                           {1.8, 688},  {1.6, 680},  {1.4, 666},  {1.22, 640},
                                           {1.17, 628}, {1.16, 596}, {1.36, 470}};
constexpr ztucon::DiagramPoint kLine5[] = {{1.47, 340}, {1.32, 400}, {1.28, 420}, {1.32, 460}, {2.0, 600}};
constexpr ztucon::DiagramLine kZtuLines[] = {kLine1, kLine2, kLine3, kLine4, kLine5};

constexpr lk::PlacedText kRegionLabels[] = {
    {616, 93, "Austenit"}, {566, 136, "Ferrit"}, {511, 167, "Perlit"}, {524, 194, "Bainit"}, {461, 240, "Martensit"},
};

constexpr lk::Segment kTitleBox{460, 20, 670, 60};
constexpr lk::PlacedText kTitle[] = {
    {457, 24, "  Schematisches ZTU-Schaubild  "}, {457, 38, "  unlegierter Stahl mit C = 0.45%  "}};

// ---------------------------------------------------------------- the process course

// Heating runs from the frame's corner (0 °C) up to the hold row at about
// 822 °C; each tick redraws the ramp from its start, one column longer.
constexpr lk::Point kProcessStart{40, 300};
const int kHoldRow = lk::Round(kY1 - 4.1 * kDY);                  // 111
const int kHeatEnd = lk::Round(kPX0 + 2.4 * kPDX);                // 141
const int kHoldEnd = lk::Round(kPX0 + 35 + 4 * kPDX);             // 243
const int kCoolStart = lk::Round(kPX0 + 4 * kPDX);                // 208
const int kQuenchEnd = lk::Round(kPX0 + 4.2 * kPDX);              // 216
const int kQuenchDone = lk::Round(kPX0 + 4.16 * kPDX);            // 215
const int kAirEnd = lk::Round(kPX0 + 4 * kPDX + 82);              // 290
constexpr lk::Point kMartensitePicture{290, 170};

void Heat(lk::Canvas& c, Steps& s)
{
    if (!(s.CurveY > kHoldRow && s.CurveX <= kHeatEnd))
        return;
    c.MoveTo(kProcessStart.x, kProcessStart.y);
    s.CurveX += 1;
    c.LineTo(s.CurveX, lk::Round(s.CurveY));
    s.CurveY = static_cast<float>(430 - 3.36 * s.CurveX);
}

// Holding at the austenitising temperature, under the box that says so.
constexpr std::array<lk::PlacedText, 3> kHoldTexts{{
    {44, 47, " Austenitisiertemperatur "},
    {44, 63, " isothermes \"Halten\" "},
    {44, 79, " T = const. > A[c3] im Gleichgewicht "},
}};

void Hold(lk::Canvas& c, const lk::Segment& box, Steps& s)
{
    if (!(s.CurveY <= kHoldRow && s.CurveX <= kHoldEnd))
        return;
    DrawLabelBox(c, {box, kHoldTexts});
    c.MoveTo(s.CurveX, kHoldRow);
    s.CurveX += 1;
    s.CurveY = static_cast<float>(kHoldRow);
    c.LineTo(s.CurveX, kHoldRow);
}

// From the hold down: 30 rows a tick in water, 2 rows a tick in air.
bool CoolDown(lk::Canvas& c, int until, float perTick, Steps& s)
{
    if (!(kCoolStart < s.CurveX && s.CurveX <= until))
        return false;
    s.CurveX += 1;
    s.CurveY = static_cast<float>(lk::Round(s.CurveY + perTick));
    c.LineTo(s.CurveX, lk::Round(s.CurveY));
    return true;
}

// ---------------------------------------------------------------- the ZTU curves

// Water: a parabola, then straight down through the martensite start; the
// dot where it crosses the bainite nose.
constexpr int kQuenchParabolaEnd = 67, kQuenchLineEnd = 100, kQuenchDot = 72;
constexpr float kQuenchBottom = 202 - 20;
constexpr lk::Point kQuenchPicture{600, 170};
// Air: the cooling law two rows lower, the arrest while ferrite and pearlite
// form, then the further cooling; dots at the start of ferrite, of pearlite
// and at the end of the transformation.
constexpr double kAirLaw = 0.76;
constexpr int kAirLawEnd = 145, kArrestEnd = 155, kAirLineEnd = 270, kArrestRow = 36;
constexpr ztucon::Dot kAirDots[] = {
    {149, false, -12, -12, -6, -6}, {159, false, -14, -3, -8, 3}, {165, true, -10, -16, -4, -10}};
constexpr float kAirBottom = 202 - 50;
constexpr lk::Point kAirPicture{650, 160};

void Dot(lk::Canvas& c, const ztucon::Dot& d, const Steps& s)
{
    c.Pen = {lk::clBlue, 1};
    c.Brush = {d.white ? lk::clWhite : lk::clBlack};
    c.Ellipse(s.CurveX + d.dx1, lk::Round(s.CurveY + d.dy1), s.CurveX + d.dx2, lk::Round(s.CurveY + d.dy2));
}

bool QuenchTick(lk::Canvas& o, lk::Canvas& haupt, const lk::ImageList& pictures, Steps& s)
{
    s.CurveY = static_cast<float>(0.025 * s.CurveX * s.CurveX);
    if (s.CurveX <= kQuenchParabolaEnd) {
        o.LineTo(s.CurveX, lk::Round(s.CurveY));
        s.CurveX += 3;
    }
    if (kQuenchParabolaEnd < s.CurveX && s.CurveX <= kQuenchLineEnd) {
        s.CurveY = static_cast<float>(2.3 * (s.CurveX - 93) + 170);
        o.LineTo(s.CurveX, lk::Round(s.CurveY));
        s.CurveX += 3;
    }
    if (s.CurveX == kQuenchDot)
        Dot(o, {kQuenchDot, false, -7, -5, -1, 1}, s);
    if (!(s.CurveY > kQuenchBottom))
        return false;
    o.Font.Height = 12;
    s.FrameIndex = 12; // martensite
    NextPicture(haupt, pictures, kQuenchPicture, s);
    o.TextOut(s.CurveX, lk::Round(s.CurveY - 20), " Martensit / evtl. mit Restaustenit ");
    return true;
}

bool AirTick(lk::Canvas& o, lk::Canvas& haupt, const lk::ImageList& pictures, Steps& s)
{
    s.CurveY = ztucon::CoolingLaw(kAirLaw, s.CurveX);
    if (s.CurveX <= kAirLawEnd) {
        o.LineTo(s.CurveX, lk::Round(s.CurveY + 2));
        s.CurveX += 3;
    }
    if (kAirLawEnd < s.CurveX && s.CurveX <= kArrestEnd) {
        s.CurveY = kArrestRow;
        o.LineTo(s.CurveX, kArrestRow);
        s.CurveX += 2;
    }
    if (kArrestEnd < s.CurveX && s.CurveX <= kAirLineEnd) {
        s.CurveY = static_cast<float>(3 * s.CurveX - 435);
        o.LineTo(s.CurveX, lk::Round(s.CurveY));
        s.CurveX += 2;
    }
    for (const ztucon::Dot& d : kAirDots)
        if (d.column == s.CurveX)
            Dot(o, d, s);
    if (!(s.CurveY > kAirBottom))
        return false;
    o.Font.Height = 12;
    s.FrameIndex = 19; // fine ferrite and pearlite
    NextPicture(haupt, pictures, kAirPicture, s);
    o.TextOut(s.CurveX - 50, lk::Round(s.CurveY + 7), " ferritsch/perlitisches Gefüge ");
    return true;
}

// The micrographs while the steel is heated and held: the initial ferrite and
// pearlite, austenite growing from the pearlite, homogeneous austenite.
constexpr lk::Point kHeatingPictures{290, 30};
constexpr PictureEvent kHeatingEvents[] = {
    {41, 0, {90, 180}, "Ferrit+Perlit", {90, 284}},
    {89, 0, kHeatingPictures},
    {97, kKeep, kHeatingPictures},
    {109, kKeep, kHeatingPictures},
    {119, kKeep, kHeatingPictures},
    {129, kKeep, kHeatingPictures},
    {139, kKeep, kHeatingPictures},
    {149, kKeep, kHeatingPictures},
    {157, kKeep, kHeatingPictures},
    {165, kKeep, kHeatingPictures},
    {173, kKeep, kHeatingPictures},
    {181, kKeep, kHeatingPictures},
    {189, 11, kHeatingPictures, "Homogener Austenit", {290, 135}},
};

void HeatingEvents(lk::Canvas& c, const lk::ImageList& pictures, const Treatment& t, Steps& s)
{
    PictureEvents(c, pictures, kHeatingEvents, s);
    PictureEvents(c, pictures, t.coolingEvents, s);
}

} // namespace

// ---------------------------------------------------------------- shared pieces

void DrawLabelBox(lk::Canvas& c, const LabelBox& box)
{
    c.Brush = {lk::clRed};
    c.Rectangle(box.corners.x1, box.corners.y1, box.corners.x2, box.corners.y2);
    c.Font.Color = lk::clWhite;
    lk::Texts(c, box.texts);
}

void NextPicture(lk::Canvas& c, const lk::ImageList& pictures, lk::Point at, Steps& s)
{
    pictures.Draw(c, at.x, at.y, s.FrameIndex);
    s.FrameIndex += 1;
}

void PictureEvents(lk::Canvas& c, const lk::ImageList& pictures, std::span<const PictureEvent> events, Steps& s)
{
    for (const PictureEvent& e : events) {
        if (e.column != s.CurveX)
            continue;
        if (e.box)
            DrawLabelBox(c, *e.box);
        if (e.picture != kNoPicture) {
            if (e.picture != kKeep)
                s.FrameIndex = e.picture;
            NextPicture(c, pictures, e.at, s);
        }
        if (e.caption) {
            c.Font.Color = e.captionColour;
            c.TextOut(e.captionAt.x, e.captionAt.y, e.caption);
        }
    }
}

void GradedBackground(lk::Canvas& c, int width, int rowStep)
{
    for (int i = 0; i <= 100; ++i) {
        c.Pen = {lk::rgb(255, 255 - 2 * i, 0), 4};
        lk::Line(c, 4, rowStep * i, width, rowStep * i);
    }
}

void TimeArrow(lk::Canvas& c, int x1, int x2, int y)
{
    c.Pen = {lk::clWhite, 1};
    lk::Line(c, x1, y, x2, y);
    lk::Line(c, x2, y, x2 - 10, y - 5);
    lk::Line(c, x2, y, x2 - 10, y + 5);
}

void TemperatureLabels(lk::Canvas& c, int left)
{
    static constexpr const char* kValues[] = {"1200", "1000", " 800", " 600", " 400", " 200"};
    for (int k = 0; k < 6; ++k) {
        c.Font.Color = k < 2 ? lk::clBlack : lk::clWhite;
        c.TextOut(left, 18 + 46 * k, kValues[k]);
    }
}

// ---------------------------------------------------------------- the window

ProcessWindow::ProcessWindow(const char* className, const char* caption, const Layout& layout,
                             std::span<const lk::PlacedText> definition, std::span<const char* const> explanation,
                             const char* pictureList, int pictureCount)
    : LessonWindow(className, Lesson(caption)),
      layout_(layout),
      definition_(definition),
      explanation_(explanation),
      pictureList_(pictureList),
      pictureCount_(pictureCount)
{
    PaintBoxDef.OnPaint = [this] { PaintBoxDefPaint(); };
}

void ProcessWindow::FormCreate()
{
    lk::LoadImageList(ImageListGef, "phases", pictureList_, pictureCount_);
    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont({"Helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetScrollBars(layout_.memoScrollBars);
    MemoErlaeuterung.SetLines(std::vector<std::string>(explanation_.begin(), explanation_.end()));
    PaintBoxDef.SetFont({"Helvetica", 12, false, lk::clWhite});
    PlaceParts();
}

void ProcessWindow::PlaceParts()
{
    SetAutoScroll(false);
    const int left = (Width() - 770) / 2;
    const int below = (Height() - 500 + layout_.belowOffset) / 2;
    PaintBoxHaupt.SetBounds(left, (Height() - 500 - 80) / 2, 770, 500);
    PaintBoxDef.SetBounds(left, below, layout_.defWidth, layout_.defHeight);
    MemoErlaeuterung.SetBounds((Width() - 770 + layout_.memoLeftOffset) / 2, below, layout_.memoWidth,
                               layout_.memoHeight);
}

// The definition: a box the size of the diagram drawn on the smaller
// definition box, so that it is all red with a white line along its top and
// left edges only, and the definition's lines in white.
void ProcessWindow::PaintBoxDefPaint()
{
    lk::Canvas& c = PaintBoxDef.Canvas;
    c.Brush = {lk::clRed};
    c.Pen = {lk::clWhite, 1};
    c.Rectangle(0, 0, 770, 500);
    c.Font.Height = 12;
    c.Font.Color = lk::clWhite;
    lk::Texts(c, definition_);
}

// ---------------------------------------------------------------- hardening and normalising

void PaintHeatTreatScene(lk::PaintBox& box)
{
    lk::Canvas& c = box.Canvas;
    const int W = box.Width();
    GradedBackground(c, W, 3);

    c.Pen = {clNearBlack, 2};
    c.Brush = {clFrameGold};
    c.Rectangle(kZX0, kY0, kZX1, kY1);
    c.Rectangle(kPX0, kY0, kPX1, kY1);

    // Dotted grid: every 200 °C in both frames, every decade in the ZTU
    // frame, every process unit in the process frame.
    c.Brush.Style = lk::bsClear;
    c.Pen.Width = 1;
    c.Pen.Style = lk::psDot;
    for (int k = 1; k <= 5; ++k) {
        const int y = lk::Round(kY1 - k * kDY);
        lk::Line(c, kZX0, y, kZX1, y);
        lk::Line(c, kPX0, y, kPX1, y);
    }
    for (int k = 0; k <= 5; ++k) {
        const int x = lk::Round(kZX0 + k * kZDX);
        lk::Line(c, x, kY0, x, kY1);
    }
    for (int k = 0; k <= 8; ++k) {
        const int x = lk::Round(kPX0 + k * kPDX);
        lk::Line(c, x, kY0, x, kY1);
    }

    // One temperature scale for both frames; time axes.
    c.Font.Color = lk::clBlack;
    c.TextOut(35, 5, "Temperatur/°C");
    TemperatureLabels(c, 10);
    c.Font.Color = lk::clWhite;
    lk::Texts(c, kTimeAxis);
    TimeArrow(c, 267, 327, 315);

    c.Pen = {clNearBlack, 2};
    ztucon::DrawLines(c, kZtuLines,
                      [](const ztucon::DiagramPoint& p) { return lk::Point{DecadeX(p.a), TemperatureY(p.t)}; });
    c.Font.Color = clLabelBlack;
    lk::Texts(c, kRegionLabels);

    c.Brush = {lk::clRed};
    c.Rectangle(kTitleBox.x1, kTitleBox.y1, kTitleBox.x2, kTitleBox.y2);
    c.Font.Color = lk::clWhite;
    lk::Texts(c, kTitle);
}

lk::Rect HeatTreatOverlay(const lk::PaintBox& haupt)
{
    const int left = haupt.Left() + kZX0;
    const int top = haupt.Top() + kY0 + lk::Round(1.95 * kDY);
    return {left, top, left + (kZX1 - kZX0), top + (kY1 - kY0 - lk::Round(1.7 * kDY))};
}

bool ProcessTick(lk::Canvas& c, const lk::ImageList& pictures, const Treatment& t, Steps& s)
{
    c.Pen = {clProcess, 3};
    c.Font.Color = lk::clWhite;
    if (t.cooling == Cooling::Quench)
        c.Font.Height = 12;
    Heat(c, s);
    Hold(c, t.holdBox, s);
    if (t.cooling == Cooling::Quench) {
        c.Font.Color = lk::clBlack;
        HeatingEvents(c, pictures, t, s);
        CoolDown(c, kQuenchEnd, 30, s);
        if (s.CurveX < kQuenchDone)
            return false;
        // Quenched: martensite.
        NextPicture(c, pictures, kMartensitePicture, s);
        c.Font.Color = lk::clBlack;
        c.TextOut(290, lk::Round(s.CurveY - 17), " Martensit ");
        return true;
    }
    CoolDown(c, kAirEnd, 2, s);
    const bool ended = s.CurveX >= kAirEnd;
    if (ended) {
        // Cooled in air: ferrite and pearlite again, finer.
        c.Font.Color = lk::clBlack;
        c.TextOut(290, lk::Round(s.CurveY), " Ferrit/Perlit ");
    }
    c.Font.Color = lk::clBlack;
    HeatingEvents(c, pictures, t, s);
    return ended;
}

bool ZtuTick(lk::Canvas& overlay, lk::Canvas& haupt, const lk::ImageList& pictures, Cooling cooling, Steps& s)
{
    overlay.Pen = {clProcess, 3};
    overlay.Brush = {clBrushPurple};
    overlay.Font.Color = lk::clBlack;
    return cooling == Cooling::Quench ? QuenchTick(overlay, haupt, pictures, s) : AirTick(overlay, haupt, pictures, s);
}

HeatTreatWindow::HeatTreatWindow(const char* className, const Treatment& t)
    : ProcessWindow(className, t.caption, t.layout, t.definition, t.explanation, t.pictureList, t.pictureCount),
      Austenitisierung(this, "Austenitisierung", t.processCaption),
      ZTUItem(this, t.ztu.item, t.ztu.caption),
      TimerZTU(this, t.ztu.timer, 50),
      t_(t)
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { Runs.EnableAll(); };
    PaintBoxHaupt.OnPaint = [this] { PaintHeatTreatScene(PaintBoxHaupt); };
    PaintBoxLog.OnPaint = [this] { PlaceOverlay(); };
    Austenitisierung.OnClick = [this] { Start(0); };
    ZTUItem.OnClick = [this] { Start(1); };
    LschenNeu1.OnClick = [this] {
        Runs.EnableAll();
        Repaint();
    };
    TimerZTA.OnTimer = [this] {
        if (ProcessTick(PaintBoxHaupt.Canvas, ImageListGef, t_, Step))
            Finished();
    };
    TimerZTU.OnTimer = [this] {
        if (ZtuTick(PaintBoxLog.Canvas, PaintBoxHaupt.Canvas, ImageListGef, t_.cooling, Step))
            Finished();
    };
}

void HeatTreatWindow::FormCreate()
{
    ProcessWindow::FormCreate();
    PlaceOverlay();
}

// Every paint lays the window out and ends whatever ran: what it drew is gone.
void HeatTreatWindow::FormPaint()
{
    PlaceParts();
    Runs.EnableAll();
}

void HeatTreatWindow::PlaceOverlay()
{
    const lk::Rect r = HeatTreatOverlay(PaintBoxHaupt);
    PaintBoxLog.SetBounds(r.left, r.top, r.width(), r.height());
}

// The process starts at the frame's corner (0 °C, time 0) on the diagram box,
// the ZTU curve at the overlay's origin. The item goes off; the other
// animation waits, since both step the same point.
void HeatTreatWindow::Start(int i)
{
    lk::MenuItem* const items[] = {&Austenitisierung, &ZTUItem};
    items[i]->SetEnabled(false);
    Runs.Start(i);
    Step.CurveX = i == 0 ? kProcessStart.x : 0;
    Step.CurveY = static_cast<float>(i == 0 ? kProcessStart.y : 0);
    if (i == 0)
        PaintBoxHaupt.Canvas.MoveTo(kProcessStart.x, kProcessStart.y);
    else
        PaintBoxLog.Canvas.MoveTo(0, 0);
}

// The animation has run: its item stays off, the other comes back.
void HeatTreatWindow::Finished() { Runs.StopAll(); }

} // namespace phases::process
