// Lesson window "Strahlengang in einem Auflichtmikroskop (schematisch)": the beam path of a reflected-
// light microscope, from the lamp over the specimen to the eyepiece. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormLMSchema : public lk::Form {
public:
    TFormLMSchema();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

private:
    void FormCreate();
};

} // namespace metallography
