// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEKDmetastabil.h"

#include "ironcarbon.h"

#include "lessonkit/assets.h"

namespace phases {

namespace {

// The diagram box is 790 x 530; FormPaint centres it vertically, so a window 700 high gives it the
// top (700 - 530 - 50) / 2 = 60.
constexpr int kDiagramWidth = 790, kDiagramHeight = 530;
// Each explanation panel is 600 x 300 and sits 10 from the top, right-aligned in
// PaintBoxHauptPaint.
constexpr int kPanelWidth = 600, kPanelHeight = 300, kPanelTop = 10;

constexpr lk::Color clFerritePanel = lk::hex(0xE6BC00);
constexpr lk::Color clPearlite = lk::hex(0xFEB200);

// ------------------------------------------------------------ labels

// A label over a field name of the diagram, placed relative to the diagram box.
struct Label {
    // In FormCreate only left is offset by the diagram box's left; top, width and height are used
    // as they stand, and textX is the text's x inside the label.
    int left, top, width, height;
    lk::Color colour;
    int textX;
    const char* text;
};
constexpr Label kAusteniteLabel{80, 237, 100, 25, kPaleYellow, 20, "Austenit"};
constexpr Label kFerriteLabel{10, 412, 50, 25, lk::clYellow, 7, "Ferrit"};
constexpr Label kPearliteLabel{102, 410, 60, 25, clPearlite, 10, "Perlit"};

// Fills the whole label box with the label's colour, then writes its text in black at (textX, 0).
void PaintLabel(lk::PaintBox& box, const Label& label)
{
    lk::Canvas& c = box.Canvas;
    c.Brush = {label.colour};
    c.Rectangle(0, 0, label.width, label.height);
    c.Font.Height = 16;
    c.Font.Color = lk::clBlack;
    c.TextOut(label.textX, 0, label.text);
}

// ------------------------------------------------------------ unit cells

// The cube in oblique projection: front face (100, 100)-(200, 200), the back
// face shifted by (+40, -20).
constexpr lk::Segment kVisibleEdges[] = {
    {100, 100, 200, 100}, {200, 100, 200, 200}, {200, 200, 100, 200}, {100, 200, 100, 100}, // front
    {100, 100, 140, 80},  {200, 100, 240, 80},                                              // receding
    {140, 80, 240, 80},   {240, 80, 240, 180},  {240, 180, 200, 200},                       // back and right
};
// The three edges meeting at the hidden back corner (140, 180) are the ones drawn dotted.
constexpr lk::Segment kHiddenEdges[] = {{100, 200, 140, 180}, {140, 180, 240, 180}, {140, 180, 140, 80}};
// An atom is drawn at each of these eight corners for both lattices, before the cell's own inner
// atoms.
constexpr lk::Point kCorners[] = {{100, 100}, {200, 100}, {100, 200}, {200, 200},
                                  {140, 80},  {240, 80},  {140, 180}, {240, 180}};

// Face-centred cubic (austenite): the diagonals of every face, an atom at
// the centre of each.
constexpr lk::Segment kVisibleFaceDiagonals[] = {
    {100, 100, 200, 200}, {100, 200, 200, 100}, // front
    {100, 100, 240, 80},  {140, 80, 200, 100},  // top
    {200, 100, 240, 180}, {200, 200, 240, 80},  // right
};
// The diagonals of the left, back and bottom faces lie behind the front ones, so they are drawn
// dotted.
constexpr lk::Segment kHiddenFaceDiagonals[] = {
    {100, 100, 140, 180}, {100, 200, 140, 80},  // left
    {140, 180, 240, 80},  {240, 180, 140, 80},  // back
    {100, 200, 240, 180}, {200, 200, 140, 180}, // bottom
};
// The centres of the six faces in the order front, right, left, top, bottom, back; for example the
// top face (100,100)-(240,80) has its centre at (170, 90).
constexpr lk::Point kFaceCentres[] = {{150, 150}, {220, 140}, {120, 140}, {170, 90}, {170, 190}, {190, 130}};

// Body-centred cubic (ferrite): the four body diagonals, an atom in the middle.
constexpr lk::Segment kBodyDiagonals[] = {
    {100, 100, 240, 180}, {100, 200, 240, 80}, {140, 180, 200, 100}, {200, 200, 140, 80}};
// The middle of the body diagonal (100,100)-(240,180), which is where all four diagonals cross.
constexpr lk::Point kBodyCentre[] = {{170, 140}};

// The dimension line of the lattice constant under the front face.
constexpr lk::Segment kDimensionLines[] = {{100, 200, 100, 230}, {200, 200, 200, 230}, {100, 225, 200, 225}};

// One lattice panel: sheet is the panel background, atom the fill of every atom; texts 0 to 3 go
// left of the divider at x 300, texts 4 and 5 right of it.
struct UnitCell {
    lk::Color sheet;
    int picture; // of ImageList1
    std::span<const lk::Segment> solidDiagonals;
    std::span<const lk::Segment> dottedDiagonals;
    lk::Color atom;
    std::span<const lk::Point> innerAtoms;
    lk::PlacedText texts[6];
};

// Austenite shows picture 0; its six visible face diagonals are solid and its six hidden ones
// dotted, and it has 8 + 6 = 14 atoms.
constexpr UnitCell kAustenite{kPaleYellow,
                              0,
                              kVisibleFaceDiagonals,
                              kHiddenFaceDiagonals,
                              lk::hex(0x800000),
                              kFaceCentres,
                              {
                                  {80, 10, "Austenit  (Gamma-Eisen) "},
                                  {80, 30, "kubisch-flächenzentriertes-Gitter "},
                                  {80, 240, "Gitterkonstante 0,364 nm "},
                                  {80, 260, "bei 800 °C"},
                                  {330, 30, "scheidet oberhalb der G-S-E Linie aus"},
                                  {330, 262, "maximale Kohlenstofflöslichkeit = 2,06%"},
                              }};
// Ferrite has no solid diagonals, because all four body diagonals run through the inside of the
// cube; with the centre atom it has 9 atoms and shows picture 1.
constexpr UnitCell kFerrite{lk::clYellow,
                            1,
                            {},
                            kBodyDiagonals,
                            lk::clGray,
                            kBodyCentre,
                            {
                                {80, 10, "Ferrit   (Alpha-Eisen) "},
                                {80, 30, "kubisch-raumzentriertes-Gitter "},
                                {80, 240, "Gitterkonstante 0,286 nm "},
                                {80, 260, "bei Raumtemperatur"},
                                {330, 30, "begrenzt durch die G-P-Q Linie"},
                                {330, 262, "maximale Kohlenstofflöslichkeit = 0,02%"},
                            }};
// These captions are shared by both lattice panels and drawn in the right-hand column.
constexpr lk::PlacedText kCellTexts[] = {
    {330, 15, "homogener Mischkristall"},
    {360, 205, "Gefüge schematisch"},
    {330, 245, "mit gleichmäßig verteiltem Kohlenstoff"},
};

// Draws in layers: background and white picture frame, the red cube edges, the diagonals, the
// atoms, then the black dimension line and the texts; later layers cover earlier ones.
void PaintUnitCell(lk::Canvas& c, const UnitCell& cell, const lk::ImageList& pictures)
{
    c.Brush = {cell.sheet};
    c.Rectangle(0, 0, kPanelWidth, kPanelHeight);
    c.Brush = {lk::clWhite};
    // The white frame is 140 x 140 with its top-left corner where the picture is drawn.
    c.Rectangle(380, 60, 520, 200);
    pictures.Draw(c, 380, 60, cell.picture);

    c.Brush.Style = lk::bsClear;
    c.Pen = {lk::clRed, 1};
    c.Font.Color = lk::clBlue;
    lk::Lines(c, kVisibleEdges);
    c.Pen.Style = lk::psDot;
    lk::Lines(c, kHiddenEdges);
    c.Pen.Style = lk::psSolid;
    lk::Lines(c, cell.solidDiagonals);
    c.Pen.Style = lk::psDot;
    lk::Lines(c, cell.dottedDiagonals);

    // The atoms, outlined with the dotted pen.
    c.Brush = {cell.atom};
    // Corners first, then the inner atoms; each atom is a 6 x 6 circle around its point.
    for (std::span<const lk::Point> atoms : {std::span<const lk::Point>(kCorners), cell.innerAtoms})
        for (lk::Point p : atoms)
            c.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);

