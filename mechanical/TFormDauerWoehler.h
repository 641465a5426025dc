// Lesson window "Aufnahme einer Wöhlerlinie einer weichgeglühten und kugelgestrahlten Aluminiumlegierung AlMg4,5Mn":
// Woehler curves of a soft-annealed and a shot-peened aluminium alloy, recorded series by series.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonwindow.h"

namespace mechanical {

class TFormDauerWoehler : public lk::LessonWindow {
public:
    TFormDauerWoehler()
        : LessonWindow("TFormDauerWoehler",
                       Lesson("Aufnahme einer Wöhlerlinie einer weichgeglühten und kugelgestrahlten Aluminiumlegierung AlMg4,5Mn"))
    {
    }
};

} // namespace mechanical
