// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormAllEKD.h"

namespace phases {

namespace {
// Left inset shared by every text line on the sheet, so both text groups line up in one column.
constexpr int kMargin = 4;
// Passed to TextPageWindow as the sheet's Width, so the 780-pixel lines of text fit within it.
constexpr int kSheetWidth = 780;

// The two opening lines at rows 20 and 40, handed to TextPageWindow after kBlack; they end 40 rows
// above the first line of kBlack.
constexpr lk::PlacedText kBlue[] = {
    {kMargin, 20, "Das Eisen-Kohlenstoff-Schaubild ist ein Zweistoffsystem. Es beschreibt die"},
    {kMargin, 40, "Gleichgewichtszustände im System Eisen-Kohlenstoff."},
};

// Lines stand 20 rows apart, and a jump of 40 rows marks a new paragraph: for example, 120 to 160,
// 200 to 240 and 260 to 300 give four paragraphs ending at row 380.
constexpr lk::PlacedText kBlack[] = {
    {kMargin, 80, "Es ist eine wichtige Grundlage für die technischen Eisenlegierungen, vor allem für die"},
    {kMargin, 100, "Wärmebehandlung der Stähle, mit der sich ihre Eigenschaften neben der Wahl der"},
    {kMargin, 120, "Legierungselemente gezielt steuern lassen."},
    {kMargin, 160, "Aus dem Schaubild lässt sich ablesen, in welchem Zustand sich ein unlegierter Stahl mit"},
    {kMargin, 180, "bekanntem Kohlenstoffgehalt bei einer bestimmten Temperatur befindet und welche"},
    {kMargin, 200, "Gefügeänderungen bei einer Änderung der Temperatur zu erwarten sind."},
    {kMargin, 240, "Eisen (Fe) ist ein Schwermetall (Dichte 7,85 g/cm³) und als reines Metall zäher und"},
    {kMargin, 260, "weicher als Stahl. Technisch wird es nur für ganz bestimmte Zwecke verwendet."},
    {kMargin, 300, "Kohlenstoff (C) kommt in der Natur in verschiedenen Modifikationen vor (Graphit oder"},
    {kMargin, 320, "Diamant). In Eisenwerkstoffen liegt er atomar gelöst in den Mischkristallen Ferrit und"},
    {kMargin, 340, "Austenit vor, an Eisen gebunden als Eisenkarbid (Zementit) oder frei als Graphit."},
    {kMargin, 360, "Kohlenstoff ist ein wichtiger Begleiter des Eisens: Schon geringe Unterschiede im Gehalt"},
    {kMargin, 380, "ändern die mechanischen und technologischen Eigenschaften des Stahls deutlich."},
};
} // namespace

// This page's sheet is 780 pixels wide, 10 more than the other pages'.
TFormAllEKD::TFormAllEKD()
    : TextPageWindow("TFormAllEKD", "Allgemeines zum Eisen-Kohlenstoff-Schaubild", kBlack, kBlue, {.Width = kSheetWidth})
{
}

} // namespace phases
