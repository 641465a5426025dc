// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormDauerEinfluss.h"

namespace mechanical {

namespace {

// Each group shares its colour with its factors' panels, so the colour shows which group a factor
// belongs to.
constexpr lk::Color clMaterial = lk::hex(0xFFFF80);
constexpr lk::Color clShape = lk::hex(0xFF8040);
constexpr lk::Color clLoading = lk::hex(0x00FF00);
constexpr lk::Color clEnvironment = lk::hex(0x80FFFF);

// The lines from each group to its factors; their right ends lie under the
// factors' panels.
constexpr lk::Segment kTree[] = {
    {200, 80, 300, 80},   {300, 40, 300, 120},  {300, 40, 400, 40},   {300, 80, 400, 80},   {300, 120, 400, 120},
    {200, 210, 400, 210}, {300, 170, 300, 250}, {300, 170, 400, 170}, {300, 250, 400, 250},
    {200, 340, 400, 340}, {300, 300, 300, 380}, {300, 300, 400, 300}, {300, 380, 400, 380},
    {200, 450, 300, 450}, {300, 430, 300, 470}, {300, 430, 400, 430}, {300, 470, 400, 470},
};

} // namespace

// Only the paint handler is bound here; the panels are laid out in FormCreate.
TFormDauerEinfluss::TFormDauerEinfluss()
    : LessonWindow("TFormDauerEinfluss", Lesson("Einfluss auf die Dauerfestigkeit"))
{
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

void TFormDauerEinfluss::FormCreate()
{
    SetAutoScroll(false);
    // The box sits at (30, 20) while panels use form coordinates, so tree points are offset by
    // that. For example, the material panel's right-centre (50 + 180, 80 + 20) = (230, 100) is
    // tree point (200, 80).
    PaintBoxHaupt.SetBounds(30, 20, 750, 510);

    // Holds a reference, so place changes the form's own panel members.
    struct Box {
        lk::Panel& panel;
        const char* caption;
        lk::Color colour;
        int left, top;
    };
    // Groups are 180 x 40 with 24-pixel captions, factors 380 x 30 with 20-pixel ones.
    const Box groups[] = {
        {PanelWerk, "Werkstoff", clMaterial, 50, 80},
        {PanelForm, "Bauteilform", clShape, 50, 210},
        {PanelBela, "Belastung", clLoading, 50, 340},
        {PanelUmge, "Umgebung", clEnvironment, 50, 450},
    };
    // Factor tops are 40 pixels apart within a group and 45 to 50 apart across groups. With height
    // 30, each panel's centre (top + 15) meets a branch: PanelKris at 45 gives 60, which is tree y
    // 40 + 20.
    const Box factors[] = {
        {PanelKris, "Kristallgitter", clMaterial, 350, 45},
        {PanelBeha, "Wärmebehandlung", clMaterial, 350, 85},
        {PanelEige, "Eigenspannungen", clMaterial, 350, 125},
        {PanelKerb, "Kerbeinfluss", clShape, 350, 175},
        {PanelOber, "Oberflächenzustand", clShape, 350, 215},
        {PanelAbme, "Bauteilabmessungen", clShape, 350, 255},
        {PanelBear, "Belastungsart", clLoading, 350, 305},
        {PanelMitt, "Mittelspannung", clLoading, 350, 345},
        {PanelSpFr, "Spannungen und Frequenz", clLoading, 350, 385},
        {PanelTemp, "Temperatur", clEnvironment, 350, 430},
        {PanelMedi, "Umgebungsmedium", clEnvironment, 350, 470},
    };
    // Sets caption, colour, font and bounds in one place, so groups and factors differ only in
    // size and font height.
    auto place = [](const Box& b, int width, int height, int fontHeight) {
        b.panel.SetCaption(b.caption);
        b.panel.SetColor(b.colour);
        b.panel.SetFont({"MS Sans Serif", fontHeight, true, lk::clBlack});
        b.panel.SetBounds(b.left, b.top, width, height);
    };
    for (const Box& b : groups)
        place(b, 180, 40, 24);
    for (const Box& b : factors)
        place(b, 380, 30, 20);
}

void TFormDauerEinfluss::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    // Pen width 3 also applies to the tree lines drawn after the frame.
    c.Pen = {lk::clBlack, 3};
    c.Brush = {lk::clWhite};
    c.Rectangle(0, 0, 750, 510);
    lk::Lines(c, kTree);
}

} // namespace mechanical
