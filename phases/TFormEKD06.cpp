#include "TFormEKD06.h"

#include "lessonkit/assets.h"

#include <span>
#include <string>
#include <vector>

namespace phases {

namespace {

// ------------------------------------------------------------ the diagram

// Temperature axis: 600 °C to 1500 °C every 100 °C (43 pixels), and the top.
constexpr lk::PlacedText kTemperatureLabels[] = {
    {5, 442, " 600°C"}, {5, 399, " 700°C"}, {5, 356, " 800°C"}, {5, 313, " 900°C"}, {5, 270, "1000°C"},
    {5, 227, "1100°C"}, {5, 184, "1200°C"}, {5, 141, "1300°C"}, {5, 98, "1400°C"},  {5, 55, "1500°C"},
    {5, 14, "1600°C"},  {5, 0, "Temperatur"},
};

// Carbon axis in mass-% (100 pixels per %), and below it the same axis as
// cementite content (6.67 % C is 100 % Fe3C).
constexpr lk::PlacedText kCarbonLabels[] = {
    {42, 455, "0,0"},  {92, 455, "0,5"},  {142, 455, "1,0"}, {192, 455, "1,5"}, {242, 455, "2,0"},
    {292, 455, "2,5"}, {342, 455, "3,0"}, {392, 455, "3,5"}, {442, 455, "4,0"}, {492, 455, "4,5"},
    {542, 455, "5,0"}, {592, 455, "5,5"}, {642, 455, "6,0"}, {690, 455, "6,67 % C"},
};
constexpr lk::PlacedText kCementiteLabels[] = {
    {46, 475, "0"},   {113, 475, "10"}, {180, 475, "20"}, {247, 475, "30"},   {314, 475, "40"},
    {381, 475, "50"}, {448, 475, "60"}, {515, 475, "70"}, {583, 475, "80"},   {650, 475, "90"},
    {707, 475, "100 % "},
    {670, 475, "Fe   C"}, {685, 480, "3"}, // Fe3C with the 3 as an index
};

// The lines of the diagram; each is a point list drawn as connected segments.
constexpr lk::Point kPSK[] = {{56, 395}, {717, 395}}; // eutectoid line, 723 °C
constexpr lk::Point kQP[] = {{50, 450}, {56, 395}};
constexpr lk::Point kPG[] = {{56, 395}, {50, 316}};
constexpr lk::Point kECF[] = {{256, 215}, {717, 215}}; // eutectic line, 1147 °C
constexpr lk::Point kSE[] = {{130, 395}, {151, 355}, {172, 320}, {193, 290}, {214, 262}, {235, 236}, {256, 215}};
constexpr lk::Point kSG[] = {{130, 395}, {120, 390}, {110, 384}, {100, 376}, {90, 367},
                             {80, 357},  {70, 346},  {60, 332},  {50, 316}};
constexpr lk::Point kHB[] = {{60, 66}, {100, 66}}; // peritectic line
constexpr lk::Point kBC[] = {{100, 66},  {130, 74},  {150, 79},  {170, 85},  {190, 91},  {210, 97},  {230, 102},
                             {250, 108}, {270, 114}, {290, 121}, {310, 129}, {330, 138}, {350, 148}, {370, 158},
                             {390, 168}, {410, 179}, {430, 189}, {450, 200}, {480, 215}};
constexpr lk::Point kCD[] = {{480, 215}, {500, 205}, {520, 196}, {540, 186}, {560, 178}, {580, 170}, {600, 164},
                             {620, 159}, {640, 154}, {660, 150}, {680, 146}, {700, 143}, {717, 140}};
constexpr lk::Point kJE[] = {{72, 66},   {90, 84},   {108, 101}, {126, 118}, {144, 135}, {162, 150},
                             {180, 164}, {198, 178}, {216, 190}, {236, 202}, {256, 215}};
constexpr lk::Point kAH[] = {{50, 48}, {60, 66}};
constexpr lk::Point kHN[] = {{60, 66}, {50, 111}};
constexpr lk::Point kJN[] = {{72, 66}, {50, 111}};
constexpr lk::Point kAB[] = {{50, 42}, {60, 45}, {70, 48}, {80, 52}, {87, 56}, {102, 66}};
constexpr std::span<const lk::Point> kLines[] = {kPSK, kQP, kPG, kECF, kSE, kSG, kHB,
                                                 kBC,  kCD, kJE, kAH,  kHN, kJN, kAB};

// Dashed guides: down from C, E and S to the axis, and the Curie line M-O.
constexpr lk::Segment kDashed[] = {
    {480, 215, 480, 450},
    {256, 215, 256, 450},
    {130, 395, 130, 450},
    {54, 377, 100, 377},
};

constexpr lk::PlacedText kPointLetters[] = {
    {53, 27, "A"},   {100, 49, "B"},  {488, 217, "C"}, {720, 135, "D"}, {260, 218, "E"},  {720, 218, "F"},
    {54, 305, "G"},  {135, 396, "S"}, {100, 360, "O"}, {40, 63, "H"},   {69, 75, "J"},    {53, 110, "N"},
    {37, 370, "M"},  {60, 396, "P"},  {57, 432, "Q"},  {720, 430, "L"}, {720, 396, "K"},
    {520, 200, "1147°C"}, {520, 380, " 723°C"},
};

constexpr lk::PlacedText kFieldNames[] = {
    {420, 70, "Schmelze"},
    {76, 37, "Schmelze"},
    {200, 130, "Schmelze + Austenit"},
    {120, 240, "Austenit"},
    {320, 280, "Austenit"},
    {16, 339, "Austenit"},
    {28, 101, "Austenit"},
    {180, 350, "Austenit+"},
    {140, 375, "Sekundärzementit"},
    {150, 420, "Sekundärzementit"},
    {160, 400, "Perlit+"},
    {75, 400, "Perlit+"},
    {295, 415, "Perlit+"},
    {120, 413, "Perlit"},
    {483, 275, "Ledeburit"},
    {580, 300, "Ledeburit"},
    {290, 430, "Ledeburit"},
    {540, 420, "Ledeburit"},
    {320, 300, "+Ledeburit"},
    {320, 320, "+Sekundärzementit"},
    {580, 280, "Primärzementit+"},
    {540, 400, "Primärzementit+"},
    {278, 400, "Sekundärzementit+"},
    {600, 170, "Schmelze+"},
    {600, 185, "Primärzementit"},
    {190, 75, "Liquiduslinie"},
    {203, 170, "Soliduslinie"},
    {80, 420, "Ferrit"},
    {18, 415, "Ferrit"},
    {10, 328, "Ferrit+"},
    {1, 70, "DELTA-Ferrit"},
    {130, 37, "+ DELTA-Ferrit"},
    {35, 88, "DELTA-Ferrit+"},
};

// ------------------------------------------------------------ the cooling run

// Picture slots on the paint box, each 100 x 100: the upper one keeps the
// beginning of solidification, the middle one shows the solidification, the
// lower one the ferrite forming and the bottom one the final structure.
constexpr lk::Point kUpperSlot{260, 5};
constexpr lk::Point kMiddleSlot{260, 125};
constexpr lk::Point kLowerSlot{260, 250};
constexpr lk::Point kBottomSlot{260, 380};

constexpr int kStartY = TFormEKD06::kStartY;
constexpr int kEndY = 450;  // the bottom of the diagram: the run ends here
constexpr int kStep = 2;    // pixels per step

constexpr int kStartInterval = 500;     // ms per step after "&Start"
constexpr int kScrollBarPosition = 1000; // the scroll bar's middle

constexpr lk::Color clScrollBar = lk::hex(0xB3BCC7);
constexpr lk::Color clTieLine = lk::clGray;

// The explanation beside the diagram, four paragraphs.
const std::vector<std::string> kExplanation = {
    "Bei Erreichen der Liquiduslinie im Punkt 1 (1490 °C)",
    "beginnt die Erstarrung: Aus der Schmelze scheiden",
    "sich Gamma-Mischkristalle (Austenit) aus. Während",
    "der Abkühlung folgt der Kohlenstoffgehalt der",
    "Mischkristalle der Soliduslinie, der Kohlenstoffgehalt",
    "der Restschmelze der Liquiduslinie. Bei 1410 °C (2)",
    "ist die Erstarrung beendet.",
    "",
    "Das Gefüge besteht nun aus homogenen",
    "Gamma-Mischkristallen (Austenit), die im",
    "Einphasenfeld (2-3) beständig sind.",
    "",
    "Bei 760 °C (3) beginnt die Ausscheidung von Ferrit",
    "(Alpha-Mischkristalle), bevorzugt an den Korngrenzen.",
    "Sie ist im Punkt 4 abgeschlossen. Dabei steigt der",
    "Kohlenstoffgehalt des Austenits von 3 nach 4 auf 0,8 %.",
    "",
    "Bei 723 °C zerfällt der restliche Austenit schließlich",
    "zum eutektoiden Perlit. Das Gefüge besteht dann aus",
    "75 % Perlit und 25 % Ferrit (Alpha-Mischkristalle).",
};

// Where the two phases of an interval stand at one y: the first phase's point
// s (austenite, then ferrite), the second's point m (melt, then austenite), and
// the end t of the tie line between them (m unless the table says otherwise).
struct Trace {
    int y, s, m, t;
};

// Solidification, points 1 to 2: the austenite on the solidus, the melt on
// the liquidus.
constexpr Trace kSolidification[] = {
    {70, 77, 113, 113}, // point 1: the first tie line (permanent)
    {72, 79, 117, 120},
    {74, 81, 127, 127},
    {76, 83, 134, 134},
    {78, 85, 143, 143},
    {80, 87, 150, 150},
    {82, 89, 157, 157},
    {84, 91, 164, 164},
    {86, 93, 171, 171},
    {88, 96, 178, 178},
    {90, 98, 185, 185},
    {92, 100, 191, 191},
    {94, 103, 197, 198},
    {96, 104, 205, 205},
    {98, 106, 212, 212},
    {100, 108, 219, 219},
    {102, 110, 226, 226},
    {104, 112, 238, 238}, // point 2: the last tie line (permanent)
};

// Ferrite forming, points 3 to 4: the ferrite at the iron side (P-G), the
// austenite on G-S.
constexpr Trace kFerrite[] = {
    {384, 55, 110, 110}, // point 3: the first tie line (permanent)
    {386, 55, 113, 113},
    {388, 55, 116, 116},
    {390, 55, 119, 119},
    {392, 55, 122, 122},
    {394, 56, 126, 126}, // the last tie line (permanent), just above point 4
};

// The paths of both phases from the previous row down to this one, on the
// diagram.
void DrawPaths(lk::Canvas& h, const Trace& previous, const Trace& current)
{
    lk::Line(h, previous.s, previous.y, current.s, current.y);
    lk::Line(h, previous.t, previous.y, current.m, current.y);
}

// The tie line of a row as one line (permanent on the diagram, or moving on
// the not-xor canvas, where drawing it a second time wipes it).
void DrawTie(lk::Canvas& c, const Trace& row) { lk::Line(c, row.s, row.y, row.t, row.y); }

// The row of an interval at y (never its first), or null.
const Trace* RowAt(std::span<const Trace> rows, int y)
{
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i].y == y)
            return &rows[i];
    return nullptr;
}

