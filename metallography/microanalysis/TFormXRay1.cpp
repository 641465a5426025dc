// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormXRay1.h"

#include <cmath>

namespace metallography {

namespace {

constexpr int kDisc = 20; // radius of an electron, pixels

} // namespace

TFormXRay1::TFormXRay1() : LessonWindow("TFormXRay1", Lesson("Charakteristische Röntgenstrahlen 1", clXRayPage))
{
    SetFont(lk::Font{"helvetica", 13, false, lk::clBlack});
    PaintBoxHaupt.SetAlignClient(true);
    ZuruckfallendesElektron.SetEnabled(false);
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { StopAll(); };
    Start1.OnClick = [this] { TimerPri.SetEnabled(true); };
    ZuruckfallendesElektron.OnClick = [this] { TimerZurueck.SetEnabled(true); };
    NeuZeichnen1.OnClick = [this] {
        Start1.SetEnabled(true);
        Repaint();
        StopAll();
    };
    TimerPri.OnTimer = [this] { TimerPriTimer(); };
    TimerZurueck.OnTimer = [this] { TimerZurueckTimer(); };
}

// Back to idle: both timers off, only "&Primärelektron" to choose.
void TFormXRay1::StopAll()
{
    Step.Prim.y = -20;
    TimerPri.SetEnabled(false);
    TimerZurueck.SetEnabled(false);
    Start1.SetEnabled(true);
    ZuruckfallendesElektron.SetEnabled(false);
}

void TFormXRay1::ResetRun()
{
    const int cx = AtomCX(), cy = AtomCY();
    Step = {.Prim = {cx - ShellK(), -20},
            .K = {cx - ShellK(), cy},
            .LX = cx - ShellL(),
            .PhotonX = cx - ShellL(),
            .PhotonDrift = 0,
            .PhotonA = Step.PhotonA};
}

void TFormXRay1::FormPaint()
{
    const int cx = AtomCX(), cy = AtomCY(), k = ShellK(), l = ShellL();
    const int bx = lk::Round(Width() / 5.0), by = lk::Round(Height() / 3.5), top = lk::Round(Height() / 2.6);
    const int shells[] = {k, l};
    const lk::Point electrons[] = {{cx - k, cy},      {cx - l, cy},      {cx + k, cy},      {cx + l, cy},
                                   {cx - bx, cy - by}, {cx + bx, cy - by}, {cx - bx, cy + by}, {cx + bx, cy + by},
                                   {cx, cy - top},     {cx, cy + top}};
    DrawAtom(*this, {{cx, cy}, shells, electrons, kDisc, {cx + 20, cy - 60}});
    ResetRun();
}

// The primary electron comes down onto the K shell, 5 pixels a tick; after
// the collision it is deflected (6 down, 1 right a tick) while the K electron
// is knocked out down and to the left. At the end the paths are drawn with
// their arrowheads and the falling electron can be started.
void TFormXRay1::TimerPriTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int cx = AtomCX(), cy = AtomCY(), k = ShellK();
    const int half = lk::Round(Height() / 2.0);
    lk::Point& prim = Step.Prim;
    // The primary electron's disc is drawn 28 pixels right of its point, the
    // K electron's 1 pixel left of it.
    auto movePrim = [&](int dx, int dy) {
        lk::Point disc{prim.x + 28, prim.y};
        MoveDisc(c, disc, dx, dy, kDisc);
        prim = {disc.x - 28, disc.y};
    };

    if (prim.y <= cy - 35)
        movePrim(0, 5);
    else if (prim.y <= cy - 50 + half)
        movePrim(1, 6);
    if (prim.y >= cy - 35 && prim.y <= cy - 70 + half) {
        lk::Point disc{Step.K.x - 1, Step.K.y};
        MoveDisc(c, disc, -4, 2, kDisc);
        Step.K = {disc.x + 1, disc.y};
    }
    if (prim.y >= cy - 70 + half) {
        c.Brush.Style = lk::bsClear;
        c.Font.Height = sy(16);
        c.Font.Color = lk::clBlack;
        c.TextOut(prim.x - 300, prim.y - 40, "anregendes Primärelektron");
        c.TextOut(Step.K.x - 100, Step.K.y + 20, "angeregtes Elektron");
        // The paths, still self-erasing.
        c.Pen.Color = lk::clBlack;
        c.Pen.Width = 2;
        lk::Line(c, {cx - k + 20, -20}, {cx - k + 20, cy});
        lk::Line(c, {cx - k + 21, cy - 5}, {prim.x + 30, prim.y});
        lk::Line(c, {cx - k, cy}, Step.K);
        BlueHead(c, {{cx - k + 20, cy - 130}, {cx - k + 30, cy - 160}, {cx - k + 10, cy - 160}});
        BlueHead(c, {{prim.x + 29, prim.y - 45}, {prim.x + 9, prim.y - 41}, {prim.x + 26, prim.y - 15}});
        BlueHead(c, {{Step.K.x + 40, Step.K.y - 30}, {Step.K.x + 47, Step.K.y - 13}, {Step.K.x + 18, Step.K.y - 9}});
        ZuruckfallendesElektron.SetEnabled(true);
        Start1.SetEnabled(false);
        TimerPri.SetEnabled(false);
    }
}

// The photon wave's current point. Its x comes from the vertical centre and
// its y from the horizontal one, so it climbs up and to the left while it
// oscillates.
lk::Point TFormXRay1::PhotonPoint() const
{
    return {AtomCY() - Step.PhotonA - Step.PhotonDrift - 30, AtomCX() - Step.PhotonX};
}

// The L electron falls into the vacancy, 5 pixels a tick, and the photon wave
// grows with it; on arrival the photon and the electron are named and the
// path is drawn.
void TFormXRay1::TimerZurueckTimer()
{
    lk::Canvas& c = PaintBoxHaupt.Canvas;
    const int cx = AtomCX(), cy = AtomCY(), k = ShellK();
    if (Step.LX <= cx - k - 2) {
        lk::Point disc{Step.LX - 1, cy};
        MoveDisc(c, disc, 5, 0, kDisc);
        Step.LX = disc.x + 1;
        c.Pen = {lk::hex(0xC80000), 6};
        const lk::Point from = PhotonPoint();
        Step.PhotonX += 6;
        Step.PhotonDrift += 3;
        Step.PhotonA = lk::Round(20 * std::sin(Step.PhotonX / 4.0));
        lk::Line(c, from, PhotonPoint());
        c.Pen.Mode = lk::pmNotXor;
    }
    if (Step.LX > cx - k - 2) {
        c.Brush = {lk::clRed};
        c.Font.Height = sy(16);
        c.Font.Color = lk::hex(0xB40000);
        c.TextOut(cy - Step.PhotonA - 220, cx - Step.PhotonX - 30, " Röntgenphoton ");
        c.Font.Color = lk::clBlack;
        c.Brush.Style = lk::bsClear;
        c.TextOut(cx - lk::Round(Width() / 2.1), cy - 48, "zurückfallendes");
        c.TextOut(cx - lk::Round(Width() / 2.3), cy - 20, "Elektron");
        const int startX = cx - ShellL();
        c.Pen.Color = lk::clBlack;
        c.Pen.Width = 2;
        lk::Line(c, {startX, cy}, {cx - k, cy});
        BlueHead(c, {{startX + 70, cy}, {startX + 40, cy - 10}, {startX + 40, cy + 10}});
        TimerZurueck.SetEnabled(false);
    }
}

} // namespace metallography
