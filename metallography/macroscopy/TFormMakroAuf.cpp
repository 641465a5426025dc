// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormMakroAuf.h"

namespace metallography {

namespace {

// The lines of the page: left edge in pixels, top in design units.
constexpr lk::PlacedText kLines[] = {
    {20, 5, "Makroskopische Untersuchungen:"},
    {20, 60, "Bruchflächen, Korrosionserscheinungen und andere Angriffe auf Oberflächen"},
    {20, 90, "sind häufig wert, fotografisch festgehalten zu werden, um sie zu"},
    {20, 120, "dokumentieren und mit anderen Befunden zu vergleichen."},
    {20, 170, "Mit konventioneller Technik (Negativfilm, Sofortbild) oder mit digitalen"},
    {20, 200, "Kameras und geeigneten Objektiven gelingen Nahaufnahmen ohne"},
    {20, 230, "nennenswerte Vergrößerung."},
    {20, 280, "Für höhere Vergrößerungen empfiehlt sich ein Stereomikroskop."},
    {20, 310, "Es erreicht Vergrößerungen bis etwa 50:1 und ermöglicht mit einer"},
    {20, 340, "aufgesetzten Kamera auch fotografische Aufnahmen der gewünschten"},
    {20, 370, "Bereiche."},
};

// Unlike on the light-microscopy pages, the window title is not the page's first line, which reads
// only "Makroskopische Untersuchungen:". This title names the stereo microscope instead.
constexpr const char* kCaption = "Makroskopische Betrachtung und  Aufnahmen mittels Stereomikroskop";

} // namespace

// The lines start at top 5. They step by 30 units within a paragraph and by 50 between the three
// paragraphs (120 to 170, 230 to 280). Inserting a line therefore means shifting every top below
// it.
TFormMakroAuf::TFormMakroAuf() : TextPageWindow("TFormMakroAuf", {kCaption, {30, 20, 750, 450}, kLines}) {}

} // namespace metallography
