// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZTAcon070.h"

namespace phases {

namespace {

using namespace ztacon;


// ---------------------------------------------------------------- the steel on the iron-carbon diagram

constexpr lk::PlacedText kAlloyBoxTexts[] = {{170, 248, " Stahl mit 0.7% C "}, {168, 263, "  Gleichgewicht "}};
// The alloy line at 0.70 % carbon from A(3) down; A(3) rises slightly to the right edge.
constexpr lk::Segment kAlloyLines[] = {{148, 194, 148, 400}, {148, 194, 360, 193}, {148, 202, 360, 202}};
constexpr lk::PlacedText kAlloyLabels[] = {{230, 172, " A(3) = 745°C "}, {230, 206, " A(1) = 723°C "}};

// ---------------------------------------------------------------- the demonstration curves

// Blue: austenite starts to form; white: ferrite dissolved, then carbide
// dissolved. The faster curves mark the crossings by row bands.
constexpr Dot kDots25[] = {{true, 219, 0, false, -3, -3, 3, 3},
                           {true, 232, 0, true, -6, 0, 0, 6},
                           {true, 255, 0, true, -6, 4, 0, 10}};
// Each dot here has its first field false and two values, the first no greater than the second. At
// 35 °C/min the values are 178 to 180, 164 to 167 and 110 to 125, so the last pair is the widest.
constexpr Dot kDots35[] = {{false, 178, 180, false, -3, -4, 3, 2},
                           {false, 164, 167, true, -7, -1, -1, 5},
                           {false, 110, 125, true, -9, 7, -3, 13}};
// At 900 °C/min the first two pairs lie lower than at 35 °C/min (165 to 168 and 150 to 154). The
// third pair, 110 to 120, stays close to its place.
constexpr Dot kDots900[] = {{false, 165, 168, false, -5, -4, 1, 2},
                            {false, 150, 154, true, -7, -1, -1, 5},
                            {false, 110, 120, true, -8, 5, -2, 11}};

// These curves share the 0.45 % steel's first two numbers and the three constants, with the slower
// two again given per minute over 60. Each fourth number is 4 or 5 higher: 260, 200 and 132
// against 256, 196 and 127.
constexpr DemoCurve kCurves[] = {
    {1, 54, 0.85 / 60, 260, 1, kDots25, " v = 2.5°C/min ", 0, -20},
    {0, 54, 13.3 / 60, 200, 3, kDots35, " v = 35°C/min ", -30, -20},
    {0, 53, 5.7, 132, 3, kDots900, " v = 900°C/min ", -20, -15},
};

// ---------------------------------------------------------------- the transformation lines

constexpr Label kAc1Labels[] = {{-40, -10, " A(c1b) ", lk::clBlack, 12}, {-5, 20, " F+P ", lk::clBlack, 8}};
// As in the 0.45 % window, the pieces F+A and +K name the ferrite, austenite and carbide region.
// The region texts use 8 here, where the line names use 12.
constexpr Label kAc3Labels[] = {{-40, -20, " A(c3) ", clNearBlack, 12},
                                {0, 3, "F+A", clNearBlack, 8},
                                {24, 9, "+K", clNearBlack, 8}};
// At 0.70 % carbon, A(c1e) is a line of its own, the end of carbide dissolution, which the
// explanation places well above A(c3). A+K names the region between the two, which holds austenite
// and carbide.
constexpr Label kAcmLabels[] = {{-30, -20, " A(c1e) ", lk::clBlack, 12}, {0, 9, "A+K", lk::clBlack, 8}};
constexpr Label kHomoLabels[] = {{10, 0, " AUSTENIT ", clNearBlack, 12},
                                 {40, 15, " homogen ", clNearBlack, 12},
                                 {-30, 35, "inhomogen ", clNearBlack, 12}};

// There are four lines here, against three for 0.45 % carbon, because A(c3) and A(c1e) no longer
// coincide. The timers the constructor passes are named in this same order.
constexpr TransformationLine kLines[] = {
    {0.0006, 270, 14, 237, 39, false, kAc1Labels}, // start of austenite formation
    {0.0007, 270, 24, 250, 40, false, kAc3Labels}, // ferrite dissolved
    {0.0005, 280, 66, 250, 40, false, kAcmLabels}, // carbide dissolved
    {0.002, 290, 80, 270, 50, true, kHomoLabels},  // homogeneous austenite
};

// ---------------------------------------------------------------- the micrographs

constexpr lk::PlacedText kBelowAc1[] = {{410, 355, "   < A(c1b)       "}, {410, 370, " Ferrit + Perlit   "}};
constexpr lk::PlacedText kBelowAc3[] = {{500, 355, " > A(c1b) und < A(c3) "},
                                        {500, 370, " Ferrit + Austenit +   "},
                                        {500, 385, " Resteisenkarbid      "}};
// This picture's texts use the same rows, 355 to 385, as the previous picture's. This stage keeps
// austenite and residual carbide but no ferrite.
constexpr lk::PlacedText kBelowAcm[] = {{625, 355, " > A(c3) und < A(c1e) "},
                                        {625, 370, "     Austenit +           "},
                                        {625, 385, "   Resteisenkarbid   "}};
// These texts start at row 21, 20 rows below their picture's row 1, whereas the other pictures'
// texts start 105 rows below. They also start at column 565, left of the picture at 645.
constexpr lk::PlacedText kAboveAcm[] = {{565, 21, "     > A(c1e)     "}, {565, 36, "     Austenit     "}};
// The last one lies at the top of the ZTA frame, over the curves' upper ends.
constexpr PictureEvent kPictures[] = {
    {0, {410, 250}, kBelowAc1},
    {220, {520, 250}, kBelowAc3},
    {232, {630, 250}, kBelowAcm},
    {254, {645, 1}, kAboveAcm},
};

// ---------------------------------------------------------------- the explanation

// The steel's own paragraphs; the closing ones are the same in both windows.
constexpr const char* kErlaeuterung[] = {
    " Die Grafik soll anhand eines unlegierten Stahles mit",
    " 0.70 % Kohlenstoff zeigen, wie die Bildung des Austenits",
    " von der Aufheizgeschwindigkeit abhängt (nach: Atlas zur",
    " Wärmebehandlung der Stähle).",
    " ",
    " Wird der Stahl z. B. mit 35 °C/min erwärmt, so beginnt bei",
    " etwa 730 °C die Umwandlung in Austenit (A[c1b]). Die Karbide",
    " lösen sich auf, und der Ferrit wandelt in Austenit um, bis",
    " bei 750 °C (A[c3]) kein Ferrit mehr vorhanden ist.",
    " Es bleiben Resteisenkarbide, die sich erst oberhalb von",
    " 850 °C auflösen. Homogener Austenit liegt erst oberhalb",
    " von 920 °C vor.",
    " ",
    " Alle Phasengrenzen verschieben sich mit steigender Aufheiz-",
    " geschwindigkeit zu höheren Temperaturen, denn die Diffusion",
    " braucht Zeit. Bei 0.70 % Kohlenstoff liegt das Ende der",
    " Auflösung der Karbide A[c1e] deutlich höher als das Ende",
    " der Umwandlung von Ferrit in Austenit.",
    " ",
    " Dieselbe Verschiebung gilt für das Erreichen des homogenen",
    " Austenits.",
    " ",
};

// pictureCount is 4, one per kPictures entry. Unlike the 0.45 % steel, boldButton is true and the
// learner font is 12. The learner label and number offsets, (-80, 35) and (-52, 35), stay 28
// columns apart as in that window.
constexpr Steel kSteel{
    .className = "TFormZTAcon070",
    .caption = "Kontinuierliches Zeit-Temperatur-Austenitisierungs-Schaubild für einen unlegierten Stahl "
               "mit C =  0.70 % (schematisch) ",
    .boxRightMargin = 770,
    .memoWidth = 368,
    .boldButton = true,
    .explanation = kErlaeuterung,
    .alloyBox = {156, 294, 296, 233},
    .alloyBoxTexts = kAlloyBoxTexts,
    .alloyLines = kAlloyLines,
    .alloyLabels = kAlloyLabels,
    .curves = kCurves,
    .lines = kLines,
    .pictures = kPictures,
    .pictureList = "TFormZTAcon070.ImageListGef",
    .pictureCount = 4,
    .learnerTopRow = 53,
    .learnerFontHeight = 12,
    .learnerLabel = {-80, 35},
    .learnerNumber = {-52, 35},
};

} // namespace

TFormZTAcon070::TFormZTAcon070() : HeatingWindow(kSteel)
{
    // Registers one timer per kLines entry, in the same order: start, ferrite dissolved, carbide
    // dissolved, homogeneous.
    SetLineTimers({&TimerAc1, &TimerAc3, &TimerAcm, &TimerHomo});
}

} // namespace phases
