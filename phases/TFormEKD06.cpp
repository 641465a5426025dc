#include "TFormEKD06.h"

#include "lessonkit/assets.h"

#include <span>
#include <string>
#include <vector>

namespace phases {

namespace {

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
