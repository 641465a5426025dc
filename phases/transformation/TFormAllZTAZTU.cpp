// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormAllZTAZTU.h"

namespace phases {

namespace {
// Each line is 20 pixels below the previous one, with 30 pixels between paragraphs (rows 10, 30,
// then 60, 80). Every line starts with a space. The last line is at row 450, on a sheet 480 pixels
// high.
constexpr lk::PlacedText kBlack[] = {
    {0, 10, " Ein kontinuierliches Zeit-Temperatur-Austenitisierungs-Schaubild gibt Auskunft über die"},
    {0, 30, " Austenitbildung in Abhängigkeit von der Erwärmungsgeschwindigkeit."},

    {0, 60, " Unter Austenitbildung (Austenitisierung) versteht man die Bildung eines homogenen,"},
    {0, 80, " feinkörnigen Austenits (Gamma-Mischkristallgefüge) im Stahl."},

    {0, 110, " Das isotherme ZTA-Schaubild gibt Auskunft über die Austenitbildung nach einer definierten,"},
    {0, 130, " technisch sinnvollen, schnellen Erwärmung mit anschließendem isothermen Versuch"},
    {0, 150, " (konstante Temperatur)."},

    {0, 180, " Ein kontinuierliches Zeit-Temperatur-Umwandlungs-Schaubild zeigt Beginn und Ende der"},
    {0, 200, " Austenitumwandlung in Abhängigkeit von stetigen Abkühlgeschwindigkeiten."},

    {0, 230, " Im isothermen ZTU-Schaubild wird der Austenit schnell auf eine bestimmte Temperatur"},
    {0, 250, " abgekühlt; anschließend werden Beginn und Ende der Umwandlung bei dieser Temperatur"},
    {0, 270, " (isotherm) verfolgt."},

    {0, 300, " Neben Austenit, Ferrit und Perlit, die aus dem Eisen-Kohlenstoff-Schaubild bekannt sind,"},
    {0, 320, " treten in ZTU-Schaubildern Bainit (Zwischenstufengefüge), das im Temperaturbereich"},
    {0, 340, " zwischen Perlit- und Martensitstufe entsteht, und Martensit auf. Martensit ist ein"},
    {0, 360, " feinnadeliges, sehr hartes und sprödes Gefüge. Es entsteht beim Abschrecken aus dem"},
    {0, 380, " Austenit, wenn die Abkühlgeschwindigkeit so groß ist, dass der Kohlenstoff keine Zeit hat,"},
    {0, 400, " aus dem Eisengitter herauszudiffundieren; er bleibt im Martensit zwangsgelöst."},

    {0, 430, " Zeitabhängige Phasenänderungen werden in ZTU/ZTA-Schaubildern mit logarithmischer"},
    {0, 450, " Zeitachse dargestellt, um die Zeit zu raffen."},
};

// The two kinds of continuous diagram stand out in blue, written over the
// black words just after " Ein ".
constexpr lk::PlacedText kBlue[] = {
    {30, 10, "kontinuierliches Zeit-Temperatur-Austenitisierungs-Schaubild"},
    {30, 180, "kontinuierliches Zeit-Temperatur-Umwandlungs-Schaubild"},
};
} // namespace

// Passes a 780 x 480 sheet instead of the default 770 x 460. The sheet keeps the default font and
// has no red lines. FormPaint then places it at ((796 - 780) div 2, (580 - 480 - 50) div 2) = (8,
// 25) in a 796 x 580 window.
TFormAllZTAZTU::TFormAllZTAZTU()
    : TextPageWindow("TFormAllZTAZTU", "Allgemeines zu ZTA und ZTU-Schaubilder", kBlack, kBlue, {780, 480})
{
}

// The window's own font, bold 15-pixel helvetica, is also the status bar's;
// the page keeps its 14 pixels.
void TFormAllZTAZTU::FormCreate()
{
    // The base step gives PaintBoxText the sheet's font. Because this constructor passed only a
    // size, that font is the default kPageFont.
    TextPageWindow::FormCreate();
    SetFont(lk::Font{"helvetica", 15, true, lk::clBlack});
}

} // namespace phases
