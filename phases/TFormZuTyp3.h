// A lesson window of lesson_phases:
// The eutectic diagram with limited solubility and four cooling alloys.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZuTyp3 : public lk::LessonWindow {
public:
    TFormZuTyp3()
        : LessonWindow("TFormZuTyp3", Lesson("Zustandsschaubild mit begrenzter Löslichkeit im festen Zustand / "
                                             "eutektisches System (schematisch)"))
    {
    }
};

} // namespace phases
