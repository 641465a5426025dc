#include "TFormZuTyp3.h"

#include "diagram.h"

#include "lessonkit/assets.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace phases {

namespace {

constexpr lk::Color clFrame = kPaleYellow; // around the diagram, and the memo

constexpr int kBoxSize = 510;
constexpr int kMemoWidth = 290;
constexpr int kStartY = TFormZuTyp3::kStartY;
constexpr int kAxisY = 370;     // concentration axis: bottom of the diagram
constexpr int kEutecticY = 222; // the eutectic line D-E
constexpr int kDX = 112, kEX = 434; // its ends
constexpr int kEndY = 371;      // the last row of every run
constexpr int kMemoY = 31;      // each run explains itself here
constexpr int kCaptionTop = 397, kCaptionBottom = 417; // caption boxes over the pictures

using Tie = TFormZuTyp3::Tie;

// L(1): Alpha-MK grow from the melt between the left solidus and liquidus.
constexpr Tie kTiesL1[] = {
    {71, 26, 60},   {75, 28, 72},   {79, 30, 83},   {83, 31, 93},   {87, 32, 102},
    {91, 34, 111},  {95, 36, 120},  {99, 38, 128},  {103, 40, 134}, {107, 41, 142},
    {111, 43, 149}, {115, 45, 155}, {119, 47, 162},
};
// L(2): primary Alpha-MK down to the eutectic line.
constexpr Tie kTiesL2[] = {
    {151, 62, 208},  {155, 64, 214},  {159, 66, 219},  {163, 69, 224},  {167, 71, 230},  {171, 74, 235},
    {175, 77, 240},  {179, 79, 244},  {183, 81, 249},  {187, 84, 253},  {191, 87, 258},  {195, 89, 264},
    {199, 92, 268},  {203, 95, 272},  {207, 98, 277},  {211, 101, 281}, {215, 105, 285}, {219, 109, 290},
};
// Below the eutectic line, from the left solvus (Alpha) to the right one (Beta):
// the solubility of both solid solutions shrinks as they cool.
constexpr Tie kTiesSolvus[] = {
    {227, 112, 434}, {231, 111, 434}, {235, 110, 435}, {239, 109, 436}, {243, 108, 436}, {247, 107, 437},
    {251, 106, 438}, {255, 105, 439}, {259, 104, 440}, {263, 104, 440}, {267, 103, 441}, {271, 102, 442},
    {275, 102, 442}, {279, 101, 443}, {283, 100, 444}, {287, 100, 444}, {291, 99, 445},  {295, 98, 446},
    {299, 98, 446},  {303, 97, 447},  {307, 96, 448},  {311, 96, 448},  {315, 95, 449},  {319, 95, 449},
    {323, 95, 449},  {327, 94, 450},  {331, 94, 450},  {335, 93, 451},  {339, 93, 451},  {343, 92, 452},
    {347, 92, 452},  {351, 91, 453},  {355, 91, 453},  {359, 90, 454},  {363, 90, 454},  {367, 89, 455},
};
// L(4) reaches the right solvus at 283; its tie lines start at 287.
constexpr std::span<const Tie> kTiesSolvusL4 = std::span(kTiesSolvus).subspan(15);
// L(4): Beta-MK grow, the melt on the right liquidus (s), the solid on the solidus (t).
constexpr Tie kTiesL4[] = {
    {127, 436, 474}, {131, 428, 473}, {135, 420, 472}, {139, 413, 471}, {143, 406, 470},
    {147, 399, 468}, {151, 393, 466}, {155, 387, 464}, {159, 382, 463}, {163, 376, 462},
    {167, 370, 460}, {171, 364, 458}, {175, 358, 457}, {179, 352, 456}, {183, 346, 455},
    {187, 340, 454}, {191, 335, 452}, {195, 330, 450}, {199, 325, 448}, {203, 320, 446},
};

bool Contains(std::initializer_list<int> rows, int y)
{
    for (int row : rows)
        if (row == y)
            return true;
    return false;
}

constexpr lk::PlacedText kDiagramLabels[] = {
    {220, 75, "Schmelze"},  {120, 160, "Schmelze"},    {385, 160, "Schmelze"}, {232, 227, "Eutektikum"},
    {400, 95, "Liquiduslinie"}, {55, 55, "Liquiduslinie"}, {27, 155, "Solidus."}, {162, 270, "Eutek."},
    {340, 270, "Eutek."},   {96, 330, "+"},            {440, 330, "+"},        {200, 290, "(Seg)"},
    {390, 290, "(Seg)"},    {135, 350, "(Seg)"},       {457, 350, "(Seg)"},    {95, 218, "D"},
    {295, 200, "C"},        {440, 218, "E"},           {22, 3, "Temperatur/T"}, {210, 374, "Konzentration/C"},
    {22, 370, "A"},         {475, 370, "B"},           {22, 385, "0 %B"},      {102, 385, " 20"},
    {194, 385, " 40"},      {288, 385, " 60"},         {380, 385, " 80"},      {447, 385, "100 %B"},
};

// The names of the phase fields, in a larger font.
constexpr lk::PlacedText kFieldLabels[] = {
    {120, 176, "+ALPHA-MK"}, {380, 176, "+BETA-MK"}, {440, 230, "BETA-MK"}, {340, 250, "BETA-MK"},
    {32, 250, "ALPHA-MK"},   {162, 250, "ALPHA-MK"}, {162, 290, "BETA"},    {96, 350, "BETA"},
    {439, 310, "BETA"},      {340, 290, "ALPHA"},    {97, 310, "ALPHA"},    {400, 350, "ALPHA"},
};

const std::vector<std::string> kExplanation = {
    " Dieses Zustandsschaubild zeigt ein",
    " eutektisches Erstarrungsverhalten",
    " (Punkt C). Die Erstarrungspunkte beider",
    " Komponenten werden durch Zusätze der",
    " jeweils anderen erniedrigt (Liquidus-",
    " linie in V-Form).",
    " Legierungen zwischen den Punkten D und",
    " E zeigen daher je nach Zusammensetzung",
    " neben dem Mischkristall ein Eutektikum.",
    " Außerdem zeigen die Legierungen dieses",
    " Bereichs unterhalb der eutektischen",
    " Linie (Linie D - E) Ausscheidungen",
    " fester Bestandteile (Segregat).",
    " ",
    " Dabei gilt die Einschränkung, dass",
    " Legierungen nahe den reinen Kompo-",
    " nenten A und B zu einem homogenen",
    " Mischkristall erstarren, da sie die",
    " jeweils andere Komponente lösen können.",
    " ",
    " Die Grafik zeigt vier für diesen \"Typ\"",
    " charakteristische Erstarrungsverläufe",
    " von Legierungen mit unterschiedlichen",
    " Konzentrationen an A und B.",
    " Jede Legierung wird über ihren eigenen",
    " Menüpunkt Start/Stopp gestartet.",
};

constexpr const char* kMemoL1[] = {
    " ---------------------------------------------------",
    " Legierung 1: ",
    " Unterhalb der Liquiduslinie scheiden",
    " sich Alpha-MK aus der Schmelze aus.",
    " Nach der Erstarrung liegt ein homogener",
    " Alpha-MK vor. Dieser Zustand bleibt",
    " auch bei weiterer Abkühlung erhalten.",
};
constexpr const char* kMemoL2[] = {
    " ---------------------------------------------------",
    " Legierung 2:",
    " Unterhalb der Liquiduslinie scheiden",
    " sich Alpha-MK aus, bis die Restschmelze",
    " die eutektische Zusammensetzung",
    " (60% B,40% A) erreicht hat und als",
    " Eutektikum erstarrt. Bei weiterer",
    " Abkühlung scheiden sich Beta-Segregate",
    " aus.",
};
constexpr const char* kMemoL3[] = {
    " ---------------------------------------------------",
    " Legierung 3: ",
    " Diese Legierung hat die eutektische",
    " Zusammensetzung (60% B, 40% A). Sie",
    " erstarrt unterhalb der eutektischen",
    " Linie vollständig und schlagartig zum",
    " feinkörnigen Eutektikum.",
    " Eutektische Reaktion bei T = const.",
    "    Schmelze --> Alpha-MK + Beta-MK",
};
constexpr const char* kMemoL4[] = {
    " ---------------------------------------------------",
    " Legierung 4: ",
    " Nach der Erstarrung besteht die ganze",
    " Legierung aus homogenen Beta-MK.",
    " Bei weiterer Abkühlung kann der Beta-MK",
    " nicht mehr alles A gelöst halten:",
    " Unterhalb der nächsten Löslichkeits-",
    " grenze (Solvuslinie) scheiden sich",
    " A-reiche Alpha-MK aus",
    " (Alpha-Segregat).",
};

} // namespace

