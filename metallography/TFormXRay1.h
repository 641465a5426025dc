// Lesson window "Charakteristische Röntgenstrahlen 1": ionisation on the shell model of an atom: a
// primary electron knocks out a K electron, an L electron falls into the vacancy and an X-ray photon
// leaves the atom. So far the window itself: caption, colour, size, menu and status bar; the lesson
// content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormXRay1 : public lk::LessonWindow {
public:
    TFormXRay1() : LessonWindow("TFormXRay1", Lesson("Charakteristische Röntgenstrahlen 1", clXRayPage)) {}
};

} // namespace metallography
