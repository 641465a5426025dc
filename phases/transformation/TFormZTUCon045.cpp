// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormZTUCon045.h"

#include "lessonkit/assets.h"

namespace phases {

namespace {

using namespace ztucon;

// ---------------------------------------------------------------- diagram

// The time axis and the carbon axis. The time axis carries the decades 0.1 s to
// 10^5 s under the grid lines (base "10" five pixels left of the line, its
// exponent raised to the right); the label of the last decade sits further
// left so that its exponent stays inside the paint box.
constexpr ColouredText kAxisLabels[] = {
    {407, 436, "10", lk::clWhite},
    {423, 430, "-1", lk::clWhite},
    {461, 436, "1", lk::clWhite},
    {515, 436, "10", lk::clWhite},
    {569, 436, "10", lk::clWhite},
    {585, 430, "2", lk::clWhite},
    {623, 436, "10", lk::clWhite},
    {639, 430, "3", lk::clWhite},
    {677, 436, "10", lk::clWhite},
    {693, 430, "4", lk::clWhite},
    {724, 436, "10", lk::clWhite},
    {739, 430, "5", lk::clWhite},
    {674, 455, "Zeit/sec", lk::clWhite},
    {45, 436, "0", lk::clWhite},
    {103, 436, "0.4", lk::clWhite},
    {161, 436, "0.8", lk::clWhite},
    {219, 436, "1.2", lk::clWhite},
    {277, 436, "1.6", lk::clWhite},
    {335, 436, "2.0", lk::clWhite},
    {161, 455, "Kohlenstoffgehalt/Gew.%", lk::clWhite},
};

// Points and phase fields of the iron-carbon diagram.
constexpr lk::PlacedText kEkdTexts[] = {
    {53, 104, "G"},
    {169, 185, "S"},
    {349, 29, "E"},
    {57, 168, "P"},
    {331, 189, "723°C"},
    {299, 36, "1147°C"},
    {160, 90, " Austenit "},
    {270, 110, " Austenit "},
    {270, 124, "+Zementit "},
    {58, 158, " Austenit "},
    {74, 172, "+ Ferrit "},
    {62, 206, " Ferrit "},
    {70, 280, " Perlit "},
    {72, 294, "+ Ferrit "},
    {230, 280, " Perlit "},
    {240, 294, "+ Zementit "},
    {170, 335, "Eutektoid "},
    {170, 348, " Perlit "},
};

// ZTU diagram, (time decade, °C): the martensite start, then the lines where
// the transformations of austenite start and end.
constexpr DiagramPoint kMs[] = {{0, 340}, {1.47, 340}, {2.47, 276}};
constexpr DiagramPoint kLine2[] = {{2.65, 140}, {2.0, 600}, {2.02, 610}, {2.1, 620},
                                         {2.2, 630},  {3, 646},   {4, 664},    {5, 678}};
constexpr DiagramPoint kLine3[] = {{1.29, 520}, {1.37, 564}, {1.4, 578}, {1.5, 600}, {1.7, 620},
                                           {1.85, 636}, {2.0, 644},  {2.02, 648}, {2.1, 650}, {2.2, 652},
                                           {3, 670},    {4, 686},    {5, 700}};
constexpr DiagramPoint kLine4[] = {{5, 744},    {4, 728},    {3, 716},    {2, 696},
                                          {1.8, 688},  {1.6, 680},  {1.4, 666},  {1.22, 640},
                                          {1.17, 628}, {1.16, 596}, {1.36, 470}};
constexpr DiagramPoint kLine5[] = {{1.47, 340}, {1.32, 400}, {1.28, 420}, {1.32, 460}, {2.0, 600}};
constexpr DiagramLine kZtuLines[] = {kMs, kLine2, kLine3, kLine4, kLine5};

constexpr lk::PlacedText kRegionLabels[] = {
    {534, 124, "Austenit"}, {499, 199, "Ferrit"},    {487, 233, "Perlit"},
    {499, 274, "Bainit"},   {418, 369, "Martensit"}, {441, 301, "Ms"},
};

constexpr lk::PlacedText kAlloyBoxTexts[] = {{204, 226, " Stahl mit 0.45% C "}, {201, 240, "  Gleichgewicht "}};

// The alloy line at 0.45 % carbon and its upper and lower critical temperatures.
constexpr lk::Segment kAlloyLines[] = {{115, 165, 115, 430}, {115, 165, 370, 165}, {115, 184, 370, 184}};
constexpr lk::PlacedText kAlloyLabels[] = {{240, 149, " A(3) = 780°C "}, {240, 189, " A(1) = 723°C "}};

constexpr Diagram kDiagram{
    412, 10, 380, kAxisLabels, kEkdTexts, kZtuLines, kRegionLabels, {189, 267, 334, 212}, kAlloyBoxTexts,
    kAlloyLines, kAlloyLabels,
};

// ---------------------------------------------------------------- curves

// Near-equilibrium cooling: ferrite from A(3), pearlite at A(1).
constexpr Dot kDotsGleich[] = {{310, false, -15, -8, -9, -2}, {328, true, -6, -5, 0, 1}};
constexpr lk::PlacedText kGleichBox[] = {
    {442, 67, " ~ "}, {456, 63, "Gleichgewicht "}, {450, 76, " sehr langsame "}, {456, 90, " Abkühlung "}};
constexpr lk::PlacedText kGleichFractions[] = {{427, 124, " 55 % Perlit "}, {427, 138, " 45 % Ferrit "}};
constexpr Equilibrium kEquilibrium{
    0.000361, kDotsGleich, {{{115, 165, 740, 165}, {115, 184, 740, 184}}}, {427, 110, 563, 56}, kGleichBox,
    kGleichFractions,
};

// 0.04 °C/s: ferrite, then pearlite; normalised structure.
constexpr Phase kPhases004[] = {
    {-kNoLimit, 238, PhaseKind::Law, 2},
    {238, kNoLimit, PhaseKind::Law, 1},
};
constexpr EndText kEnd004[] = {{-40, 0, " v = 0.04°C/s "}, {-40, 16, " Normalisiert "}};
constexpr Dot kDots004[] = {{236, false, -8, -6, -2, 0}, {246, false, -6, -7, 0, -1}, {250, true, -6, -8, 0, -2}};

// 0.6 °C/s: ferrite from 720 °C, pearlite below 670 °C, complete at 650 °C.
constexpr Phase kPhases06[] = {
    {-kNoLimit, 168, PhaseKind::Law, 2},
    {168, 230, PhaseKind::StepThenDraw, 1, 3.3, 92, -214},
};
constexpr EndText kEnd06[] = {{-20, -20, " v = 0.6°C/s "}};
constexpr Dot kDots06[] = {{166, false, -8, -7, -2, -1}, {172, false, -5, -7, 1, -1}, {176, true, -6, -12, 0, -6}};

// 15 °C/s: ferrite and pearlite; the arrest while pearlite forms.
constexpr Phase kPhases15[] = {
    {-kNoLimit, 100, PhaseKind::Law, 3},
    {100, 113, PhaseKind::DrawThenStep, 2, 0, 0, 58},
    {113, 170, PhaseKind::DrawThenStep, 2, 4, 0, -392},
};
constexpr EndText kEnd15[] = {{5, 7, " v = 15°C/s "}};
constexpr Dot kDots15[] = {{96, false, -7, -6, -1, 0}, {104, false, -7, -3, -1, 3}, {118, true, -7, -12, -1, -5}};

// 60 °C/s: ferrite, pearlite, bainite, martensite.
constexpr Phase kPhases60[] = {
    {-kNoLimit, 73, PhaseKind::Law, 3},
    {73, 80, PhaseKind::DrawThenStep, 2, 0, 0, 81},
    {80, 150, PhaseKind::DrawThenStep, 2, 3.35, 88, 110},
};
constexpr EndText kEnd60[] = {{-40, -10, " v = 60°C/s "}};
constexpr Dot kDots60[] = {{72, false, -10, -14, -4, -8},
                           {83, false, -10, -10, -4, -4},
                           {91, false, -8, -16, -2, -10},
                           {109, true, -7, -8, -1, -2}};

// 600 °C/s: no time for diffusion, martensite only.
constexpr Phase kPhases600[] = {
    {-kNoLimit, 44, PhaseKind::Law, 3},
    {44, 80, PhaseKind::DrawThenStep, 3, 2.4, 93, 277},
};
constexpr EndText kEnd600[] = {{-70, -10, " v = 600°C/s "}, {-70, 7, "   Martensit   "}};
constexpr Dot kDots600[] = {{51, false, -9, -13, -3, -7}};

// The five rates in menu order (the curve commands 1 to 5).
constexpr Curve kRates[] = {
    {0.0152, kPhases004, 274 - 50, kEnd004, kDots004},
    {0.38, kPhases06, 274 - 50, kEnd06, kDots06},
    {9.12, kPhases15, 274 - 50, kEnd15, kDots15},
    {38, kPhases60, 274 - 30, kEnd60, kDots60},
    {258.4, kPhases600, 274 - 40, kEnd600, kDots600},
};

// ---------------------------------------------------------------- texts

constexpr const char* kErlaeuterung[] = {
    " Die Darstellung zeigt ein ZTU-Schaubild kontinuierlicher Ab-",
    " kühlung für einen unlegierten Stahl mit 0.45 % C. In das",
    " Schaubild sind Abkühlungskurven mit verschiedenen, jeweils",
    " konstanten Abkühlungsgeschwindigkeiten eingetragen (nach:",
    " Atlas zur Wärmebehandlung der Stähle).",
    " ",
    " Die Kurve, die eine Abkühlung unter Gleichgewichtsbedingungen",
    " annähert, soll den Zusammenhang zwischen dem Eisen-",
    " Kohlenstoff-Diagramm (EKD) und einem ZTU-Schaubild zeigen.",
    " ",
    " Wird der Stahl nach dem Austenitisieren bei 800 °C mit einer",
    " mittleren Geschwindigkeit von 0.6 °C/s abgekühlt, so bildet",
    " sich ab 720 °C Ferrit. Unterhalb von 670 °C beginnt die",
    " Perlitbildung; bei 650 °C ist die Umwandlung abgeschlossen.",
    " ",
    " Bei einer mittleren Abkühlungsgeschwindigkeit von 60 °C/s",
    " beginnt die Ferritbildung bei etwa 635 °C, die Perlitbildung",
    " bei 580 °C. Ab 510 °C folgt Bainit (Ferrit mit fein verteilten",
    " Karbiden); unterhalb von 320 °C wandelt der verbliebene",
    " Austenit in Martensit um.",
    " ",
    " Wird von der Austenitisierungstemperatur so schnell abgekühlt",
    " (v = 600 °C/s), dass für Diffusion keine Zeit bleibt, so",
    " entsteht unterhalb von 345 °C Martensit. Dabei klappt das",
    " kubisch-flächenzentrierte Gitter des Austenits durch Scherung",
    " in ein tetragonal verspanntes Gitter um, in dem der Kohlenstoff",
    " zwangsweise gelöst bleibt.",
    " ",
    " ",
};

// Structure and hardness after the five rates, fastest first; "-" for none.
constexpr const char* kTabelle[] = {
    " Geschwindigkeit (°C/s)            600          60           15           0.6         0.04",
    " Ferritanteil (%)                            -             5            20           36           42",
    " Perlitanteil (%)                             -            50           80           64           58",
    " Bainitanteil (%)                            -            20            -              -              -",
    " Martensitanteil (%)                   100          25             -             -              -",
    " Erzielte Härte HV                      780         390         280         200         190",
    "          ",
};

// ---------------------------------------------------------------- the steel

constexpr Steel kSteel{
    .caption = "Kontinuierliches Zeit-Temperatur-Umwandlungs-Schaubild für einen unlegierten Stahl "
               "mit C =  0.45 % (schematisch) ",
    .maximised = true,
    .repaintEnablesAll = false,
    .diagram = kDiagram,
    .equilibrium = kEquilibrium,
    .rates = kRates,
    .explanation = kErlaeuterung,
    .explanationFontHeight = 12,
    .table = kTabelle,
    .tableTop = 470,
    .tableBottomMargin = 170,
};

} // namespace

TFormZTUCon045::TFormZTUCon045() : CoolingWindow("TFormZTUCon045", kSteel, kRate2, kRate3)
{
    ImageMart.OnClick = [this] { ImageMart.SetVisible(false); };
    ImageNorm.OnClick = [this] { ImageNorm.SetVisible(false); };
}

// Micrographs shown at the end of the slowest and the fastest rate.
void TFormZTUCon045::FormCreate()
{
    CoolingWindow::FormCreate();
    PlaceMicrographs();
    ImageMart.SetPicture(lk::LoadPicture("phases", "TFormZTUCon045.ImageMart"));
    ImageMart.SetVisible(false);
    ImageNorm.SetPicture(lk::LoadPicture("phases", "TFormZTUCon045.ImageNorm"));
    ImageNorm.SetVisible(false);
}

void TFormZTUCon045::FormPaint()
{
    CoolingWindow::FormPaint();
    PlaceMicrographs();
}

// Side by side in the lower right corner of the window.
void TFormZTUCon045::PlaceMicrographs()
{
    ImageMart.SetBounds(Width() - 370, Height() - 180, 161, 105);
    ImageNorm.SetBounds(Width() - 170, Height() - 180, 161, 105);
}

void TFormZTUCon045::Cleared()
{
    ImageMart.SetVisible(false);
    ImageNorm.SetVisible(false);
}

// The slowest rate ends in the normalised structure, the fastest in
// martensite; after 60 °C/s the fastest rate stays off until the diagram is
// cleared.
void TFormZTUCon045::RateEnded(int i)
{
    if (i == kV004)
        ImageNorm.SetVisible(true);
    else if (i == kV60)
        V600.SetEnabled(false);
    else if (i == kV600)
        ImageMart.SetVisible(true);
}

} // namespace phases