int Typ3LeftLiquidusY(int x) { return CurvePixel(48 + 0.0013 * (x + 70) * (x + 70)); }
int Typ3LeftSolidusY(int x) { return CurvePixel(247 - 0.009 * (x - 165) * (x - 165)); }
int Typ3LeftSolvusY(int x) { return CurvePixel(184 + 0.11 * (x - 130) * (x - 130)); }
int Typ3RightLiquidusY(int x) { return CurvePixel(63 + 0.0011 * (x - 677) * (x - 677)); }
int Typ3RightSolidusY(int x) { return CurvePixel(248 - 0.0224 * (x - 400) * (x - 400)); }
int Typ3RightSolvusY(int x) { return CurvePixel(75 + 0.05 * (x - 380) * (x - 380)); }

TFormZuTyp3::TFormZuTyp3()
    : LessonWindow("TFormZuTyp3", Lesson("Zustandsschaubild mit begrenzter Löslichkeit im festen Zustand / "
                                         "eutektisches System (schematisch)"))
{
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { LschenNeu1Click(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    StartL1.OnClick = [this] { StartClick(RunL1()); };
    StartL2.OnClick = [this] { StartClick(RunL2()); };
    StartL3.OnClick = [this] { StartClick(RunL3()); };
    StartL4.OnClick = [this] { StartClick(RunL4()); };
    LschenNeu1.OnClick = [this] { LschenNeu1Click(); };
    TimerL1.OnTimer = [this] { TimerL1Timer(); };
    TimerL2.OnTimer = [this] { TimerL2Timer(); };
    TimerL3.OnTimer = [this] { TimerL3Timer(); };
    TimerL4.OnTimer = [this] { TimerL4Timer(); };
}

TFormZuTyp3::Run TFormZuTyp3::RunL1()
{
    return {TimerL1, StartL1,  ImageListL1, Step.PositionL1, Step.BildL1, {22, 425},     48,
            kStartY, 0,        lk::clPurple, "L(1) 94% A",   {60, 22},    "und 6% B",    {60, 37}};
}
TFormZuTyp3::Run TFormZuTyp3::RunL2()
{
    return {TimerL2, StartL2, ImageListL2, Step.PositionL2, Step.BildL2, {170, 425},    204,
            20,      1,       lk::clBlue,  "L(2) 60% A",    {208, 22},   "und 40% B",   {208, 37}};
}
TFormZuTyp3::Run TFormZuTyp3::RunL3()
{
    return {TimerL3, StartL3, ImageListL3, Step.PositionL3, Step.BildL3, {280, 425},    296,
            20,      1,       lk::clGreen, "L(3) 40% A",    {300, 22},   "und 60% B",   {300, 37}};
}
TFormZuTyp3::Run TFormZuTyp3::RunL4()
{
    return {TimerL4, StartL4, ImageListL4, Step.PositionL4, Step.BildL4, {385, 425},    444,
            kStartY, 0,       lk::clBlack, "L(4) 8% A",     {385, 22},   "und 92% B",   {380, 37}};
}

void TFormZuTyp3::FormCreate()
{
    lk::LoadImageList(ImageListL1, "phases", "TFormZuTyp3.ImageListL1", 16);
    lk::LoadImageList(ImageListL2, "phases", "TFormZuTyp3.ImageListL2", 30);
    lk::LoadImageList(ImageListL3, "phases", "TFormZuTyp3.ImageListL3", 2);
    lk::LoadImageList(ImageListL4, "phases", "TFormZuTyp3.ImageListL4", 22);

    SetFont(lk::Font{"helvetica", 13, false, lk::clBlack});
    PaintBoxHaupt.Canvas.Pen = {lk::clBlack, 2, lk::psSolid, lk::pmCopy};
    PaintBoxUmwandlung.Canvas.Pen = {lk::clRed, 2, lk::psSolid, lk::pmCopy};

    MemoErlaeuterung.SetColor(clFrame);
    MemoErlaeuterung.SetReadOnly(true);
    MemoErlaeuterung.SetWordWrap(false);
    MemoErlaeuterung.SetScrollBars(lk::ssHorizontal);
    MemoErlaeuterung.SetTabStop(false);
}

// No run going, every run ready to start from the top.
void TFormZuTyp3::ResetRuns()
{
    for (lk::Timer* timer : {&TimerL1, &TimerL2, &TimerL3, &TimerL4})
        timer->SetEnabled(false);
    Step = {};
    for (lk::MenuItem* item : {&StartL1, &StartL2, &StartL3, &StartL4})
        item->SetEnabled(true);
}

// Every repaint ends the runs, lays the window out and puts back the
// explanation without what the runs appended.
void TFormZuTyp3::FormPaint()
{
    SetAutoScroll(false);
    ResetRuns();
    const int left = lk::div(Width() - kBoxSize + kMemoWidth, 2);
    const int top = lk::div(Height() - kBoxSize - 60, 2);
    PaintBoxHaupt.SetBounds(left, top, kBoxSize, kBoxSize);
    PaintBoxUmwandlung.SetBounds(left, top, kBoxSize, kBoxSize);
    MemoErlaeuterung.SetBounds(0, 0, kMemoWidth, ClientHeight() - StatusBarHilfe.Height());
    MemoErlaeuterung.Clear();
    MemoErlaeuterung.SetFont(lk::Font{"helvetica", 12, false, lk::clBlack});
    MemoErlaeuterung.SetLines(kExplanation);
}

void TFormZuTyp3::LschenNeu1Click()
{
    PaintBoxHaupt.Canvas.Pen.Style = lk::psSolid;
    Repaint();
    ResetRuns();
}

// The diagram: frame, temperature background, labels, the curves and the
// verticals through D, C and E.
void TFormZuTyp3::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Pen = {lk::clWhite, 3};
    c.Brush = {clFrame};
    c.Rectangle(0, 0, kBoxSize, kBoxSize);
    c.Brush.Color = lk::clWhite;
    c.Rectangle(20, 20, 481, kAxisY);

    DrawTemperatureBackground(c);

    c.Brush.Style = lk::bsClear;
    lk::Texts(c, kDiagramLabels);

    c.Pen = {lk::clSilver, 2};
    TraceCurve(Typ3LeftLiquidusY, {20, 58}, 296);
    TraceCurve(Typ3LeftSolidusY, {20, 58}, kDX);
    TraceCurve(Typ3LeftSolvusY, {89, kAxisY}, kDX);
    TraceCurve(Typ3RightLiquidusY, {296, kEutecticY}, 480);
    TraceCurve(Typ3RightSolidusY, {kEX, kEutecticY}, 480);
    TraceCurve(Typ3RightSolvusY, {kEX, kEutecticY}, 457);
    lk::Line(c, kDX, kEutecticY, kEX, kEutecticY);

    c.Pen.Width = 1;
    c.Pen.Style = lk::psDot;
    for (int x : {kDX, 296, kEX})
        lk::Line(c, x, kEutecticY, x, kAxisY);

    c.Font.Height = 14;
    c.Brush.Style = lk::bsClear;
    lk::Texts(c, kFieldLabels);
}

// A curve on the diagram from a starting point, one segment per pixel column.
void TFormZuTyp3::TraceCurve(int (*curve)(int), lk::Point from, int toX)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.MoveTo(from.x, from.y);
    for (int x = from.x; x <= toX; ++x)
        c.LineTo(x, curve(x));
}

