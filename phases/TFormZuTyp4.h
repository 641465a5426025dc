// A lesson window of lesson_phases:
// The peritectic diagram with three cooling alloys and the alpha-in-beta transformation.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZuTyp4 : public lk::LessonWindow {
public:
    TFormZuTyp4()
        : LessonWindow("TFormZuTyp4", Lesson("Zustandsschaubild mit begrenzter Löslichkeit im festen Zustand / "
                                             "peritektisches System (schematisch)"))
    {
    }
};

} // namespace phases
