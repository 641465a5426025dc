// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMEin.h"

namespace metallography {

namespace {

// The lines of the page: left edge in pixels, top in design units.
constexpr lk::PlacedText kLines[] = {
    {20, 30, "Mit Hilfe des Rasterelektronenmikroskops (REM) können glatte und rauhe Oberflächen"},
    {20, 60, "bei großer Schärfentiefe und hoher Auflösung untersucht werden."},
    {20, 110, "Bei vergleichbarer Vergrößerung ist die Schärfentiefe etwa 300-mal so groß"},
    {20, 140, "wie die des Lichtmikroskops."},
    {20, 180, "Das REM eignet sich daher besonders für unebene Oberflächen wie z.B."},
    {20, 210, "Bruchflächen."},
    {20, 260, "Die Auflösung erreicht etwa 10 nm; die Proben können bis etwa"},
    {20, 290, "100000-fach vergrößert werden."},
    {20, 340, "Das REM wird universell eingesetzt, sowohl in der Forschung und"},
    {20, 370, "Entwicklung als auch in der Schadensanalyse und der"},
    {20, 400, "Qualitätssicherung."},
};

// A string literal with static storage, so the pointer held in the page's settings never dangles;
// it is the first field, before the box and the eleven lines.
constexpr const char* kCaption = "Einleitung zur Rasterelektronenmikroskopie";

} // namespace

// The box's fourth value is 480, 30 more than on the other text pages, and this page's last line
// sits lower, at top 400. The lines step by 30 within a sentence and by 40 or 50 between
// sentences.
TFormREMEin::TFormREMEin() : TextPageWindow("TFormREMEin", {kCaption, {25, 20, 755, 480}, kLines}) {}

} // namespace metallography
