// Lesson window "Charakteristische Röntgenstrahlen 2": the transitions between the K, L and M shells
// that give the lines of the characteristic X-ray spectrum. So far the window itself: caption, colour,
// size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormXRay2 : public lk::LessonWindow {
public:
    TFormXRay2() : LessonWindow("TFormXRay2", Lesson("Charakteristische Röntgenstrahlen 2", clXRayPage)) {}
};

} // namespace metallography