// The moving tie line that stands at y, if any: every row of an interval but
// its first and last, whose tie lines are drawn permanently on the diagram.
const Trace* MovingTieAt(int y)
{
    for (std::span<const Trace> rows : {std::span<const Trace>(kSolidification), std::span<const Trace>(kFerrite)})
        for (size_t i = 1; i + 1 < rows.size(); ++i)
            if (rows[i].y == y)
                return &rows[i];
    return nullptr;
}

} // namespace

void DrawIronCarbonDiagram(lk::Canvas& c, int boxWidth, int fieldRight, int gradientRight)
{
    c.Font = lk::Font{"Times New Roman", 12, false, lk::clBlack};

    // Background: rows 3 pixels apart running from yellow down to red; the
    // box shows them down to #FF5900.
    for (int k = 0; k <= 255; ++k) {
        c.Pen = {lk::rgb(255, 255 - k, 0), 3};
        lk::Line(c, 0, 3 * k, boxWidth, 3 * k);
    }

    // The diagram field: yellow, and from 1400 °C down a gradient to orange.
    c.Pen = {lk::clBlack, 2};
    c.Brush = {lk::clYellow};
    c.Rectangle(50, 20, fieldRight, 452);
    for (int k = 20; k <= 136; ++k) {
        c.Pen = {lk::rgb(255, 255 - (k - 20), 0), 3};
        lk::Line(c, 52, 3 * k + 40, gradientRight, 3 * k + 40);
    }

    // Axis texts.
    c.Brush.Style = lk::bsClear;
    c.Pen = {lk::clBlack, 1};
    lk::Texts(c, kTemperatureLabels);
    lk::Texts(c, kCarbonLabels);
    lk::Texts(c, kCementiteLabels);

    // Phase boundaries.
    for (std::span<const lk::Point> line : kLines)
        c.Polyline(line);

    c.Pen.Style = lk::psDash;
    lk::Lines(c, kDashed);

    lk::Texts(c, kPointLetters);
    lk::Texts(c, kFieldNames);

    c.Pen.Style = lk::psSolid;
}

