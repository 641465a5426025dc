// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Härteprüfmaschine (schematisch)": the introduction to
// hardness testing. An explanation beside a static schematic of a hardness
// testing machine: C-shaped frame, indenter, adjustable specimen table, the
// selector for the test force, the release lever and the disc that shows the
// enlarged impression. No animation, no choices.
#pragma once

#include "../lessonwindow.h"

namespace mechanical {

class TFormHaerte : public lk::LessonWindow {
public:
    TFormHaerte();

    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Memo MemoErlaeuterung{this, "MemoErlaeuterung"};

private:
    void FormCreate() override;
    void FormPaint();
    void PaintBoxHauptPaint();
};

} // namespace mechanical
