// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormREMEDXEin.h"

namespace metallography {

namespace {

// The lines of the page: left edge in pixels, top in design units.
constexpr lk::PlacedText kLines[] = {
    {20, 10, "Energie- und wellenlängendispersive Röntgenspektroskopie: "},
    {20, 50, "Die Röntgenmikroanalyse ermöglicht qualitative und quantitative Aussagen"},
    {20, 80, "über die örtliche Zusammensetzung von Mikrovolumina, z.B. von Gefügeinhomo-"},
    {20, 120, "genitäten und Korrosionsprodukten."},
    {20, 150, "Die energie- und die wellenlängendispersive Spektroskopie nutzen"},
    {20, 180, "charakteristische Röntgenlinien:"},
    {20, 250, "Primärelektronen mit ausreichender Energie ionisieren innere Schalen der"},
    {20, 280, "Atome in der Probe. Beim Auffüllen der Lücken durch Elektronen äußerer"},
    {20, 310, "Schalen werden Photonen (Röntgenquanten) frei, deren Energie für das"},
    {20, 340, "Element kennzeichnend ist. Sie werden von geeigneten Detektoren (EDX- und"},
    {20, 370, "WDX-Detektor) registriert und einem chemischen Element zugeordnet."},
};

// The caption is the same text as the lesson title named in the header comment, so the two should
// be changed together.
constexpr const char* kCaption = "Mikrobereichsanalyse mittels Spektroskopie";

} // namespace

// TextPageWindow builds the whole page from the window name, the caption, the four rectangle
// numbers and kLines; the constructor adds no handlers, so editing the page means editing kLines
// or these arguments.
TFormREMEDXEin::TFormREMEDXEin() : TextPageWindow("TFormREMEDXEin", {kCaption, {25, 20, 755, 480}, kLines}) {}

} // namespace metallography
