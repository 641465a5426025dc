// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormDauerbild.h"

#include "lessonkit/assets.h"

namespace mechanical {

namespace {

// The scale bar under the picture's right half: 140 pixels are 0.020 mm.
constexpr lk::Segment kScaleBar[] = {
    {540, 475, 540, 485},
    {540, 480, 680, 480},
    {680, 475, 680, 485},
};

} // namespace

TFormDauerbild::TFormDauerbild() : LessonWindow("TFormDauerbild", Lesson("Dauerbruch: Austenitischer Chrom-Nickel Stahl"))
{
    OnPaint = [this] { FormPaint(); };
}

// The picture is wider than the window; its right edge is cut off.
void TFormDauerbild::FormCreate()
{
    ImageBild.SetPicture(lk::LoadPicture("mechanical", "TFormDauerbild.ImageBild"));
    ImageBild.SetBounds(0, 0, 800, 450);
}

void TFormDauerbild::FormPaint()
{
    lk::Canvas& c = Canvas;
    c.Font = {"Ms Sans Serif", 24, false, lk::clWhite};
    c.Pen = {lk::clWhite, 3};
    c.TextOut(10, 460, "Dauerbruch: Austenitischer Chrom-Nickel Stahl");
    lk::Lines(c, kScaleBar);
    c.TextOut(685, 460, "0.020 mm");
}

} // namespace mechanical
