// Lesson window "Unlegierter Vergütungsstahl CK 45": a picture page with two micrographs of the
// unalloyed quenched-and-tempered steel CK 45 beside their caption text. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormLM45C1 : public lk::LessonWindow {
public:
    TFormLM45C1() : LessonWindow("TFormLM45C1", Lesson("Unlegierter Vergütungsstahl CK 45")) {}
};

} // namespace metallography