// Starting a run shuts out the other three until it ends; its own item pauses and resumes it.
void TFormZuTyp3::StartClick(Run run)
{
    for (lk::MenuItem* item : {&StartL1, &StartL2, &StartL3, &StartL4})
        if (item != &run.item)
            item->SetEnabled(false);
    run.timer.SetEnabled(!run.timer.Enabled());
}

// The start of every tick: the run's title in its colour, and its pens.
void TFormZuTyp3::BeginTick(const Run& run)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Font.Name = "MS Sans Serif";
    c.Font.Height = 12;
    c.Brush = {lk::clSilver};
    c.Font.Color = run.colour;
    c.Pen = {run.colour, 3, lk::psSolid};
    c.TextOut(run.at1.x, run.at1.y, run.title1);
    c.TextOut(run.at2.x, run.at2.y, run.title2);
    lk::Canvas& tie = PaintBoxUmwandlung.Canvas;
    tie.Pen.Width = 2;
    tie.Pen.Color = run.colour;
    tie.Pen.Mode = lk::pmNotXor;
}

// Down the alloy line, 4 pixels a step.
void TFormZuTyp3::Advance(const Run& run, int limit)
{
    if (run.position < limit) {
        run.position += 4;
        lk::Line(PaintBoxHaupt.Canvas, run.alloyX, run.lineTopY, run.alloyX, run.position - run.tieDrop);
    }
}

