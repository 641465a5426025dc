// SPDX-License-Identifier: GPL-3.0-or-later
// The design the two detector lessons share: a thick primary beam from the
// objective's tip sweeps over the specimen to the right and back, endlessly,
// and wherever it passes certain points an electron leaves the surface and
// flies towards the detector. Beam and electrons are drawn self-erasing
// (not-xor) over the static scene, so each moves by being drawn twice. The
// windows differ in their scene and their electron table only.
#pragma once

#include "../common.h"

#include <array>
#include <span>
#include <string>

namespace metallography {

// One electron: where and when it starts, and how far it flies per tick.
struct SweepElectron {
    int Trigger;     // design x the beam must pass (rightward: FwdX >= sx(T); leftward: BackX <= sx(T))
    bool Leftward;   // set free by the return sweep
    lk::Point Start; // top-left of its 5 x 5 design-unit dot
    lk::Point Step;  // pixels per tick
};

// What one detector lesson draws.
struct DetectorScene {
    int BeamEndY;      // design y where the beam meets the specimen
    int TopY;          // design units: the flight ends once the offset passes sy(TopY)
    bool Park;         // the electron is then taken out far off the box (else it stays where it is)
    std::span<const SweepElectron> Electrons;
    std::span<const lk::PlacedText> TickLabels; // written in red at every tick
    void (*PaintScene)(lk::Canvas&, const lk::Form&, int boxWidth, int boxHeight);
};

// The names and captions of the two lesson items, which differ between the windows.
struct DetectorItems {
    const char* StartName;
    const char* NewName;
    const char* NewCaption;
};

class DetectorSweepWindow : public lk::LessonWindow {
public:
    static constexpr int kMaxElectrons = 29;

    lk::MenuItem StartBeam;
    lk::MenuItem Redraw;
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::Timer TimerLicht{this, "TimerLicht", 50};

    // The sweep as the ticks see it (pixels); FormCreate sets the start.
    struct Steps {
        int FwdX = 0;  // beam end during the sweep to the right
        int BackX = 0; // beam end during the sweep back to the left
        std::array<lk::Point, kMaxElectrons> Elec{}; // flight offset of each electron from its start
    };
    Steps Step;

    // The beam end's left and right turning points, in pixels.
    int LeftX() const { return sx(300); }
    int RightX() const { return sx(500); }

protected:
    DetectorSweepWindow(const char* className, std::string caption, const DetectorScene& scene,
                        const DetectorItems& items);

private:
    void FormCreate() override;
    void StartBeamClick();
    void RedrawClick();
    void Reset();
    void TimerLichtTimer();
    void MoveBeam();
    void MoveElectron(size_t j);

    void BeamLine(int x);
    void Dot(size_t j);
    bool Triggered(const SweepElectron& e) const;

    const DetectorScene& scene_;
};

} // namespace metallography