TFormEKD06::TFormEKD06()
    : LessonWindow("TFormEKD06", Lesson("Phasenumwandlung im EKS bei einem Kohlenstoffgehalt von 0.6 Gew.%"))
{
    lk::LoadImageList(ImageListSCHA, "phases", "TFormEKD06.ImageListSCHA", 19);
    lk::LoadImageList(ImageListAFerPer, "phases", "TFormEKD06.ImageListAFerPer", 8);
    ImageListAFerPer.BkColor = lk::clWhite;

    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    Start1.OnClick = [this] { Start1Click(); };
    LschenNeu1.OnClick = [this] { LschenNeu1Click(); };
    Textjanein1.OnClick = [this] { Textjanein1Click(); };
    ScrollBarVab.OnScroll = [this](int position) { ScrollBarVabScroll(position); };
    TimerHaupt.OnTimer = [this] { TimerHauptTimer(); };
}

void TFormEKD06::FormCreate()
{
    ScrollBarVab.SetRange(1, 2000);
    ScrollBarVab.SetPosition(kScrollBarPosition);
    ScrollBarVab.SetLargeChange(100);
    ScrollBarVab.SetSmallChange(10);
    ScrollBarVab.SetColor(clScrollBar);
    SetActiveControl(&ScrollBarVab);

    const lk::Font panelFont{"helvetica", 12, true, lk::clBlack};
    PanelMax.SetBounds(10, 0, 50, 20);
    PanelMax.SetCaption("max");
    PanelMax.SetFont(panelFont);
    ScrollBarVab.SetBounds(60, 0, 300, 17);
    PanelMin.SetBounds(360, 0, 50, 20);
    PanelMin.SetCaption("min");
    PanelMin.SetFont(panelFont);

    MemoErlaeuterung.SetColor(kPaleYellow);
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetTabStop(false);
    MemoErlaeuterung.SetLines(kExplanation);
}

