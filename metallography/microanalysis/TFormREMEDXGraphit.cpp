// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMEDXGraphit.h"

#include <cmath>
#include <span>

namespace metallography {

namespace {

enum Spectrum { kCastIron, kGraphite, kPearlite };

// The 16 bars in four groups: iron K (A), iron L (B), iron K-beta (C) and
// carbon (D). Their x positions for each spectrum (design units) ...
constexpr std::array<std::array<int, 16>, 3> kBarX = {{
    {162, 164, 166, 168, 170, 16, 18, 20, 22, 24, 176, 178, 180, 10, 12, 14},
    {427, 429, 431, 433, 435, 281, 283, 285, 287, 289, 441, 443, 445, 275, 277, 279},
    {702, 704, 706, 708, 710, 546, 548, 550, 552, 554, 716, 718, 720, 540, 542, 544},
}};
// ... and how much each spectrum's timer grows them per tick (0: not drawn).
constexpr std::array<std::array<int, 16>, 3> kBarStep = {{
    {4, 8, 9, 8, 4, 1, 2, 3, 2, 1, 1, 2, 1, 1, 3, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 10, 5},
    {4, 8, 9, 8, 4, 1, 2, 3, 2, 1, 1, 2, 1, 1, 1, 0},
}};
// The bar whose top ends the growth, once it has passed above 380: the
// centre of the iron K group, or the centre carbon bar for graphite.
constexpr int kEndBar[] = {2, 14, 2};
constexpr int kEndTop = 380;

// The labels written when a spectrum has grown.
constexpr lk::PlacedText kCastIronLabels[] = {
    {24, 450, "Fe"}, {160, 360, "Fe"}, {180, 460, "Fe"}, {10, 450, "C"}, {130, 333, "Spektrum Gusseisen"}};
constexpr lk::PlacedText kGraphiteLabels[] = {{275, 350, "C"}, {415, 333, "Spektrum Graphit"}};
constexpr lk::PlacedText kPearliteLabels[] = {
    {554, 450, "Fe"}, {690, 360, "Fe"}, {710, 460, "Fe"}, {535, 480, "C"}, {685, 333, "Spektrum Perlit"}};
constexpr std::span<const lk::PlacedText> kEndLabels[] = {kCastIronLabels, kGraphiteLabels, kPearliteLabels};

constexpr const char* kSideText[] = {
    "Die rasterelektronen-", "mikroskopische Aufnahme", "zeigt das Gefüge eines", "perlitischen Gusseisens, ",
    "(Grauguss GG),", "mit lamellarem Graphit", "(REM-Bild: dunkle Streifen)", "Die energiedispersive",
    "Röntgenspektroskopie", "(EDX) liefert verschiedene", "Spektren (siehe Menue):",
};

constexpr lk::Segment kScaleBar[] = {{640, 270, 740, 270}, {640, 263, 640, 277}, {740, 263, 740, 277}};

} // namespace

TFormREMEDXGraphit::TFormREMEDXGraphit() : LessonWindow("TFormREMEDXGraphit", Lesson("EDX-Spektrum: Gusseisen"))
{
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    OnClose = [this] { StopAll(); };
    SpektrumGesamtbild1.OnClick = [this] { StartSpectrum(kCastIron); };
    SpektrumGraphit1.OnClick = [this] { StartSpectrum(kGraphite); };
    SpektrumPerlit1.OnClick = [this] { StartSpectrum(kPearlite); };
    Neu1.OnClick = [this] {
        StopAll();
        Repaint();
    };
    TimerBild.OnTimer = [this] { Grow(kCastIron); };
    TimerGraphit.OnTimer = [this] { Grow(kGraphite); };
    TimerPerlit.OnTimer = [this] { Grow(kPearlite); };
}

void TFormREMEDXGraphit::FormCreate()
{
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, true, lk::clBlack});
    PaintBoxHaupt.SetBounds(1, -15, sx(790), sy(530));
    // The micrograph keeps its pixel size; its place moves out steeply with
    // the screen (2, 5 at 800 x 600; 63, 36 at 1024 x 768).
    ImageBild.SetBounds(lk::Round(2 * std::pow(ScaleX, 14)), lk::Round(5 * std::pow(ScaleY, 8)), 600, 310);
    ImageBild.SetPicture(lk::LoadPicture("metallography", "TFormREMEDXGraphit.ImageBild"));
}

