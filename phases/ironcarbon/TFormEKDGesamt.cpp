// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEKDGesamt.h"

#include "ironcarbon.h"

namespace phases {

namespace {

constexpr int kTextWidth = 530, kTextHeight = 200;
constexpr int kDiagramWidth = 790, kDiagramHeight = 530;

// The explanation: the two systems in their colours, then what tells them apart.
constexpr lk::PlacedText kHeading[] = {{10, 10, "metastabiles Eisen-Kohlenstoff-Schaubild"}};
constexpr lk::PlacedText kStableHeading[] = {{205, 30, "+ stabiles Eisen-Kohlenstoff-Schaubild."}};
constexpr lk::PlacedText kExplanation[] = {
    {10, 50, "Der Kohlenstoff kann im Eisen in zwei verschiedenen Phasen auftreten:"},
    {10, 70, "a) im stabilen System als Graphit; dieser Zustand wird nur bei sehr"},
    {10, 90, "   langsamer Abkühlung erreicht,"},
    {10, 110, "b) im metastabilen System bildet sich beim Abkühlen die intermediäre"},
    {10, 130, "   Phase Fe(3)C (Eisenkarbid), die Zementit genannt wird."},
};
constexpr lk::PlacedText kConclusion[] = {
    {10, 150, "  Technische Eisen-Kohlenstoff-Legierungen erstarren bevorzugt nach dem"},
    {10, 170, "  metastabilen System."},
};

} // namespace

TFormEKDGesamt::TFormEKDGesamt()
    : LessonWindow("TFormEKDGesamt", Lesson("Eisen-Kohlenstoff-Schaubild: metastabiler (stabiler) Zustand)"))
{
    OnPaint = [this] { FormPaint(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    PaintBoxText.OnPaint = [this] { PaintBoxTextPaint(); };
    MetastabilerstabilerZustand1.OnClick = [this] { MetastabilerstabilerZustand1Click(); };
    MetastabilerZustand1.OnClick = [this] { MetastabilerZustand1Click(); };
    StabilerZustand1.OnClick = [this] { StabilerZustand1Click(); };
    Textjanein1.OnClick = [this] { Textjanein1Click(); };
}

void TFormEKDGesamt::FormCreate() { PaintBoxText.SetFont(lk::Font{"helvetica", 13, false, lk::clBlack}); }

// Both boxes are placed at every paint: the explanation right-aligned at the
// top, the diagram across the window (its top rows lie under the menu).
void TFormEKDGesamt::FormPaint()
{
    SetAutoScroll(false);
    PaintBoxText.SetBounds(Width() - kTextWidth - 2, 1, kTextWidth, kTextHeight);
    PaintBoxHaupt.SetBounds(1, lk::div(Height() - kDiagramHeight - 60, 2), kDiagramWidth, kDiagramHeight);
}

void TFormEKDGesamt::PaintBoxHauptPaint()
{
    DrawIronCarbonDiagram(PaintBoxHaupt.Canvas, PaintBoxHaupt.Width(), IronCarbon::Combined);
}

void TFormEKDGesamt::PaintBoxTextPaint()
{
    lk::Canvas& c = PaintBoxText.Canvas;
    c.Brush = {kPaleYellow};
    c.Rectangle(0, 0, kTextWidth, kTextHeight);
    c.Font.Height = 12;
    c.Font.Color = lk::clBlue;
    lk::Texts(c, kHeading);
    c.Font.Color = lk::clRed;
    lk::Texts(c, kStableHeading);
    c.Font.Color = lk::clBlack;
    lk::Texts(c, kExplanation);
    c.Font.Color = lk::clBlue;
    lk::Texts(c, kConclusion);
}

// Both systems at once, drawn straight over whatever shows; the explanation goes away.
void TFormEKDGesamt::MetastabilerstabilerZustand1Click()
{
    PaintBoxHauptPaint();
    PaintBoxText.SetVisible(false);
}

// One system alone, over the repainted window; it stays until the next repaint.
void TFormEKDGesamt::MetastabilerZustand1Click()
{
    PaintBoxText.SetVisible(false);
    Repaint();
    DrawIronCarbonDiagram(PaintBoxHaupt.Canvas, PaintBoxHaupt.Width(), IronCarbon::Metastable);
}

void TFormEKDGesamt::StabilerZustand1Click()
{
    PaintBoxText.SetVisible(false);
    Repaint();
    DrawIronCarbonDiagram(PaintBoxHaupt.Canvas, PaintBoxHaupt.Width(), IronCarbon::Stable);
}

// Back to both systems, with the explanation shown or hidden in turn.
void TFormEKDGesamt::Textjanein1Click()
{
    Repaint();
    PaintBoxText.SetVisible(!PaintBoxText.Visible());
}

} // namespace phases
