// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Dauerbruch: Austenitischer Chrom-Nickel Stahl": a photograph
// of a fatigue fracture surface with its caption and a scale bar below it.
#pragma once

#include "../lessonwindow.h"

namespace mechanical {

class TFormDauerbild : public lk::LessonWindow {
public:
    TFormDauerbild();

    lk::Image ImageBild{this, "ImageBild"};

private:
    void FormCreate() override;
    void FormPaint();
};

} // namespace mechanical
