// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormDefWarm.h"

namespace phases {

namespace {
// Left edge shared by the four quoted lines.
constexpr int kMargin = 20;

// The quote lines are 40 rows apart from row 60; the source line sits 80 rows below the last of
// them, further right at x 420.
constexpr lk::PlacedText kBlack[] = {
    {kMargin, 60, "\"Die Wärmebehandlung ist ein Vorgang, in dessen Verlauf ein Werkstück"},
    {kMargin, 100, "oder ein Bereich eines Werkstücks absichtlich Temperatur-Zeit-Folgen"},
    {kMargin, 140, "und/oder chemischen Einwirkungen ausgesetzt wird, um ihm Eigenschaften"},
    {kMargin, 180, "zu verleihen, die für seine Weiterverarbeitung oder Verwendung erforderlich sind.\""},
    {420, 260, " Definition nach DIN EN 10052"},
};
} // namespace

// Only the black texts are given; the empty list and the last argument (a 770 by 450 value and an
// 18-size black helvetica font) go straight to TextPageWindow.
TFormDefWarm::TFormDefWarm()
    : TextPageWindow("TFormDefWarm", "Wärmebehandlung", kBlack, {},
                     {770, 450, lk::Font{"helvetica", 18, false, lk::clBlack}})
{
}

} // namespace phases
