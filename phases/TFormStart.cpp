#include "TFormStart.h"

#include "TFormAbZuTyp1.h"
#include "TFormAbZuTyp2.h"
#include "TFormAllEKD.h"
#include "TFormAllZTAZTU.h"
#include "TFormAllZudia.h"
#include "TFormDefWarm.h"
#include "TFormEKD06.h"
#include "TFormEKD12.h"
#include "TFormEKD30.h"
#include "TFormEKDGesamt.h"
#include "TFormEKDmetastabil.h"
#include "TFormEntZu.h"
#include "TFormGlueh.h"
#include "TFormHaerten.h"
#include "TFormInfo.h"
#include "TFormNormal.h"
#include "TFormVergueten.h"
#include "TFormVersch.h"
#include "TFormZTAZTU045.h"
#include "TFormZTAcon045.h"
#include "TFormZTAcon070.h"
#include "TFormZTAiso045.h"
#include "TFormZTUCon045.h"
#include "TFormZTUCon07.h"
#include "TFormZTUi045.h"
#include "TFormZTUi07.h"
#include "TFormZZAll.h"
#include "TFormZuTyp1.h"
#include "TFormZuTyp2.h"
#include "TFormZuTyp3.h"
#include "TFormZuTyp4.h"
#include "TFormZuTyp5.h"
#include "TFormZuTyp6.h"
#include "lessonwindow.h"

#include "lessonkit/assets.h"

