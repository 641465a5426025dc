// Lesson window "Austenitischer Chrom-Nickel-Stahl": two SEM pictures of an austenitic chromium-nickel
// steel, taken with the BSE and the SE detector, beside an explanation page. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMCrNi1 : public lk::LessonWindow {
public:
    TFormREMCrNi1() : LessonWindow("TFormREMCrNi1", Lesson("Austenitischer Chrom-Nickel-Stahl")) {}
};

} // namespace metallography
