// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Charakteristische Bruchflächen von Stählen mit dem
// SE-Detektor": impact energy over temperature, drawn point by point, of a
// body-centred cubic steel (St37: lower shelf, a transition with widely
// scattering values, upper shelf) and of a face-centred cubic steel
// (X5 CrNi 18 9, a stable upper shelf), with SEM pictures of the fracture
// surfaces (cleavage, mixed, dimple) at fixed points of the curves.
#pragma once

#include "../common.h"

namespace metallography {

class TFormREMAvT : public lk::LessonWindow {
public:
    TFormREMAvT();

    lk::MenuItem StartKFZ1{this, "StartKFZ1", "Start K&FZ"};
    lk::MenuItem StartKRZ1{this, "StartKRZ1", "Start K&RZ"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerKRZ{this, "TimerKRZ", 50};
    lk::Timer TimerKFZ{this, "TimerKFZ", 50};
    lk::ImageList ImageListKRZ{150, 112};
    lk::ImageList ImageListKFZ{150, 112};

    // Both curves in design units (temperature x, energy y growing downwards).
    struct Steps {
        double KrzT = 130, KrzE = 390; // body-centred cubic curve
        double KfzT = 130, KfzE = 90;  // face-centred cubic curve
        double ScatterHalf = 1.0;      // half height of the scatter band
        int KrzPicture = 0;            // the last fracture picture of the curve drawn
    };
    Steps Step;

private:
    void FormCreate() override;
    void PaintBoxHauptPaint();
    void TimerKRZTimer();
    void TimerKFZTimer();
    void StopAndReset();

    void Point(double t, double e, int size);
    void ScatterPoint(double t, double e, double half);
    void Caption(int x, int y, const char* text);
};

} // namespace metallography
