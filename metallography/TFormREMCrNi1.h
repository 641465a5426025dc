// Lesson window "Austenitischer Chrom-Nickel-Stahl": two SEM pictures of the
// same austenitic chromium-nickel steel, taken with the BSE detector (top) and
// the SE detector (bottom), beside an explanation page.
#pragma once

#include "common.h"

namespace metallography {

class TFormREMCrNi1 : public lk::LessonWindow {
public:
    TFormREMCrNi1();

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Image ImageCr1{this, "ImageCr1"};
    lk::Image ImageCr2{this, "ImageCr2"};

private:
    void FormCreate() override;
    void PaintBoxHauptPaint();
};

} // namespace metallography
