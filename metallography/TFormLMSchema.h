// Lesson window "Strahlengang in einem Auflichtmikroskop (schematisch)": the beam path of a reflected-
// light microscope, from the lamp over the specimen to the eyepiece. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "common.h"

namespace metallography {

class TFormLMSchema : public lk::LessonWindow {
public:
    TFormLMSchema()
        : LessonWindow("TFormLMSchema",
                       Lesson("Strahlengang in einem Auflichtmikroskop (schematisch)", lk::hex(0x665AF3)))
    {
    }
};

} // namespace metallography
