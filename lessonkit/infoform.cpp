// SPDX-License-Identifier: GPL-3.0-or-later
#include "infoform.h"

#include <utility>

namespace lk {

namespace {
// Every text of the info window: bold, 14 pixels, black.
const Font kLabelFont{"MS Sans Serif", 14, true, clBlack};
constexpr Color kPanelColor = hex(0xFFFFB9);
constexpr int kMargin = 9;       // left and right inner margin of the panel
constexpr int kCreditsUp = 70;   // first credits row, measured up from the panel's bottom edge
constexpr int kCreditsPitch = 22;
} // namespace

InfoForm::InfoForm(const char* className, InfoLayout layout) : Form(className), layout_(std::move(layout))
{
    OnCreate = [this] { FormCreate(); };
}

void InfoForm::FormCreate()
{
    SetCaption("Information");
    SetColor(layout_.color);
    SizeCentred(layout_.width, layout_.height);

    PanelInfo.SetColor(kPanelColor);
    PanelInfo.SetBounds(10, 20, layout_.panelWidth, layout_.panelHeight);

    // A label of the panel at (x, y) with its text; it sizes itself to the text.
    auto place = [this](Label& label, const std::string& text, int x, int y) {
        label.SetFont(kLabelFont);
        label.SetCaption(text);
        label.SetParent(PanelInfo);
        label.SetBounds(x, y, label.Width(), label.Height());
        label.SetVisible(!text.empty());
    };
    // Right-aligned at the panel's right margin.
    auto placeRight = [&](Label& label, const std::string& text, int y) {
        place(label, text, 0, y);
        label.SetLeft(layout_.panelWidth - kMargin - label.Width());
    };

    // The two supported screen settings.
    place(Label2, Label2.Caption(), kMargin, 16);
    place(Label3, Label3.Caption(), kMargin, 45);

    if (layout_.creditPlaces) {
        const auto& at = *layout_.creditPlaces;
        place(Label1, layout_.thanks1, at[0].x, at[0].y);
        place(Label6, layout_.thanks2, at[1].x, at[1].y);
        place(Label4, layout_.author, at[2].x, at[2].y);
        place(Label5, layout_.placeAndDate, at[3].x, at[3].y);
        return;
    }
    // Credits at the bottom of the panel.
    const int row1 = layout_.panelHeight - kCreditsUp;
    const int row2 = row1 + kCreditsPitch;
    place(Label1, layout_.thanks1, kMargin, row1);
    place(Label6, layout_.thanks2, kMargin, row2);
    placeRight(Label4, layout_.author, row1);
    placeRight(Label5, layout_.placeAndDate, row2);
}

} // namespace lk
