// Lesson window "Allgemeines zur Ultraschallprüfung": a text page on frequencies,
// coupling, the smallest detectable flaw and the two test methods.
#pragma once

#include "textpage.h"

#include "lessonkit/lessonkit.h"

#include <span>

namespace ndt {

class TFormUSa : public lk::Form {
public:
    TFormUSa();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

    // The explanation: design x of every line, and the lines with their design tops.
    static constexpr int kTextLeft = 20;
    static std::span<const TextLine> Lines();

private:
    void FormCreate();
    void PaintBoxHauptPaint();
};

} // namespace ndt
