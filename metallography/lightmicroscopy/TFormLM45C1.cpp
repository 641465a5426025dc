// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormLM45C1.h"

namespace metallography {

namespace {

// The caption beside the pictures, in pixels.
constexpr lk::PlacedText kLines[] = {
    {7, 20, "Die lichtmikroskopische Aufnahme"},
    {7, 50, "(Bild rechts oben) zeigt ein"},
    {7, 80, "normalgeglühtes, feinkörniges"},
    {7, 110, "Gefüge aus Ferrit (hell) und"},
    {7, 140, "Perlit (dunkel)."},
    {7, 180, "Das Bild rechts unten zeigt den"},
    {7, 210, "Zustand nach dem Vergüten, d.h."},
    {7, 240, "Härten und anschließendes Anlassen,"},
    {7, 270, "für eine hohe Streckgrenze bei"},
    {7, 300, "guter Zähigkeit."},
    {7, 330, "Beim Anlassen können die im"},
    {7, 360, "Martensit zwangsgelöst gehaltenen"},
    {7, 390, "Kohlenstoffatome wandern, als"},
    {7, 420, "Folge der temperaturabhängigen"},
    {7, 450, "Gitteraufweitung."},
};

} // namespace

// Hands the base the window's name, spelled like the class, and a page made of the window title
// and the fifteen caption lines above. The caption runs in two blocks: tops 20 to 140 for the
// upper picture and 180 to 450 for the lower. The wider 40-pixel step between the blocks marks the
// change of picture.
TFormLM45C1::TFormLM45C1() : PicturePageWindow("TFormLM45C1", {"Unlegierter Vergütungsstahl CK 45", kLines}) {}

} // namespace metallography
