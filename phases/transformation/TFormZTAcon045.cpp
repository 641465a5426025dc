// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZTAcon045.h"

namespace phases {

namespace {

using namespace ztacon;


// ---------------------------------------------------------------- the steel on the iron-carbon diagram

constexpr lk::PlacedText kAlloyBoxTexts[] = {{198, 248, " Stahl mit 0.45% C "}, {196, 263, "  Gleichgewicht "}};
// The alloy line at 0.45 % carbon from A(3) down, and A(3) and A(1) to the right edge.
constexpr lk::Segment kAlloyLines[] = {{113, 180, 113, 400}, {113, 180, 360, 180}, {113, 201, 360, 201}};
// Each label sits beside its line: A(3) at row 172, just above its line at row 180, and A(1) at
// row 206, just below its line at row 201. The rows give about 2.7 °C per pixel: 780 - 723 = 57 °C
// over 21 rows.
constexpr lk::PlacedText kAlloyLabels[] = {{230, 172, " A(3) = 780°C "}, {230, 206, " A(1) = 723°C "}};

// ---------------------------------------------------------------- the demonstration curves

// Blue: austenite starts to form; white: ferrite and carbide have dissolved.
constexpr Dot kDots25[] = {{true, 218, 0, false, -3, -3, 3, 3}, {true, 242, 0, true, -5, 0, 1, 6}};
// The faster the heating, the smaller these values: 218 and 242 at 2.5 °C/min, 162 and 183 at 35,
// and 93 and 111 at 900 °C/min.
constexpr Dot kDots35[] = {{true, 162, 0, false, -5, -3, 1, 3}, {true, 183, 0, true, -9, 4, -3, 10}};
constexpr Dot kDots900[] = {{true, 93, 0, false, -5, -3, 1, 3}, {true, 111, 0, true, -9, 5, -3, 11}};

// The slowest curve's constant is fitted to the diagram (0.85 instead of 0.95).
constexpr DemoCurve kCurves[] = {
    {1, 54, 0.85 / 60, 256, 1, kDots25, " v = 2.5°C/min ", -50, -20},
    {0, 54, 13.3 / 60, 196, 3, kDots35, " v = 35°C/min ", -50, -20},
    {0, 53, 5.7, 127, 3, kDots900, " v = 900°C/min ", -20, 0},
};

// ---------------------------------------------------------------- the transformation lines

constexpr Label kAc1Labels[] = {{-40, -10, " A(c1b) ", lk::clBlack, 12}, {0, 10, " F+P ", clNearBlack, 12}};
// The second and third labels together read F+A +K: ferrite, austenite and carbide, the letters of
// the explanation. The +K piece is offset 30 to the right and 6 down.
constexpr Label kAc3Labels[] = {{-40, -20, " A(c3)/A(c1e) ", lk::clBlack, 12},
                                {0, 7, "F+A", lk::clBlack, 12},
                                {30, 13, " +K", lk::clBlack, 12}};
// AUSTENIT and homogen have positive offsets, while inhomogen is offset to the other side at (-45,
// 35).
constexpr Label kHomoLabels[] = {{16, 0, " AUSTENIT ", clNearBlack, 12},
                                 {90, 5, " homogen ", clNearBlack, 12},
                                 {-45, 35, "inhomogen ", clNearBlack, 12}};

// The entries follow the order of their comments. Only the homogeneous-austenite line has its
// boolean set, and the 0.70 % steel does the same.
constexpr TransformationLine kLines[] = {
    {0.0005, 262, 14, 237, 39, false, kAc1Labels},  // start of austenite formation
    {0.0007, 235, 39, 250, 40, false, kAc3Labels},  // ferrite and carbide dissolved
    {0.0037, 235, 50, 250, 50, true, kHomoLabels},  // homogeneous austenite
};

// ---------------------------------------------------------------- the micrographs

constexpr lk::PlacedText kBelowAc1[] = {{404, 355, "   < A(c1b)       "}, {404, 370, " Ferrit + Perlit "}};
// These texts start at column 510, five columns left of their picture at 515. The other pictures'
// texts start at the picture's own column.
constexpr lk::PlacedText kBetween[] = {{510, 355, " > A(c1b),< A(c3)/A(c1e) "},
                                       {510, 370, " Ferrit + Austenit +         "},
                                       {510, 385, " Resteisenkarbid           "}};
// These texts start at row 315, 40 rows above the other pictures' 355. This matches the picture,
// which is placed 40 rows higher, at 210 instead of 250.
constexpr lk::PlacedText kAboveAc3[] = {{625, 315, " > A(c3)/A(c1e)       "}, {625, 330, "     Austenit             "}};
// The first numbers are 0, 220 and 241. The last two lie near the slowest curve's dot values of
// 218 and 242.
constexpr PictureEvent kPictures[] = {
    {0, {404, 250}, kBelowAc1},
    {220, {515, 250}, kBetween},
    {241, {625, 210}, kAboveAc3},
};

// ---------------------------------------------------------------- the explanation

// The steel's own paragraphs; the closing ones are the same in both windows.
constexpr const char* kErlaeuterung[] = {
    " Die Grafik soll anhand eines unlegierten Stahles mit",
    " 0.45 % Kohlenstoff zeigen, wie die Bildung des Austenits",
    " von der Aufheizgeschwindigkeit abhängt (nach: Atlas zur",
    " Wärmebehandlung der Stähle).",
    " ",
    " Wird der Stahl mit 2.5 °C/min erwärmt, so beginnt bei etwa",
    " 725 °C die Bildung des Austenits (A[c1b]). Die Karbide (K)",
    " lösen sich auf, und der Ferrit (F) wandelt in Austenit (A)",
    " um, bis bei etwa 780 °C (A[c1e], A[c3]) der Vorgang",
    " abgeschlossen ist. Es liegt dann ein inhomogener Austenit",
    " vor; homogen ist der Austenit erst oberhalb von 830 °C.",
    " ",
    " Mit steigender Aufheizgeschwindigkeit verschieben sich die",
    " Linien A[c1b], A[c1e] und A[c3], also die Phasengrenzen,",
    " zu höheren Temperaturen, denn die Diffusion braucht Zeit.",
    " Bei 0.45 % Kohlenstoff fallen die Linien A[c1e] und A[c3]",
    " bei kontinuierlicher Erwärmung zusammen.",
    " ",
    " Dieselbe Verschiebung gilt für das Erreichen des homogenen",
    " Austenits: je schneller erwärmt wird, desto höher liegt",
    " die Temperatur, ab der der Austenit homogen ist.",
    " ",
};

// Holds everything HeatingWindow receives for this steel. pictureCount is 3, the number of
// kPictures entries. The learner's label and number offsets, (-20, -2) and (8, -2), are 28 columns
// apart.
constexpr Steel kSteel{
    .className = "TFormZTAcon045",
    .caption = "Kontinuierliches Zeit-Temperatur-Austenitisierungs-Schaubild für einen unlegierten Stahl "
               "mit C =  0.45 % (schematisch) ",
    .boxRightMargin = 767,
    .memoWidth = 353,
    .boldButton = false,
    .explanation = kErlaeuterung,
    .alloyBox = {184, 294, 324, 233},
    .alloyBoxTexts = kAlloyBoxTexts,
    .alloyLines = kAlloyLines,
    .alloyLabels = kAlloyLabels,
    .curves = kCurves,
    .lines = kLines,
    .pictures = kPictures,
    .pictureList = "TFormZTAcon045.ImageListGef",
    .pictureCount = 3,
    .learnerTopRow = 77,
    .learnerFontHeight = 14,
    .learnerLabel = {-20, -2},
    .learnerNumber = {8, -2},
};

} // namespace

// The constructor only hands kSteel to HeatingWindow. Unlike TFormZTAcon070, it does not call
// SetLineTimers.
TFormZTAcon045::TFormZTAcon045() : HeatingWindow(kSteel) {}

} // namespace phases
