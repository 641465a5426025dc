// SPDX-License-Identifier: GPL-3.0-or-later
// Start window of lesson_mechanical: a blue-tinted SEM picture of a fracture
// surface behind the title panel, and a menu that leads to the overview of the
// lessons and to the info window.
#pragma once

#include "lessonkit/lessonkit.h"

namespace mechanical {

class TFormStart : public lk::Form {
public:
    TFormStart();

    lk::CloseMenuItem Ende1{this, "Ende1"};
    lk::EscMenuItem ESC1{this, "ESC1"};
    lk::MenuItem bersicht1{this, "bersicht1", "&Übersicht"};
    lk::MenuItem Info1{this, "Info1", "&Info"};
    // Declared in stacking order: the panel lies above the picture.
    lk::Image Image1{this, "Image1"};
    lk::StatusBar StatusBarHilfe{this, "StatusBarHilfe"};
    lk::Panel Panel1{this, "Panel1"};
    lk::Label Label1{this, "Label1", "Mechanische Werkstoffprüfung"};
    lk::Label Label2{this, "Label2", "Eine Auswahl von Prüfverfahren"};

private:
    void FormCreate();
};

} // namespace mechanical