    // The pen goes back to solid so the texts and the dimension line that follow are not dotted.
    c.Pen.Style = lk::psSolid;
    c.Font.Height = 14;
    // Only texts 0 to 3 here: names and lattice constant beside the cube.
    lk::Texts(c, std::span(cell.texts).first(4));

    c.Pen = {lk::clBlack, 1};
    lk::Lines(c, kDimensionLines);
    // The upper right receding edge is drawn again in black, over its red stroke.
    lk::Line(c, 200, 100, 240, 80);
    c.Brush = {lk::clBlack};
    // The arrowheads sit at both ends of the dimension line at y 225 and point outwards.
    lk::ArrowHead(c, {100, 225}, lk::Towards::Left, 8, 3);
    lk::ArrowHead(c, {200, 225}, lk::Towards::Right, 8, 3);

    c.Brush.Style = lk::bsClear;
    // The divider runs to y 310, past the panel's 300 rows.
    lk::Line(c, 300, 0, 300, 310);
    lk::Texts(c, kCellTexts);
    // Texts 4 and 5, the notes right of the divider.
    lk::Texts(c, std::span(cell.texts).subspan(4));
}

// ------------------------------------------------------------ pearlite

constexpr lk::PlacedText kPearliteText[] = {
    {5, 15, "Perlit entsteht bei 0,8 % C während"},
    {5, 35, "der Abkühlung bei 723 °C durch den"},
    {5, 55, "eutektoiden Zerfall des Austenits."},
    {5, 75, "Bei Kohlenstoffgehalten unter"},
    {5, 95, "0,8 % und von 0,8 % bis 2,06 %"},
    {5, 115, "bildet er sich, sobald der"},
    {5, 135, "Restaustenit 0,8 % Kohlenstoff"},
    {5, 155, "enthält."},
    {5, 185, "Perlit ist härter als Ferrit. Mit"},
    {5, 205, "steigendem Perlitanteil nehmen"},
    {5, 225, "Streckgrenze und Festigkeit zu,"},
    {5, 245, "die Zähigkeit nimmt dagegen"},
    {5, 265, "ab."},
};
// Pearlite is lamellar: plates of ferrite and of cementite side by side.
constexpr lk::PlacedText kPearliteCaptions[] = {
    {263, 15, "Ferrit- und Zementitlamellen wechseln sich ab"},
    {380, 215, "Gefüge schematisch"},
    {390, 245, "Zementit + Ferrit"},
};

} // namespace