namespace phases {

namespace {
// Shows a window of the program modally; returns when it has been closed.
template <typename T>
void open()
{
    lk::Application::Current()->Get<T>().ShowModal();
}
} // namespace

TFormStart::TFormStart() : lk::Form("TFormStart")
{
    OnCreate = [this] { FormCreate(); };
    AllgemeineszuZustandsschaubildern1.OnClick = [this] { AllgemeineszuZustandsschaubildern1Click(); };
    EntstehungvonZustandsschaubildern1.OnClick = [this] { EntstehungvonZustandsschaubildern1Click(); };
    Test1.OnClick = [this] { Test1Click(); };
    EntstehungVollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustand1.OnClick = [this] {
        EntstehungVollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustand1Click();
    };
    VollkommeneLslichkeitimflssigenundfestenZustandTyp11.OnClick = [this] {
        VollkommeneLslichkeitimflssigenundfestenZustandTyp11Click();
    };
    VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp21.OnClick = [this] {
        VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp21Click();
    };
    VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp22.OnClick = [this] {
        VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp22Click();
    };
    PeritektischesSystemmitbegrenzterLslichkeitTyp41.OnClick = [this] {
        PeritektischesSystemmitbegrenzterLslichkeitTyp41Click();
    };
    SystemintermedirePhaseTyp51.OnClick = [this] { SystemintermedirePhaseTyp51Click(); };
    SystemmitumwandlungimfestenZustandTyp61.OnClick = [this] { SystemmitumwandlungimfestenZustandTyp61Click(); };
    Allgemeines1.OnClick = [this] { Allgemeines1Click(); };
    EKSmetastabilerundstabilerZUstand1.OnClick = [this] { EKSmetastabilerundstabilerZUstand1Click(); };
    Abkhlungbei06Kohlenstoff1.OnClick = [this] { Abkhlungbei06Kohlenstoff1Click(); };
    Abkhlungbei12Kohlenstoff1.OnClick = [this] { Abkhlungbei12Kohlenstoff1Click(); };
    Abkhlungbei30Kohlenstoff1.OnClick = [this] { Abkhlungbei30Kohlenstoff1Click(); };
    EKSmetastabilAustenitFerritPerlit1.OnClick = [this] { EKSmetastabilAustenitFerritPerlit1Click(); };
    Allgemeines2.OnClick = [this] { Allgemeines2Click(); };
    ZTAZTUSchaubilder1.OnClick = [this] { ZTAZTUSchaubilder1Click(); };
    KontinuierlichesZTASchaubildC0451.OnClick = [this] { KontinuierlichesZTASchaubildC0451Click(); };
    KontinuierlichesZTASchaubildC0701.OnClick = [this] { KontinuierlichesZTASchaubildC0701Click(); };
    KontinuierlichesZTASchaubildC0452.OnClick = [this] { KontinuierlichesZTASchaubildC0452Click(); };
    KontinuierlichesZTUSchaubildC0451.OnClick = [this] { KontinuierlichesZTUSchaubildC0451Click(); };
    KontinuierlichesZTUSchaubildC0701.OnClick = [this] { KontinuierlichesZTUSchaubildC0701Click(); };
    IsothermesZTASchaubildC0451.OnClick = [this] { IsothermesZTASchaubildC0451Click(); };
    IsothermesZTUSchaubildC0701.OnClick = [this] { IsothermesZTUSchaubildC0701Click(); };
    Definition1.OnClick = [this] { Definition1Click(); };
    ZTAZTUSchaubild1.OnClick = [this] { ZTAZTUSchaubild1Click(); };
    Glhverfahren1.OnClick = [this] { Glhverfahren1Click(); };
    Hrten1.OnClick = [this] { Hrten1Click(); };
    Normalglhen1.OnClick = [this] { Normalglhen1Click(); };
    Vergten1.OnClick = [this] { Vergten1Click(); };
    Vergtungsschaubild1.OnClick = [this] { Vergtungsschaubild1Click(); };
    Info1.OnClick = [this] { Info1Click(); };
}

void TFormStart::FormCreate()
{
    SetCaption("Zustandsschaubilder / Eisen-Kohlenstoff-Schaubild / Grundlagen der Wärmebehandlung von Stählen");
    SetColor(lk::clBlack);
    SetNoTitleButtons();
    SetWindowState(lk::wsMaximized);

    // The start window keeps following the screen's width on large screens
    // (no fixed 1024 x 768 layout); the label tops scale with it as well.
    const int W = lk::Screen::Width(), H = lk::Screen::Height();
    SizeUncappedFullScreen();
    ScaleX = W / 800.0;

    // The micrograph fills the client area, unscaled from its top-left corner.
    Image1.SetPicture(lk::LoadPicture("phases", "TFormStart.Image1"));
    Image1.SetBounds(0, 0, ClientWidth(), ClientHeight() - StatusBarHilfe.Height());

    // The title panel: three quarters of the screen wide, half as high, 50
    // pixels above the vertical centre.
    const int panelWidth = lk::div(W * 3, 4), panelHeight = lk::div(H, 2);
    PanelHaupt.SetColor(kProgramOrange);
    PanelHaupt.SetBevel(lk::bvRaised);
    PanelHaupt.SetBounds(lk::div(Width() - panelWidth, 2), lk::div(Height() - panelHeight - 100, 2), panelWidth,
                         panelHeight);

    const lk::Font titleFont{"adobe-helvetica", 24, true, lk::clBlack};
    constexpr int kTops[] = {50, 130, 210};
    int row = 0;
    for (lk::Label* label : {&Label1, &Label2, &Label3}) {
        label->SetFont(titleFont);
        label->SetParent(PanelHaupt);
        label->SetBounds(sx(30), sx(kTops[row++]), label->Width(), label->Height());
    }
}

void TFormStart::AllgemeineszuZustandsschaubildern1Click() { open<TFormAllZudia>(); }
void TFormStart::EntstehungvonZustandsschaubildern1Click() { open<TFormEntZu>(); }
void TFormStart::Test1Click() { open<TFormAbZuTyp1>(); }
void TFormStart::EntstehungVollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustand1Click()
{
    open<TFormAbZuTyp2>();
}
void TFormStart::VollkommeneLslichkeitimflssigenundfestenZustandTyp11Click() { open<TFormZuTyp1>(); }
void TFormStart::VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp21Click()
{
    open<TFormZuTyp2>();
}
void TFormStart::VollkommeneLslichkeitimflssigenundvollkommeneUnlslichkeitimfestenZustandTyp22Click()
{
    open<TFormZuTyp3>();
}
void TFormStart::PeritektischesSystemmitbegrenzterLslichkeitTyp41Click() { open<TFormZuTyp4>(); }
void TFormStart::SystemintermedirePhaseTyp51Click() { open<TFormZuTyp5>(); }
void TFormStart::SystemmitumwandlungimfestenZustandTyp61Click() { open<TFormZuTyp6>(); }
void TFormStart::Allgemeines1Click() { open<TFormAllEKD>(); }
void TFormStart::EKSmetastabilerundstabilerZUstand1Click() { open<TFormEKDGesamt>(); }
void TFormStart::Abkhlungbei06Kohlenstoff1Click() { open<TFormEKD06>(); }
void TFormStart::Abkhlungbei12Kohlenstoff1Click() { open<TFormEKD12>(); }
void TFormStart::Abkhlungbei30Kohlenstoff1Click() { open<TFormEKD30>(); }
void TFormStart::EKSmetastabilAustenitFerritPerlit1Click() { open<TFormEKDmetastabil>(); }
void TFormStart::Allgemeines2Click() { open<TFormZZAll>(); }
void TFormStart::ZTAZTUSchaubilder1Click() { open<TFormAllZTAZTU>(); }
void TFormStart::KontinuierlichesZTASchaubildC0451Click() { open<TFormZTAcon045>(); }
void TFormStart::KontinuierlichesZTASchaubildC0701Click() { open<TFormZTAcon070>(); }
// The component names of the next items do not match their captions; the captions hold.
void TFormStart::KontinuierlichesZTASchaubildC0452Click() { open<TFormZTAiso045>(); }
void TFormStart::KontinuierlichesZTUSchaubildC0451Click() { open<TFormZTUCon045>(); }
void TFormStart::KontinuierlichesZTUSchaubildC0701Click() { open<TFormZTUCon07>(); }
void TFormStart::IsothermesZTASchaubildC0451Click() { open<TFormZTUi045>(); }
void TFormStart::IsothermesZTUSchaubildC0701Click() { open<TFormZTUi07>(); }
void TFormStart::Definition1Click() { open<TFormDefWarm>(); }
void TFormStart::ZTAZTUSchaubild1Click() { open<TFormZTAZTU045>(); }
void TFormStart::Glhverfahren1Click() { open<TFormGlueh>(); }
void TFormStart::Hrten1Click() { open<TFormHaerten>(); }
void TFormStart::Normalglhen1Click() { open<TFormNormal>(); }
void TFormStart::Vergten1Click() { open<TFormVergueten>(); }
void TFormStart::Vergtungsschaubild1Click() { open<TFormVersch>(); }
void TFormStart::Info1Click() { open<TFormInfo>(); }

} // namespace phases
