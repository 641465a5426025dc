// The text pages of lesson_phases: a lesson window showing one page of prose
// (lk::TextPage) on a pale-yellow sheet of 770 x 460 pixels, centred in the
// window a little above its middle. A page is its caption and its lines; the
// windows of this design only hold their data.
#pragma once

#include "lessonwindow.h"

#include <span>
#include <string>

namespace phases {

// The font of every page: bold helvetica, black, 14 pixels.
inline const lk::Font kPageFont{"helvetica", 14, true, lk::clBlack};

class TextPageWindow : public lk::LessonWindow {
public:
    // The page: black prose first, then the blue lines written over it.
    TextPageWindow(const char* className, std::string caption, std::span<const lk::PlacedText> black,
                   std::span<const lk::PlacedText> blue);

    lk::PaintBox PaintBoxText{this, "PaintBoxText"};

    const lk::TextPage& Page() const { return page_; }

protected:
    void FormCreate() override;

private:
    void FormPaint();

    lk::TextPage page_;
};

} // namespace phases