// At the axis the run is over: the runs not yet started may start now, this
// one not again until everything is cleared.
void TFormZuTyp3::EndRun(const Run& run)
{
    const std::pair<lk::MenuItem*, int> runs[] = {{&StartL1, Step.PositionL1},
                                                  {&StartL2, Step.PositionL2},
                                                  {&StartL3, Step.PositionL3},
                                                  {&StartL4, Step.PositionL4}};
    for (auto [item, position] : runs)
        if (position == kStartY)
            item->SetEnabled(true);
    run.item.SetEnabled(false);
    run.timer.SetEnabled(false);
}

void TFormZuTyp3::DrawPicture(const Run& run, Picture how)
{
    if (how == Picture::None)
        return;
    run.pictures.Draw(PaintBoxHaupt.Canvas, run.slot.x, run.slot.y, run.picture);
    if (how == Picture::Next)
        ++run.picture;
}

void TFormZuTyp3::DrawTie(const Run& run, const Tie& tie)
{
    lk::Line(PaintBoxUmwandlung.Canvas, tie.s, tie.y - run.tieDrop, tie.t, tie.y - run.tieDrop);
}

// A tie step: the previous tie line wiped (drawn again), the picture, the new tie line.
void TFormZuTyp3::TieStep(const Run& run, const Tie* previous, const Tie& tie, Picture how)
{
    if (previous)
        DrawTie(run, *previous);
    DrawPicture(run, how);
    DrawTie(run, tie);
}

