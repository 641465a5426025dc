#include "TFormREMCrNi1.h"

namespace metallography {

namespace {

// The explanation page, unscaled: eleven lines on the BSE picture, then two on
// the SE picture.
constexpr lk::PlacedText kPage[] = {
    {7, 30, "Die rasterelektronenmikroskopische "},
    {7, 60, "Aufnahme oben rechts zeigt das"},
    {7, 90, "Gefüge eines X6 CrNiMoTi 17.12,"},
    {7, 120, "aufgenommen mit dem BSE-Detektor."},
    {7, 150, "Neben den Körnern des Austenits sieht"},
    {7, 180, "man den in Zeilen verlaufenden"},
    {7, 210, "Delta-Ferrit und einen inhomogenen"},
    {7, 240, "Einschluss. Er besteht aus Elementen"},
    {7, 270, "mit niedrigerer Ordnungszahl als die"},
    {7, 300, "metallische Matrix und erscheint"},
    {7, 330, "deshalb dunkel."},
    {7, 370, "Die Aufnahme unten rechts entstand mit"},
    {7, 400, "dem SE-Detektor an der gleichen Probe"},
};

} // namespace

TFormREMCrNi1::TFormREMCrNi1() : LessonWindow("TFormREMCrNi1", Lesson("Austenitischer Chrom-Nickel-Stahl"))
{
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
}

// The page is not scaled: it is centred in the window, the pictures overlap
// its right half.
void TFormREMCrNi1::FormCreate()
{
    PaintBoxHaupt.SetFont(lk::Font{"helvetica", 19, false, lk::clBlack});
    PaintBoxHaupt.SetBounds((Width() - 775) / 2, 5, 775, 500);
    ImageCr1.SetBounds(Width() / 2 - 20, 10, 393, 241);
    ImageCr2.SetBounds(Width() / 2 - 20, 260, 393, 241);
    ImageCr1.SetPicture(lk::LoadPicture("metallography", "TFormREMCrNi1.ImageCr1"));
    ImageCr2.SetPicture(lk::LoadPicture("metallography", "TFormREMCrNi1.ImageCr2"));
}

void TFormREMCrNi1::PaintBoxHauptPaint()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    c.Brush = {lk::hex(0xFFFF80)};
    c.Rectangle(0, 0, PaintBoxHaupt.Width(), PaintBoxHaupt.Height());
    c.Font.Color = lk::clBlack;
    c.Font.Height = 18;
    lk::Texts(c, kPage);
}

} // namespace metallography