// Lays the components out at every paint and ends any run: a repaint wipes
// the run's drawings, so the animation starts again from the top.
void TFormEKD06::FormPaint()
{
    SetAutoScroll(false);
    TimerHaupt.SetEnabled(false);
    Step = {};
    MemoErlaeuterung.SetBounds(Width() - 390 - 1, 1, 390, 350);
    const int top = lk::div(Height() - 500 - 40, 2);
    PaintBoxHaupt.SetBounds(10, top, 760, 500);
    PaintBoxUmwandlung.SetBounds(10, top, 760, 500);
}

void TFormEKD06::PaintBoxHauptPaint() { DrawIronCarbonDiagram(PaintBoxHaupt.Canvas, PaintBoxHaupt.Width()); }

// Stops the run, shows the bare diagram again and puts the scroll bar back
// to its middle (the timer keeps its interval until "&Start" or scrolling).
void TFormEKD06::Reset()
{
    TimerHaupt.SetEnabled(false);
    Repaint();
    Step = {};
    ScrollBarVab.SetPosition(kScrollBarPosition);
}

void TFormEKD06::FormClose() { Reset(); }

void TFormEKD06::LschenNeu1Click() { Reset(); }

// Starts or continues the run at two steps a second, whatever the scroll bar
// shows. There is no pause: a finished run starts again only after a reset.
void TFormEKD06::Start1Click()
{
    TimerHaupt.SetEnabled(true);
    TimerHaupt.SetInterval(kStartInterval);
}

void TFormEKD06::ScrollBarVabScroll(int position) { TimerHaupt.SetInterval(position); }

void TFormEKD06::Textjanein1Click() { MemoErlaeuterung.SetVisible(!MemoErlaeuterung.Visible()); }