// The tie step of a series at the run's row, if there is one there. The first
// row wipes `before` (if any).
bool TFormZuTyp3::TieSeries(const Run& run, std::span<const Tie> series, const Tie* before, Picture (*how)(int y))
{
    for (size_t i = 0; i < series.size(); ++i) {
        if (series[i].y == run.position) {
            TieStep(run, i == 0 ? before : &series[i - 1], series[i], how(run.position));
            return true;
        }
    }
    return false;
}

// The white caption box over a run's picture.
void TFormZuTyp3::CaptionBox(int left, int right, lk::Point at, const char* text)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::clWhite};
    c.Rectangle(left, kCaptionTop, right, kCaptionBottom);
    c.TextOut(at.x, at.y, text);
}

void TFormZuTyp3::AppendToMemo(std::span<const char* const> lines)
{
    for (const char* line : lines)
        MemoErlaeuterung.Add(line);
}

// The solubility limits below the eutectic line, traced in the run's colour.
void TFormZuTyp3::SolvusCurves(int leftToX, lk::Point rightFrom)
{
    TraceCurve(Typ3LeftSolvusY, {89, kAxisY}, leftToX);
    TraceCurve(Typ3RightSolvusY, rightFrom, 457);
}

// The run has reached the axis: the last tie line wiped, the whole alloy line
// and the bottom line between the solvus curves.
void TFormZuTyp3::SolidAtAxis(const Run& run, int lineBottomY)
{
    DrawTie(run, kTiesSolvus[std::size(kTiesSolvus) - 1]);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    lk::Line(c, run.alloyX, kStartY, run.alloyX, lineBottomY);
    lk::Line(c, 89, 369, 455, 369);
}

