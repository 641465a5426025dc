// SPDX-License-Identifier: GPL-3.0-or-later
// The two procedure lessons (TFormFarbe2: dye penetrant, TFormMagnet2:
// magnetic particle testing): one design, ProcedureWindow. The procedure is
// shown in scenes that the menu moves on one stage at a time; each scene is
// painted whole on the paint box, in design units scaled with the window, on
// a pale green workpiece with a grey outline.
#pragma once

#include "lessonwindow.h"

#include "lessonkit/lessonkit.h"

#include <span>
#include <string>
#include <vector>

namespace ndt {

// The colour of both procedure windows.
constexpr lk::Color kProcedureGreen = lk::hex(0x77BC00);

class ProcedureWindow : public lk::LessonWindow {
public:
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};

    // The scene shown, from 1 (the workpiece before the procedure) on; only
    // the menu changes it.
    struct Steps {
        int Stage = 1;
    };
    Steps Step;

protected:
    ProcedureWindow(const char* className, const char* caption);

    static constexpr lk::Color kWorkpiece = kSheetGreen; // also the text panel
    static constexpr lk::Color kOutline = lk::hex(0x808080);

    // Shows scene `stage`.
    void ShowStage(int stage);

    // What every scene starts with: the workpiece from x 50 to `right`, in
    // its colour with a grey outline (brush and pen stay set), and the
    // caption again as the title over the scene, in black in the 24-unit font.
    void PaintWorkpiece(int right);

    // On the paint box, in design units: a text in the current font, a
    // rectangle, and a point list in pixels.
    void Write(const lk::PlacedText& t);
    void Box(const lk::Rect& r);
    std::vector<lk::Point> Scaled(std::span<const lk::Point> points) const;

private:
    void FormCreate() override;

    std::string title_;
};

} // namespace ndt
