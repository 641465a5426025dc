// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Kerbschlagarbeit-Temperatur-Kurve: ISO-V-Probe": the
// notched-bar impact energy Av against the test temperature, schematic. A
// scatter of measured values with the transition curve of an unalloyed or
// low-alloyed (body-centred cubic) steel, upper shelf, transition region and
// lower shelf, against the flat line of an austenitic (face-centred cubic)
// steel; below and beside the diagram fracture surfaces of the shelves.
// No animation, no choices.
#pragma once

#include "../lessonwindow.h"

namespace mechanical {

class TFormAvT : public lk::LessonWindow {
public:
    TFormAvT();

    // The diagram's surface; the window's paint draws on it.
    lk::PaintBox PaintBoxAvTxy{this, "PaintBoxAvTxy"};
    // Fracture surfaces: 0 cleavage, 1 mixed, 2 ductile fracture of the
    // structural steel, 3 ductile fracture of the austenitic steel.
    lk::ImageList ImageList1{150, 110};
    // The picture the paint draws next; 3 after every paint.
    int PictureIndex = 0;

private:
    void FormCreate() override;
    void FormPaint();
    void DrawDiagram();
    void DrawPictures();
};

} // namespace mechanical
