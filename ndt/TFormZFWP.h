// Lesson window "Einleitung zur zerstörungsfreien Werkstoffprüfung": a text page on
// the aim of non-destructive testing and what each of its four methods finds.
#pragma once

#include "textpage.h"

#include "lessonkit/lessonkit.h"

#include <span>

namespace ndt {

class TFormZFWP : public lk::Form {
public:
    TFormZFWP();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::PaintBox PaintBoxHaupt{this, "PaintBoxHaupt"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

    // The explanation: design x of every line, and the lines with their design tops.
    static constexpr int kTextLeft = 10;
    static std::span<const TextLine> Lines();

private:
    void FormCreate();
    void PaintBoxHauptPaint();
};

} // namespace ndt
