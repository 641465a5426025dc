// Lesson window "Wellenlängenbereiche": a chart of the electromagnetic wavelength ranges used in
// microscopy and microanalysis. So far the window itself: caption, colour, size, menu and status bar;
// the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormEWellenl : public lk::LessonWindow {
public:
    TFormEWellenl() : LessonWindow("TFormEWellenl", Lesson("Wellenlängenbereiche")) {}
};

} // namespace metallography