// L(1): a homogeneous Alpha solid solution.
void TFormZuTyp3::TimerL1Timer()
{
    const Run run = RunL1();
    BeginTick(run);
    Advance(run, 370);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int y = run.position;
    if (y == kMemoY) {
        AppendToMemo(kMemoL1);
        c.Brush.Style = lk::bsClear; // an outline only
        c.Rectangle(20, 423, 105, 508);
        CaptionBox(2, 105, {22, 395}, "Schmelze");
        ImageListL1.BkColor = lk::clRed;
        DrawPicture(run, Picture::Next);
    } else if (y == 67) {
        // The first crystals: their tie line stays, and the paths of melt and solid start.
        CaptionBox(2, 105, {17, 395}, "MK-Bildung");
        DrawPicture(run, Picture::Next);
        lk::Line(c, 24, 67, 49, 67);
        TraceCurve(Typ3LeftLiquidusY, {49, 67}, 170);
        TraceCurve(Typ3LeftSolidusY, {24, 67}, 48);
    } else if (y == 123) {
        // Solid: the last tie line from the alloy to the last melt stays.
        DrawTie(run, kTiesL1[std::size(kTiesL1) - 1]);
        DrawPicture(run, Picture::Next);
        lk::Line(c, 48, 123, 170, 123);
        CaptionBox(2, 115, {4, 395}, "Alpha-Mischkristall ");
    } else {
        if (y == 103)
            ImageListL1.BkColor = lk::clWhite;
        TieSeries(run, kTiesL1, nullptr, [](int) { return Picture::Next; });
    }
    if (y >= 370)
        EndRun(run);
}

// L(2): primary Alpha, then eutectic, then Beta segregates.
void TFormZuTyp3::TimerL2Timer()
{
    const Run run = RunL2();
    BeginTick(run);
    Advance(run, 380);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int y = run.position;
    if (y == kMemoY) {
        AppendToMemo(kMemoL2);
        c.Brush.Style = lk::bsClear; // an outline only
        c.Rectangle(168, 423, 253, 508);
        CaptionBox(150, 253, {170, 395}, "Schmelze");
        DrawPicture(run, Picture::Next);
    } else if (y == 147) {
        CaptionBox(150, 253, {170, 395}, "MK-Bildung");
        ImageListL2.BkColor = lk::clRed;
        DrawPicture(run, Picture::Next);
        lk::Line(c, 59, 146, 204, 146);
        TraceCurve(Typ3LeftLiquidusY, {204, 146}, 296);
        TraceCurve(Typ3LeftSolidusY, {59, 146}, kDX);
    } else if (y == 223) {
        // The rest of the melt solidifies as eutectic.
        DrawTie(run, kTiesL2[std::size(kTiesL2) - 1]);
        DrawPicture(run, Picture::Next);
        lk::Line(c, kDX, kEutecticY, kEX - 1, kEutecticY);
    } else if (y == 227) {
        CaptionBox(120, 270, {125, 395}, "Alpha-MK+Eu+Beta-Seg");
        TieSeries(run, kTiesSolvus, nullptr, [](int) { return Picture::None; });
        SolvusCurves(kDX, {kEX, kEutecticY});
    } else if (y == kEndY) {
        SolidAtAxis(run, 370);
        DrawPicture(run, Picture::Again);
        EndRun(run);
    } else if (!TieSeries(run, kTiesL2, nullptr, [](int) { return Picture::Next; })) {
        TieSeries(run, kTiesSolvus, nullptr, [](int row) {
            if (row == 355)
                return Picture::Again;
            return Contains({231, 259, 275, 291, 307, 323, 339, 347}, row) ? Picture::Next : Picture::None;
        });
    }
}

