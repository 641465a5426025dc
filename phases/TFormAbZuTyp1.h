// A lesson window of lesson_phases:
// Cooling curves of pure metals and alloys recorded by thermal analysis and turned into the diagram of complete solubility.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace phases {

class TFormAbZuTyp1 : public lk::LessonWindow {
public:
    TFormAbZuTyp1()
        : LessonWindow("TFormAbZuTyp1", Lesson("Thermische Analyse und Zustandsschaubild bei vollkommener Löslichkeit "
                                               "im flüssigen und festen Zustand (schematisch)"))
    {
    }
};

} // namespace phases
