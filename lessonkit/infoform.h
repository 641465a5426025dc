// SPDX-License-Identifier: GPL-3.0-or-later
// The info window every program opens from its start window's "&Info" item:
// the supported screen settings and the credits on a pale yellow panel. The
// programs differ only in the window and panel sizes, the window colour and,
// if they wish, the credits.
#pragma once

#include "components.h"
#include "form.h"

#include <array>
#include <optional>
#include <string>

namespace lk {

struct InfoLayout {
    int width = 710;        // window size; the window is centred on the screen
    int height = 400;
    Color color = clSilver; // the program's main colour
    int panelWidth = 680;   // PanelInfo, placed at (10, 20)
    int panelHeight = 320;
    // Credits: one or two lines of acknowledgement on the left, the author and
    // the place and date on the right.
    std::string thanks1 = "Mit Dank an alle, die mit Hinweisen";
    std::string thanks2 = "und Bildern geholfen haben.";
    std::string author = "Dr.-Ing., Lehrstuhl für Werkstoffkunde"; // the same in every program
    std::string placeAndDate = "Deutschland, Dezember 2026";
    // Where the four credit lines stand on the panel (thanks 1, thanks 2,
    // author, place and date). Unset: thanks at the bottom left, author and
    // place right-aligned beside them.
    std::optional<std::array<Point, 4>> creditPlaces;
};

class InfoForm : public Form {
public:
    InfoForm(const char* className, InfoLayout layout);

    CloseMenuItem Ende1{this, "Ende1"};
    EscMenuItem ESC1{this, "ESC1"};
    Panel PanelInfo{this, "PanelInfo"};
    // The screen settings, then the credits: acknowledgement (two lines),
    // author, place and date.
    Label Label2{this, "Label2", "Bildschirmeinstellungen:"};
    Label Label3{this, "Label3", "800x600 oder 1024x768"};
    Label Label1{this, "Label1"};
    Label Label6{this, "Label6"};
    Label Label4{this, "Label4"};
    Label Label5{this, "Label5"};
    StatusBar StatusBarHilfe{this, "StatusBarHilfe"};

    const InfoLayout& Layout() const { return layout_; }

private:
    void FormCreate();
    InfoLayout layout_;
};

} // namespace lk
