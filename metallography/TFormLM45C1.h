// Lesson window "Unlegierter Vergütungsstahl CK 45": a picture page with two micrographs of the
// unalloyed quenched-and-tempered steel CK 45 beside their caption text. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormLM45C1 : public lk::Form {
public:
    TFormLM45C1();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
