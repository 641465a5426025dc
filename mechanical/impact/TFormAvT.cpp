// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormAvT.h"

namespace mechanical {

namespace {

constexpr int kBoxWidth = 650;
constexpr int kBoxHeight = 480;

// The diagram's rectangle: left 50, top 99, right and bottom from the box.
constexpr int kLeft = 50;
constexpr int kTop = 99;
constexpr int kRight = kBoxWidth - 100;
constexpr int kBottom = kBoxHeight - 120;
// Grid steps: five rows, eleven columns, integer quotients.
constexpr double kDy = (kBottom - kTop) / 5;
constexpr double kDx = (kRight - kLeft) / 11;

constexpr lk::Color clDiagram = lk::hex(0xFFFFC4);
constexpr lk::Color clBcc = lk::hex(0x0000FF);
constexpr lk::Color clFcc = lk::hex(0xFF0000);

// The measured values of the body-centred cubic steel: the y ranges of the
// circles on grid column k, drawn from column 10 down to 1.
struct Column {
    int k;
    int count;
    int y[7][2];
};
constexpr Column kBccValues[] = {
    {10, 3, {{186, 190}, {183, 187}, {182, 186}}},
    {9, 4, {{191, 195}, {186, 190}, {182, 186}, {181, 185}}},
    {8, 4, {{195, 199}, {190, 194}, {186, 190}, {183, 187}}},
    {7, 4, {{215, 219}, {205, 209}, {200, 204}, {194, 198}}},
    {6, 6, {{270, 274}, {259, 263}, {235, 239}, {229, 233}, {220, 224}, {209, 213}}},
    {5, 7, {{305, 309}, {293, 297}, {273, 277}, {279, 283}, {253, 257}, {238, 242}, {233, 237}}},
    {4, 6, {{325, 329}, {319, 323}, {299, 304}, {289, 293}, {284, 288}, {280, 284}}},
    {3, 6, {{338, 342}, {330, 334}, {325, 329}, {320, 324}, {319, 323}, {314, 318}}},
    {2, 4, {{345, 349}, {340, 344}, {336, 340}, {332, 336}}},
    {1, 4, {{348, 352}, {346, 350}, {341, 345}, {338, 342}}},
};

constexpr lk::Point kBccCurve[] = {
    {90, 345},  {140, 342}, {170, 332}, {190, 324}, {210, 312}, {230, 300}, {270, 272},
    {320, 233}, {354, 210}, {380, 200}, {400, 195}, {450, 190}, {500, 187},
};

constexpr lk::PlacedText kTitles[] = {
    {10, 19, "Kerbschlagarbeit Av in Abhängigkeit von der Prüftemperatur T (schematisch)"},
    {10, 44, "Vergleich Kubisch-raumzentrierter / kubisch-flächenzentrierter Werkstoff"},
};
constexpr lk::PlacedText kRegionLabels[] = {
    {380, 160, " Hochlage "},
    {290, 300, " Übergang (starke Streuung) "},
    {80, 320, "Tieflage"},
    {260, 320, " Mischbruch "},
    {450, 160, " zäh "},
    {144, 344, " spröde "},
    {370, 210, " unlegierter/"},
    {370, 230, " niedriglegierter Stahl "},
    {370, 250, " kubisch-raumzentriert "},
};
constexpr lk::PlacedText kFccLabels[] = {
    {70, 146, " austenitischer Stahl "},
    {70, 166, " kubisch-flächenzentriert "},
};

// The pictures' places on the window, by index, and their labels.
constexpr lk::Point kPicturePlaces[] = {{10, 385}, {260, 385}, {510, 385}, {580, 130}};
constexpr lk::PlacedText kPictureLabels[] = {
    {170, 460, "St 37:"},
    {170, 480, "Spaltbruch"},
    {420, 460, "St 37:"},
    {420, 480, "Mischbruch"},
    {670, 460, "St 37:"},
    {670, 480, "Duktiler Bruch"},
    {580, 240, "Austenitischer Stahl"},
    {580, 260, "Duktiler Bruch"},
};

// The x range of a value on grid column k: 4 pixels round the grid line.
int ColumnLeft(int k) { return lk::Round(k * kDx + 48); }
int ColumnRight(int k) { return lk::Round(k * kDx + 52); }

} // namespace

TFormAvT::TFormAvT() : LessonWindow("TFormAvT", Lesson("Kerbschlagarbeit-Temperatur-Kurve: ISO-V-Probe"))
{
    OnPaint = [this] { FormPaint(); };
}

void TFormAvT::FormCreate()
{
    PaintBoxAvTxy.SetBounds(0, 0, kBoxWidth, kBoxHeight);
    lk::LoadImageList(ImageList1, "mechanical", "TFormAvT.ImageList1", 4);
}

void TFormAvT::FormPaint()
{
    DrawDiagram();
    DrawPictures();
}

void TFormAvT::DrawDiagram()
{
    lk::Canvas& c = PaintBoxAvTxy.Canvas;

    // Frame and dotted grid.
    c.Brush = {clDiagram};
    c.Pen = {lk::clSilver, 1, lk::psDot};
    c.Rectangle(kLeft, kTop, kRight, kBottom);
    for (int i = 1; i <= 4; ++i) {
        const int y = lk::Round(kBottom - i * kDy);
        lk::Line(c, kLeft, y, kRight, y);
    }
    for (int i = 1; i <= 10; ++i) {
        const int x = lk::Round(i * kDx + kLeft);
        lk::Line(c, x, kTop, x, kBottom);
    }
    c.Pen.Style = lk::psSolid;

    // Titles and axis names in white on the window's blue.
    c.Brush.Style = lk::bsClear;
    c.Font.Color = lk::clWhite;
    c.Font.Height = 18;
    lk::Texts(c, kTitles);
    c.Font.Height = 14;
    c.TextOut(10, 79, "Kerbschlagarbeit (Av)/J");
    c.TextOut(230, kBottom, "Temperatur in °C");

    // The body-centred cubic steel's measured values.
    c.Pen = {clBcc, 3};
    c.Brush = {clDiagram};
    for (const Column& col : kBccValues)
        for (int i = 0; i < col.count; ++i)
            c.Ellipse(ColumnLeft(col.k), col.y[i][0], ColumnRight(col.k), col.y[i][1]);

    c.Font.Color = lk::clBlack;
    c.Font.Height = 14;
    lk::Texts(c, kRegionLabels);

    // Its transition curve, and the austenitic steel's flat line with its values.
    c.Pen.Width = 4;
    c.Polyline(kBccCurve);
    c.Pen = {clFcc, 4};
    lk::Line(c, 90, 139, 500, 120);
    c.Pen = {clFcc, 3};
    c.Brush = {clDiagram};
    for (int k = 10; k >= 1; --k) {
        c.Ellipse(ColumnLeft(k), 141 - 2 * k, ColumnRight(k), 145 - 2 * k);
        c.Ellipse(ColumnLeft(k), 139 - 2 * k, ColumnRight(k), 143 - 2 * k);
        c.Ellipse(ColumnLeft(k), 135 - 2 * k, ColumnRight(k), 139 - 2 * k);
    }
    lk::Texts(c, kFccLabels);
}

// The fracture surfaces on the window itself, with white labels.
void TFormAvT::DrawPictures()
{
    ImageList1.BkColor = lk::clWhite;
    PictureIndex = 0;
    for (const lk::Point& p : kPicturePlaces) {
        ImageList1.Draw(Canvas, p.x, p.y, PictureIndex);
        if (PictureIndex < 3)
            ++PictureIndex;
    }
    Canvas.Font.Height = 14;
    Canvas.Font.Color = lk::clWhite;
    Canvas.Brush.Style = lk::bsClear;
    lk::Texts(Canvas, kPictureLabels);
}

} // namespace mechanical