TFormEKDmetastabil::TFormEKDmetastabil()
    : LessonWindow("TFormEKDmetastabil",
                   Lesson("Eisen-Kohlenstoff-Schaubild: metastabiler Zustand  (Austenit, Ferrit und Perlit)"))
{
    // Three pictures are loaded: 0 austenite, 1 ferrite and 2 pearlite, the indices the panels
    // draw.
    lk::LoadImageList(ImageList1, "phases", "TFormEKDmetastabil.ImageList1", 3);

    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { FormClose(); };
    PaintBoxHaupt.OnPaint = [this] { PaintBoxHauptPaint(); };
    // The three labels share PaintLabel and differ only in their Label data.
    PaintBoxBereich1.OnPaint = [this] { PaintLabel(PaintBoxBereich1, kAusteniteLabel); };
    PaintBoxBereich2.OnPaint = [this] { PaintLabel(PaintBoxBereich2, kFerriteLabel); };
    PaintBoxBereich3.OnPaint = [this] { PaintLabel(PaintBoxBereich3, kPearliteLabel); };
    PaintBoxAust.OnPaint = [this] { PaintBoxAustPaint(); };
    PaintBoxFerrit.OnPaint = [this] { PaintBoxFerritPaint(); };
    PaintBoxPerlit.OnPaint = [this] { PaintBoxPerlitPaint(); };
    // A label click shows its panel and hides the others; the menu item hides all three.
    PaintBoxBereich1.OnClick = [this] { ShowPanel(&PaintBoxAust); };
    PaintBoxBereich2.OnClick = [this] { ShowPanel(&PaintBoxFerrit); };
    PaintBoxBereich3.OnClick = [this] { ShowPanel(&PaintBoxPerlit); };
    AustenitFerritPerlitschlieen1.OnClick = [this] { ShowPanel(nullptr); };
}