// L(3): the eutectic alloy, molten down to the eutectic line.
void TFormZuTyp3::TimerL3Timer()
{
    const Run run = RunL3();
    BeginTick(run);
    Advance(run, 380);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int y = run.position;
    if (y == kMemoY) {
        AppendToMemo(kMemoL3);
        c.Brush.Style = lk::bsClear; // an outline only
        c.Rectangle(278, 423, 363, 508);
        CaptionBox(280, 363, {290, 395}, "Schmelze");
        DrawPicture(run, Picture::Next);
    } else if (y == 223) {
        CaptionBox(280, 363, {290, 395}, "Eutektikum");
        ImageListL3.BkColor = lk::clRed;
        DrawPicture(run, Picture::Next);
        lk::Line(c, kDX, kEutecticY, kEX - 1, kEutecticY);
    } else if (y == 227) {
        TieSeries(run, kTiesSolvus, nullptr, [](int) { return Picture::None; });
        SolvusCurves(kDX, {kEX, kEutecticY});
    } else if (y == kEndY) {
        SolidAtAxis(run, 370);
        EndRun(run);
    } else {
        TieSeries(run, kTiesSolvus, nullptr, [](int) { return Picture::None; });
    }
}

// L(4): homogeneous Beta, then Alpha segregates.
void TFormZuTyp3::TimerL4Timer()
{
    const Run run = RunL4();
    BeginTick(run);
    Advance(run, 380);
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int y = run.position;
    if (y == kMemoY) {
        AppendToMemo(kMemoL4);
        CaptionBox(385, 468, {395, 395}, "Schmelze ");
        c.Rectangle(383, 423, 467, 507);
        ImageListL4.BkColor = lk::clRed;
        DrawPicture(run, Picture::Next);
    } else if (y == 123) {
        // The first Beta crystals: on the solidus right of the alloy.
        CaptionBox(385, 468, {392, 395}, "MK-Bildung");
        DrawPicture(run, Picture::Next);
        lk::Line(c, 444, 123, 475, 123);
        TraceCurve(Typ3RightLiquidusY, {315, 207}, 443);
        TraceCurve(Typ3RightSolidusY, {443, 207}, 474);
    } else if (y == 207) {
        DrawTie(run, kTiesL4[std::size(kTiesL4) - 1]);
        DrawPicture(run, Picture::Next);
        lk::Line(c, 315, 207, 443, 207);
        CaptionBox(385, 468, {400, 395}, "Beta-MK");
    } else if (y == 283) {
        // The right solvus is reached: Alpha segregates from here on.
        lk::Line(c, 100, 283, 444, 283);
        CaptionBox(385, 510, {387, 395}, "Beta-MK+Alpha-Seg");
        SolvusCurves(100, {444, 283});
    } else if (y == kEndY) {
        SolidAtAxis(run, kEndY);
        DrawPicture(run, Picture::Again);
        EndRun(run);
    } else {
        if (y == 147)
            ImageListL4.BkColor = lk::clBlack;
        if (y == 367)
            ImageListL4.BkColor = lk::clNone;
        if (y == 175)
            lk::Line(c, 444, kStartY, 444, 175);
        const bool found = TieSeries(run, kTiesL4, nullptr, [](int row) {
            return Contains({127, 131, 135, 139, 143, 147, 151, 155, 163, 179, 191}, row) ? Picture::Next
                                                                                          : Picture::None;
        });
        if (!found) {
            TieSeries(run, kTiesSolvusL4, nullptr, [](int row) {
                if (row == 343)
                    return Picture::Again;
                return Contains({287, 299, 311, 323, 335, 351, 359}, row) ? Picture::Next : Picture::None;
            });
        }
    }
}

} // namespace phases
