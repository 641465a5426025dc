// Lesson window "Aufnahme einer Wöhlerlinie einer weichgeglühten und kugelgestrahlten Aluminiumlegierung AlMg4,5Mn":
// Woehler curves of a soft-annealed and a shot-peened aluminium alloy, recorded series by series.
// So far the bare window: caption, frame, "&Ende", Esc and the status bar.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormDauerWoehler : public lk::Form {
public:
    TFormDauerWoehler();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace mechanical
