// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormDauerText.h"

#include "lessonkit/textpage.h"

namespace mechanical {

namespace {

// Four paragraphs, the third and fourth set off by a wider gap.
constexpr lk::PlacedText kLines[] = {
    {20, 20, "Zeitlich veränderliche und sich wiederholende Belastungen schädigen einen"},
    {20, 50, "Werkstoff oft schon unterhalb der Streckgrenze, bis es schließlich zum"},
    {20, 80, "Dauerbruch kommt."},
    {20, 110, "Der Dauerschwingversuch liefert Kennwerte für Bauteile, die schwingend"},
    {20, 140, "(schwellend oder wechselnd) beansprucht werden."},
    {20, 190, "Meist wird die Probe sinusförmig mit gleichbleibender Spannungsamplitude"},
    {20, 220, "auf verschiedenen Spannungsstufen belastet, bis sie bricht. Die dabei"},
    {20, 250, "erreichte Bruchschwingspielzahl wird festgehalten und im Wöhlerdiagramm"},
    {20, 280, "über der Spannungsamplitude aufgetragen."},
    {20, 330, "Geprüft wird auf Zug-Druck-Prüfmaschinen, Umlaufbiegemaschinen,"},
    {20, 360, "Wechselbiegemaschinen und Torsionsprüfmaschinen."},
};

// The page's background colour, passed to PaintTextPage together with the 18-pixel font height.
constexpr lk::Color clSheet = lk::hex(0xFFFABE);

} // namespace

TFormDauerText::TFormDauerText() : LessonWindow("TFormDauerText", Lesson("Dauerschwingversuch"))
{
    OnPaint = [this] { FormPaint(); };
    // The page is drawn from the constant kLines on each paint of the box.
    PaintBoxText.OnPaint = [this] { lk::PaintTextPage(PaintBoxText, {clSheet, 18, kLines}); };
}

// Font height 18 matches the height passed to PaintTextPage.
void TFormDauerText::FormCreate() { PaintBoxText.SetFont({"helvetica", 18, false, lk::clBlack}); }

void TFormDauerText::FormPaint()
{
    SetAutoScroll(false);
    // Recomputed on every form paint, so the page follows the window size. A 900 x 600 window
    // gives left (900 - 760) / 2 = 70 and top (600 - 520) / 2 = 40.
    PaintBoxText.SetBounds(lk::div(Width() - 750 - 10, 2), lk::div(Height() - 450 - 70, 2), 750, 450);
}

} // namespace mechanical
