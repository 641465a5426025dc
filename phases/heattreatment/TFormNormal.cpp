// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormNormal.h"

namespace phases {

namespace {

using namespace process;

// Title at row 10, then the quote every 20 rows from row 30 to 150; A[c3] and A[c1] are plain
// text.
constexpr lk::PlacedText kDefinition[] = {
    {7, 10, "Normalglühen: Definition nach DIN EN 10052"},
    {7, 30, "\"Erwärmung auf eine Temperatur von 50°C oberhalb des oberen"},
    {7, 50, " Umwandlungspunktes A[c3] (bei übereutektoiden Stählen oberhalb"},
    {7, 70, " des unteren Umwandlungspunktes A[c1]) mit anschließendem"},
    {7, 90, " Abkühlen in ruhender Luft. Im Allgemeinen soll dadurch ein"},
    {7, 110, " gleichmäßiges, feinkörniges Gefüge mit Perlit entstehen. Führt"},
    {7, 130, " eine solche Temperatur-Zeit-Folge zu Bainit oder Martensit,"},
    {7, 150, " spricht man von Lufthärten.\""},
};

// The four blank lines close the explanation under the text.
constexpr const char* kErlaeuterung[] = {
    "  Die Grafik zeigt schematisch die Prozessführung",
    "  beim Normalglühen eines untereutektoiden",
    "  Stahls mit 0.45 % C. Im Perlit liegen Zementit",
    "  und Ferrit in Lamellen dicht beieinander. Daher",
    "  sind fast überall Keime für den Austenit",
    "  vorhanden, und innerhalb eines groben Perlit-",
    "  korns entstehen mehrere feinere",
    "  Austenitkörner.",
    "  Beim Abkühlen bilden sich aus einem Austenit-",
    "  korn sowohl Ferrit- als auch Perlitkörner.",
    "  Dadurch wird das rekristallisierte Gefüge",
    "  weiter verfeinert.",
    "  ",
    "  ",
    "  ",
    "  ",
};

// While the steel cools in air, ferrite appears at the austenite grain
// boundaries and the fine ferrite-pearlite structure forms: one picture a tick.
constexpr lk::Point kCoolingPictures{290, 170};
// Eight events with consecutive positions 218 to 225 and pictures 12 to 19, all drawn at (290,
// 170); 19 is the last index that pictureCount 20 allows.
constexpr PictureEvent kCoolingEvents[] = {
    {218, 12, kCoolingPictures}, {219, 13, kCoolingPictures}, {220, 14, kCoolingPictures},
    {221, 15, kCoolingPictures}, {222, 16, kCoolingPictures}, {223, 17, kCoolingPictures},
    {224, 18, kCoolingPictures}, {225, 19, kCoolingPictures},
};

// Unlike kHaerten, this course cools in air and has cooling events, so the ferrite-pearlite
// pictures appear while the steel cools; ztu names the ZTU item and timer ZTULuftAb and Timer15.
constexpr Treatment kNormal{
    .caption = "Schematische Prozessführung beim Normalglühen",
    .processCaption = "&Austenitisierung und langsame Abkühlung",
    .ztu = TFormNormal::kZtu,
    .layout = {422, 170, 600, 880, 337, 170, lk::ssBoth},
    .definition = kDefinition,
    .explanation = kErlaeuterung,
    .pictureList = "TFormNormal.ImageListGef",
    .pictureCount = 20,
    .holdBox = {40, 45, 280, 100},
    .coolingEvents = kCoolingEvents,
    .cooling = Cooling::Air,
};

} // namespace

// The window's content and behaviour come from kNormal through HeatTreatWindow.
TFormNormal::TFormNormal() : HeatTreatWindow("TFormNormal", kNormal) {}

} // namespace phases