// One step: the cooling line grows by two pixels; at the points of the
// diagram the pictures, captions, paths and tie lines of the interval follow.
//
// A moving tie line crosses the cooling line. It is wiped before the cooling
// line grows through it: wiped afterwards, the not-xor redraw would turn the
// fresh black pixels of the cooling line grey.
void TFormEKD06::TimerHauptTimer()
{
    lk::Canvas& h = PaintBoxHaupt.Canvas;
    lk::Canvas& u = PaintBoxUmwandlung.Canvas;

    if (Step.PositionY < kEndY) {
        const lk::Font font{"MS Sans Serif", 14, false, lk::clBlack};
        h.Font = font;
        u.Font = font;
        h.Pen = {lk::clBlack, 3};
        h.Brush.Color = lk::clWhite;
        u.Pen = {clTieLine, 3};
        u.Pen.Mode = lk::pmNotXor;
        if (const Trace* standing = MovingTieAt(Step.PositionY))
            DrawTie(u, *standing);
        lk::Line(h, LegierungX, Step.PositionY, LegierungX, Step.PositionY + kStep);
        Step.PositionY += kStep;
    }

    // A caption box: white with a thin black frame (the text follows).
    auto captionBox = [&h](int x1, int y1, int x2, int y2) {
        h.Font.Color = lk::clBlack;
        h.Brush.Color = lk::clWhite;
        h.Pen.Width = 1;
        h.Rectangle(x1, y1, x2, y2);
    };
    // A slot filled with a colour behind its picture.
    auto slotBackground = [&h](lk::Point slot, lk::Color colour) {
        h.Brush = {colour};
        h.Rectangle(slot.x, slot.y, slot.x + 100, slot.y + 100);
    };
    // The next picture of an image list in a slot.
    auto nextPicture = [&h](const lk::ImageList& list, lk::Point slot, int& index) {
        list.Draw(h, slot.x, slot.y, index);
        ++index;
    };
    // A moving step of an interval: paths on, new tie line.
    auto traceStep = [&h, &u](const Trace* row) {
        DrawPaths(h, row[-1], row[0]);
        DrawTie(u, row[0]);
    };

    const int y = Step.PositionY;
    const Trace* solid = RowAt(kSolidification, y);
    const Trace* ferrite = RowAt(kFerrite, y);
    if (y == 70) {
        // Point 1: the liquidus is reached, the first crystals form.
        slotBackground(kMiddleSlot, lk::clRed);
        ImageListSCHA.Draw(h, kMiddleSlot.x, kMiddleSlot.y, 0);
        ImageListSCHA.Draw(h, kMiddleSlot.x, kMiddleSlot.y, 1);
        Step.BildIndex = 2;
        h.TextOut(115, 55, "1");
        DrawTie(h, kSolidification[0]);
    } else if (y == 76) {
        // The picture of early solidification stays in the upper slot.
        slotBackground(kUpperSlot, lk::clRed);
        ImageListSCHA.Draw(h, kUpperSlot.x, kUpperSlot.y, Step.BildIndex);
        nextPicture(ImageListSCHA, kMiddleSlot, Step.BildIndex);
        captionBox(240, 105, 397, 122);
        h.TextOut(240, 102, "1-2 Schmelze +Austenit");
        nextPicture(ImageListSCHA, kMiddleSlot, Step.BildIndex);
        traceStep(solid);
    } else if (y == 104) {
        // Point 2: solidification ends; homogeneous austenite.
        ImageListSCHA.Draw(h, kMiddleSlot.x, kMiddleSlot.y, 18);
        captionBox(255, 230, 360, 248);
        h.TextOut(260, 227, "2-3 Austenit");
        DrawPaths(h, solid[-1], solid[0]);
        DrawTie(h, solid[0]);
    } else if (solid) {
        nextPicture(ImageListSCHA, kMiddleSlot, Step.BildIndex);
        traceStep(solid);
        if (y == 102)
            h.TextOut(115, 88, "2");
    } else if (y == 382) {
        // Just above point 3: the austenite picture for the ferrite interval.
        slotBackground(kLowerSlot, lk::clBlack);
        ImageListAFerPer.Draw(h, kLowerSlot.x, kLowerSlot.y, 0);
        Step.BildIndexB = 1;
        captionBox(255, 355, 390, 373);
        h.TextOut(113, 395, "4");
        h.TextOut(260, 352, "3-4 Ferrit+Austenit");
    } else if (y == 384) {
        // Point 3: G-S is reached, ferrite begins to form.
        nextPicture(ImageListAFerPer, kLowerSlot, Step.BildIndexB);
        h.TextOut(115, 370, "3");
        DrawTie(h, kFerrite[0]);
    } else if (y == 394) {
        nextPicture(ImageListAFerPer, kLowerSlot, Step.BildIndexB);
        DrawPaths(h, ferrite[-1], ferrite[0]);
        DrawTie(h, ferrite[0]);
    } else if (ferrite) {
        nextPicture(ImageListAFerPer, kLowerSlot, Step.BildIndexB);
        traceStep(ferrite);
    } else if (y == 396) {
        // Point 4 passed: the rest of the austenite has become pearlite. The
        // cooling line is drawn down to the bottom at once.
        nextPicture(ImageListAFerPer, kBottomSlot, Step.BildIndexB);
        captionBox(255, 483, 360, 500);
        h.TextOut(260, 480, "Ferrit+Perlit");
        h.Pen.Width = 3;
        lk::Line(h, LegierungX, 396, LegierungX, 448);
        Step.PositionY = 448;
    }

    if (Step.PositionY == kEndY)
        TimerHaupt.SetEnabled(false);
}

} // namespace phases