// Every spectrum may be shown once per reset; while one grows the others
// wait, because all three grow the one shared bar set.
void TFormREMEDXGraphit::StartSpectrum(int spectrum)
{
    for (lk::MenuItem* m : {&SpektrumGesamtbild1, &SpektrumGraphit1, &SpektrumPerlit1})
        m->SetEnabled(false);
    Step.Used[static_cast<size_t>(spectrum)] = true;
    Step.BarX = kBarX[static_cast<size_t>(spectrum)];
    Step.BarTop.fill(kBaseline);
    lk::Timer* timers[] = {&TimerBild, &TimerGraphit, &TimerPerlit};
    timers[spectrum]->SetEnabled(true);
}

void TFormREMEDXGraphit::EnableUnused()
{
    lk::MenuItem* items[] = {&SpektrumGesamtbild1, &SpektrumGraphit1, &SpektrumPerlit1};
    for (size_t i = 0; i < 3; ++i)
        items[i]->SetEnabled(!Step.Used[i]);
}

void TFormREMEDXGraphit::StopAll()
{
    TimerBild.SetEnabled(false);
    TimerGraphit.SetEnabled(false);
    TimerPerlit.SetEnabled(false);
    Step.Used = {};
    EnableUnused();
}

// One tick: every bar of the spectrum grows by its step; once the deciding
// bar has passed above 380 the spectrum is named and the timer stops.
void TFormREMEDXGraphit::Grow(int spectrum)
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const auto& steps = kBarStep[static_cast<size_t>(spectrum)];
    c.Pen = {lk::clRed, 3};
    for (size_t i = 0; i < kBars; ++i) {
        if (steps[i] == 0)
            continue;
        lk::Line(c, {sx(Step.BarX[i]), sy(Step.BarTop[i])}, {sx(Step.BarX[i]), sy(Step.BarTop[i] - steps[i])});
        Step.BarTop[i] -= steps[i];
    }
    if (Step.BarTop[static_cast<size_t>(kEndBar[spectrum])] >= kEndTop)
        return;
    c.Brush.Style = lk::bsClear;
    c.Font.Name = "MS Sans Sarif";
    c.Font.Height = sx(12);
    lk::Texts(c, kEndLabels[spectrum], lk::ScalingOf(*this));
    lk::Timer* timers[] = {&TimerBild, &TimerGraphit, &TimerPerlit};
    timers[spectrum]->SetEnabled(false);
    EnableUnused();
}

void TFormREMEDXGraphit::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const lk::Scaling s = lk::ScalingOf(*this);
    c.Pen = {lk::hex(0x010000), 1};
    c.Brush = {lk::clYellow};
    c.Rectangle(0, 0, sx(600), sy(320)); // the frame behind the picture
    // Three spectrum panels, each with its inner field.
    c.Brush.Color = lk::clWhite;
    for (int i = 0; i < 3; ++i) {
        const int x = 265 * i;
        c.Rectangle(sx(x), sy(330), sx(x + 260), sy(525));
        c.Rectangle(sx(x + 5), sy(350), sx(x + 255), sy(510));
    }
    c.Brush.Color = lk::hex(0xFEDE01);
    c.Rectangle(sx(615), sy(15), sx(790), sy(330));

    c.Font.Height = sx(12);
    c.Brush.Style = lk::bsClear;
    for (int i = 0; i < 11; ++i)
        c.TextOut(sx(618), sy(20 + 20 * i), kSideText[i]);
    c.TextOut(sx(648), sy(250), "REM-Aufnahme");
    lk::Lines(c, kScaleBar, s);
    c.TextOut(sx(666), sy(275), "0.005 mm");

    // Axes: intensity up, energy 1 to 8 keV along.
    for (int x : {5, 270, 535})
        c.TextOut(sx(x), sy(333), "Intensität");
    for (int first : {25, 290, 565})
        for (int k = 0; k < 8; ++k)
            c.TextOut(sx(first + 25 * k), sy(510), std::to_string(k + 1));
    for (int x : {226, 486, 755})
        c.TextOut(sx(x), sy(510), "E/keV");
}

} // namespace metallography
