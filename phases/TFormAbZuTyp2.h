// A lesson window of lesson_phases:
// Cooling curves recorded by thermal analysis and turned into the eutectic diagram of insoluble components.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormAbZuTyp2 : public lk::LessonWindow {
public:
    TFormAbZuTyp2()
        : LessonWindow("TFormAbZuTyp2", Lesson("Thermische Analyse und Zustandsschaubild bei vollkommener Löslichkeit "
                                               "im flüssigen und Unlöslichkeit im festen Zustand (schematisch)"))
    {
    }
};

} // namespace phases
