// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormStart.h"

#include "TFormInfo.h"
#include "binary/TFormAbZuTyp1.h"
#include "binary/TFormAbZuTyp2.h"
#include "binary/TFormAllZudia.h"
#include "binary/TFormEntZu.h"
#include "binary/TFormZuTyp1.h"
#include "binary/TFormZuTyp2.h"
#include "binary/TFormZuTyp3.h"
#include "binary/TFormZuTyp4.h"
#include "binary/TFormZuTyp5.h"
#include "binary/TFormZuTyp6.h"
#include "heattreatment/TFormDefWarm.h"
#include "heattreatment/TFormGlueh.h"
#include "heattreatment/TFormHaerten.h"
#include "heattreatment/TFormNormal.h"
#include "heattreatment/TFormVergueten.h"
#include "heattreatment/TFormVersch.h"
#include "heattreatment/TFormZTAZTU045.h"
#include "ironcarbon/TFormAllEKD.h"
#include "ironcarbon/TFormEKD06.h"
#include "ironcarbon/TFormEKD12.h"
#include "ironcarbon/TFormEKD30.h"
#include "ironcarbon/TFormEKDGesamt.h"
#include "ironcarbon/TFormEKDmetastabil.h"
#include "lessonwindow.h"
#include "transformation/TFormAllZTAZTU.h"
#include "transformation/TFormZTAcon045.h"
#include "transformation/TFormZTAcon070.h"
#include "transformation/TFormZTAiso045.h"
#include "transformation/TFormZTUCon045.h"
#include "transformation/TFormZTUCon07.h"
#include "transformation/TFormZTUi045.h"
#include "transformation/TFormZTUi07.h"
#include "transformation/TFormZZAll.h"

#include "lessonkit/assets.h"

namespace phases {

// Only the leaf items are bound to windows. The four top-level menus that own sub-items get none,
// while Info1 is bound directly.
TFormStart::TFormStart() : lk::Form("TFormStart")
{
    OnCreate = [this] { FormCreate(); };

    // Each menu item opens its window modally.
    lk::Opens<TFormAllZudia>(AllgemeineszuZustandsschaubildern1);
    lk::Opens<TFormEntZu>(EntstehungvonZustandsschaubildern1);
    // Test1 carries the caption of the first "Entstehung" lesson and opens TFormAbZuTyp1.
    lk::Opens<TFormAbZuTyp1>(Test1);
    lk::Opens<TFormAbZuTyp2>(EntstehungVollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustand1);
    lk::Opens<TFormZuTyp1>(VollkommeneLslichkeitimflssigenundfestenZustandTyp11);
    lk::Opens<TFormZuTyp2>(VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp21);
    // The Typ22 item is captioned as type 3, so it opens TFormZuTyp3.
    lk::Opens<TFormZuTyp3>(VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp22);
    lk::Opens<TFormZuTyp4>(PeritektischesSystemmitbegrenzterLslichkeitTyp41);
    lk::Opens<TFormZuTyp5>(SystemintermedirePhaseTyp51);
    lk::Opens<TFormZuTyp6>(SystemmitumwandlungimfestenZustandTyp61);
    lk::Opens<TFormAllEKD>(Allgemeines1);
    lk::Opens<TFormEKDGesamt>(EKSmetastabilerundstabilerZUstand1);
    lk::Opens<TFormEKD06>(Abkhlungbei06Kohlenstoff1);
    lk::Opens<TFormEKD12>(Abkhlungbei12Kohlenstoff1);
    lk::Opens<TFormEKD30>(Abkhlungbei30Kohlenstoff1);
    lk::Opens<TFormEKDmetastabil>(EKSmetastabilAustenitFerritPerlit1);
    lk::Opens<TFormZZAll>(Allgemeines2);
    lk::Opens<TFormAllZTAZTU>(ZTAZTUSchaubilder1);
    lk::Opens<TFormZTAcon045>(KontinuierlichesZTASchaubildC0451);
    lk::Opens<TFormZTAcon070>(KontinuierlichesZTASchaubildC0701);
    // The component names of the next items do not match their captions; the captions hold.
    lk::Opens<TFormZTAiso045>(KontinuierlichesZTASchaubildC0452);
    lk::Opens<TFormZTUCon045>(KontinuierlichesZTUSchaubildC0451);
    lk::Opens<TFormZTUCon07>(KontinuierlichesZTUSchaubildC0701);
    // The IsothermesZTA item is captioned "Isothermes ZTU-Schaubild (C=0.45%)", so it opens the
    // isothermal ZTU window.
    lk::Opens<TFormZTUi045>(IsothermesZTASchaubildC0451);
    lk::Opens<TFormZTUi07>(IsothermesZTUSchaubildC0701);
    lk::Opens<TFormDefWarm>(Definition1);
    lk::Opens<TFormZTAZTU045>(ZTAZTUSchaubild1);
    lk::Opens<TFormGlueh>(Glhverfahren1);
    lk::Opens<TFormHaerten>(Hrten1);
    lk::Opens<TFormNormal>(Normalglhen1);
    lk::Opens<TFormVergueten>(Vergten1);
    lk::Opens<TFormVersch>(Vergtungsschaubild1);
    lk::Opens<TFormInfo>(Info1);
}

void TFormStart::FormCreate()
{
    SetCaption("Zustandsschaubilder / Eisen-Kohlenstoff-Schaubild / Grundlagen der Wärmebehandlung von Stählen");
    SetColor(lk::clBlack);
    SetNoTitleButtons();
    // The screen size is read after maximising. The window is then sized again explicitly below.
    SetWindowState(lk::wsMaximized);

    // The start window keeps following the screen's width on large screens
    // (no fixed 1024 x 768 layout); the label tops scale with it as well.
    const int W = lk::Screen::Width(), H = lk::Screen::Height();
    SizeUncappedFullScreen();
    // ScaleX is the screen width over an 800-pixel design width. For example, 1280 / 800 = 1.6.
    ScaleX = W / 800.0;

    // The micrograph fills the client area, unscaled from its top-left corner.
    Image1.SetPicture(lk::LoadPicture("phases", "TFormStart.Image1"));
    // Subtracting the status bar's height keeps the picture above the bar, so the bar stays
    // uncovered.
    Image1.SetBounds(0, 0, ClientWidth(), ClientHeight() - StatusBarHilfe.Height());

    // The title panel: three quarters of the screen wide, half as high, 50
    // pixels above the vertical centre.
    const int panelWidth = lk::div(W * 3, 4), panelHeight = lk::div(H, 2);
    PanelHaupt.SetColor(kProgramOrange);
    PanelHaupt.SetBevel(lk::bvRaised);
    // On a 1024 x 768 form the panel is 768 x 384 at x = (1024 - 768) / 2 = 128 and y = (768 - 384
    // - 100) / 2 = 142. The 100 lifts it by 50.
    PanelHaupt.SetBounds(lk::div(Width() - panelWidth, 2), lk::div(Height() - panelHeight - 100, 2), panelWidth,
                         panelHeight);

    const lk::Font titleFont{"adobe-helvetica", 24, true, lk::clBlack};
    // These are label tops in design pixels, 80 apart. They are read in the same order as the
    // label list below.
    constexpr int kTops[] = {50, 130, 210};
    int row = 0;
    for (lk::Label* label : {&Label1, &Label2, &Label3}) {
        label->SetFont(titleFont);
        label->SetParent(PanelHaupt);
        // Only the left and top edges go through sx. Each label keeps its own width and height.
        label->SetBounds(sx(30), sx(kTops[row++]), label->Width(), label->Height());
    }
}

} // namespace phases
