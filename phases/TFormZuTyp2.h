// A lesson window of lesson_phases:
// The eutectic diagram of insoluble components with three cooling alloys and the lever rule.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormZuTyp2 : public lk::LessonWindow {
public:
    TFormZuTyp2()
        : LessonWindow("TFormZuTyp2", Lesson("Zustandsschaubild mit vollkommener Löslichkeit im flüssigen und "
                                             "vollkommener Unlöslichkeit im festen Zustand (schematisch)"))
    {
    }
};

} // namespace phases
