// Lesson window "Schematische Darstellung EDX": the chain of an energy-dispersive X-ray detector, from
// the specimen over the nitrogen-cooled crystal to the spectrum display. So far the window itself:
// caption, colour, size, menu and status bar; the lesson content is not drawn yet.
#pragma once

#include "lessonkit/lessonkit.h"

namespace metallography {

class TFormEDXWEg : public lk::Form {
public:
    TFormEDXWEg();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::StatusBar StatusBar1{this, "StatusBar1", " ESC = Abbruch"};

private:
    void FormCreate();
};

} // namespace metallography
