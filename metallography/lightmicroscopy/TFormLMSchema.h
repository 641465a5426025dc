// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson window "Strahlengang in einem Auflichtmikroskop (schematisch)": the beam path of a
// reflected-light microscope. A static schematic shows lamp, illuminator arm, two prisms, objective,
// the ground specimen on its stage, tube and eyepiece, with a short explanation. "&Start Lichtquelle"
// lets a thick beam of light grow from the lamp to the first prism, down through the objective,
// obliquely onto the specimen, back up the tube and over the second prism to the eyepiece; at the end
// the observer's side is labelled and a caption names the drawing.
//
// Everything is drawn in 800 x 600 design units scaled with the window; the beam's own steps (2, 5
// and 7 pixels per tick) are pixels, so the run is 157 ticks long at 800 x 600 and longer on larger
// screens.
#pragma once

#include "../common.h"

#include <initializer_list>

namespace metallography {

class TFormLMSchema : public lk::LessonWindow {
public:
    TFormLMSchema();

    lk::MenuItem Lichtquelleanschalten1{this, "Lichtquelleanschalten1", "&Start Lichtquelle"};
    lk::MenuItem NeuZeichnen1{this, "NeuZeichnen1", "&Neu Zeichnen"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerLicht{this, "TimerLicht", 50};

    // The moving end of the beam, in pixels; a run starts at the lamp,
    // (Round(230 x ScaleX), Round(270 x ScaleY)).
    struct Steps {
        int BeamX = 0;
        int BeamY = 0;
    };
    Steps Step;

private:
    void FormCreate() override;
    void FormClose();
    void PaintBoxHauptPaint();
    void Lichtquelleanschalten1Click();
    void NeuZeichnen1Click();
    void TimerLichtTimer();

    void ResetBeam();
    void ThickPen();
    void Arrow(std::initializer_list<lk::Point> designPoints);

    // The stages of the beam; each runs in every tick its condition holds.
    void TowardsFirstPrism();
    void DownToTheObjective();
    void OntoTheSpecimen();
    void ReflectedUp();
    void UpTheTube();
    void ToTheEyepiece();
    void ReachedTheObserver();
};

} // namespace metallography