// The labels are placed once, relative to where the diagram box stands now
// (before the first paint moves it).
void TFormEKDmetastabil::FormCreate()
{
    // PaintBoxPerlit gets no colour here; its paint fills it with clPearlite anyway.
    PaintBoxAust.SetColor(kPaleYellow);
    PaintBoxFerrit.SetColor(clFerritePanel);
    // The panels start hidden and appear only through ShowPanel.
    for (lk::PaintBox* panel : {&PaintBoxAust, &PaintBoxFerrit, &PaintBoxPerlit})
        panel->SetVisible(false);
    // Label tops are not shifted by the diagram's top, which FormPaint later changes with the
    // window height.
    const int left = PaintBoxHaupt.Left();
    for (auto [box, label] :
         {std::pair{&PaintBoxBereich1, &kAusteniteLabel}, std::pair{&PaintBoxBereich2, &kFerriteLabel},
          std::pair{&PaintBoxBereich3, &kPearliteLabel}})
        box->SetBounds(left + label->left, label->top, label->width, label->height);
}

void TFormEKDmetastabil::FormPaint()
{
    SetAutoScroll(false);
    // Only the top depends on the window; the left is always 1.
    PaintBoxHaupt.SetBounds(1, lk::div(Height() - kDiagramHeight - 50, 2), kDiagramWidth, kDiagramHeight);
}

// Hiding every panel on close means the window opens again with the diagram uncovered.
void TFormEKDmetastabil::FormClose() { ShowPanel(nullptr); }

void TFormEKDmetastabil::PaintBoxHauptPaint()
{
    // The panels are moved with each diagram paint so they follow the window's width; a window
    // 1000 wide puts them at x 400.
    for (lk::PaintBox* panel : {&PaintBoxAust, &PaintBoxFerrit, &PaintBoxPerlit})
        panel->SetBounds(Width() - kPanelWidth, kPanelTop, kPanelWidth, kPanelHeight);
    DrawIronCarbonDiagram(PaintBoxHaupt.Canvas, PaintBoxHaupt.Width(), IronCarbon::SteelCorner);
}

void TFormEKDmetastabil::PaintBoxAustPaint() { PaintUnitCell(PaintBoxAust.Canvas, kAustenite, ImageList1); }

void TFormEKDmetastabil::PaintBoxFerritPaint() { PaintUnitCell(PaintBoxFerrit.Canvas, kFerrite, ImageList1); }

// Same layout as a lattice panel but with a silver frame around picture 2, and a divider at x 255
// between the text column and the captions that start at x 263.
void TFormEKDmetastabil::PaintBoxPerlitPaint()
{
    lk::Canvas& c = PaintBoxPerlit.Canvas;
    c.Brush = {clPearlite};
    c.Rectangle(0, 0, kPanelWidth, kPanelHeight);
    c.Brush = {lk::clSilver};
    c.Rectangle(380, 60, 520, 200);
    ImageList1.Draw(c, 380, 60, 2);

    c.Brush.Style = lk::bsClear;
    c.Font.Height = 14;
    c.Font.Color = lk::clBlack;
    lk::Line(c, 255, 0, 255, 310);
    lk::Texts(c, kPearliteText);
    lk::Texts(c, kPearliteCaptions);
}

// At most one panel is visible afterwards; nullptr hides all three, and passing the panel already
// shown leaves it shown.
void TFormEKDmetastabil::ShowPanel(lk::PaintBox* panel)
{
    for (lk::PaintBox* p : {&PaintBoxAust, &PaintBoxFerrit, &PaintBoxPerlit})
        if (p != panel)
            p->SetVisible(false);
    if (panel)
        panel->SetVisible(true);
}

} // namespace phases
