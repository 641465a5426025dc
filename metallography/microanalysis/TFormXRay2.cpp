// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormXRay2.h"

#include <cmath>

namespace metallography {

namespace {

// The same radius goes to DrawAtom for the first drawing and to MoveDisc on every tick, so the
// disc moved matches the disc drawn.
constexpr int kDisc = 10; // radius of an electron, pixels

// The explanations, written in red when a transition has arrived.
constexpr const char* kKLines[] = {"K-Linien: Elektronen fallen", "von einem höheren", "Niveau (z.B. N)",
                                   "auf das K-Niveau.", "Dies sind die", "energiereichsten", "und kurzwelligsten",
                                   "Linien"};
// Shared by L-alpha and L-beta: both write it at the same four heights near the bottom, so running
// both writes the same text twice in one place.
constexpr const char* kLLines[] = {"L-Linien: Elektronen fallen", "von einem höheren", "Niveau (z.B. M oder N)",
                                   "auf das L-Niveau"};
constexpr const char* kMLines[] = {"M-Linien: Elektronen fallen", "von einem höheren", "Niveau (z.B. N)",
                                   "auf das M-Niveau"};

// TimerOf's array, Step.Run, kStep and kWave are all indexed through this cast, so they all depend
// on one order: Kg, Kb, Ka, La, Lb, Ma.
constexpr size_t index(Transition t) { return static_cast<size_t>(t); }

} // namespace

TFormXRay2::TFormXRay2() : LessonWindow("TFormXRay2", Lesson("Charakteristische Röntgenstrahlen 2", clXRayPage))
{
    PaintBoxHaupt.SetAlignClient(true);
    OnPaint = [this] { FormPaint(); };
    OnClose = [this] { StopAll(); };

    // Items disabled here stay disabled after the timers stop themselves; only StopAll enables
    // them again. So each transition can run at most once between two redraws.
    auto start = [this](std::initializer_list<Transition> runs, std::initializer_list<lk::MenuItem*> off) {
        for (Transition t : runs)
            TimerOf(t).SetEnabled(true);
        for (lk::MenuItem* m : off)
            m->SetEnabled(false);
    };
    // The three K timers then tick independently and may arrive in any order.
    KLinien1.OnClick = [=, this] {
        start({Transition::Kb, Transition::Ka, Transition::Kg}, {&KLinien1, &KALPHA1, &KBETA1, &KGAMMA1});
    };
    KALPHA1.OnClick = [=, this] { start({Transition::Ka}, {&KLinien1, &KALPHA1}); };
    KBETA1.OnClick = [=, this] { start({Transition::Kb}, {&KLinien1, &KBETA1}); };
    KGAMMA1.OnClick = [=, this] { start({Transition::Kg}, {&KLinien1, &KGAMMA1}); };
    LLinien1.OnClick = [=, this] { start({Transition::La, Transition::Lb}, {&LLinien1, &LALPHA1, &LBETA1}); };
    LALPHA1.OnClick = [=, this] { start({Transition::La}, {&LLinien1, &LALPHA1}); };
    LBETA1.OnClick = [=, this] { start({Transition::Lb}, {&LLinien1, &LBETA1}); };
    // M has no single-line items, so only its own item is greyed.
    MLinie1.OnClick = [=, this] { start({Transition::Ma}, {&MLinie1}); };
    // Repaint leads to FormPaint, which calls ResetRuns and puts every electron back at its start;
    // StopAll then stops any run still going and enables the menu again.
    NeuZeichnen1.OnClick = [this] {
        Repaint();
        StopAll();
    };
    // Each handler captures its own transition by value, so the single Tick serves all six timers.
    for (Transition t : {Transition::Kg, Transition::Kb, Transition::Ka, Transition::La, Transition::Lb, Transition::Ma})
        TimerOf(t).OnTimer = [this, t] { Tick(t); };
}

// The vertical centre is stored once when the form is created, so a later resize does not move it.
void TFormXRay2::FormCreate() { atomCY_ = Height() / 2 - 50; }

lk::Timer& TFormXRay2::TimerOf(Transition t)
{
    lk::Timer* timers[] = {&TimerKg, &TimerKb, &TimerKa, &TimerLa, &TimerLb, &TimerMa};
    return *timers[index(t)];
}

// Every timer off, every line item back.
void TFormXRay2::StopAll()
{
    for (Transition t : {Transition::Kg, Transition::Kb, Transition::Ka, Transition::La, Transition::Lb, Transition::Ma})
        TimerOf(t).SetEnabled(false);
    for (lk::MenuItem* m : {&KLinien1, &KALPHA1, &KBETA1, &KGAMMA1, &LLinien1, &LALPHA1, &LBETA1, &MLinie1})
        m->SetEnabled(true);
}

// Kg and Ma start on the outermost shell, using the same expression as the largest radius in
// FormPaint and n in Tick: Kg at its left and Ma at its right.
lk::Point TFormXRay2::ElectronStart(Transition t) const
{
    const int c = AtomCX(), v = AtomCY(), n = R(W() / 3.2);
    switch (t) {
    case Transition::Kg: return {c - n, v};
    case Transition::Kb: return {c - R(W() / 6.0), v - R(H() / 4.0)};
    case Transition::Ka: return {c, v - R(H() / 4.0)};
    case Transition::La: return {c - R(W() / 6.0), v + R(H() / 4.0)};
    case Transition::Lb: return {c, v + R(H() / 2.4)};
    case Transition::Ma: return {c + n, v};
    }
    // This point is reached only for a value outside the six enumerators.
    return {};
}

// Every run, finished or not, goes back to its start electron and a fresh wave.
void TFormXRay2::ResetRuns()
{
    for (Transition t : {Transition::Kg, Transition::Kb, Transition::Ka, Transition::La, Transition::Lb, Transition::Ma})
        Step.Run[index(t)] = {ElectronStart(t), AtomCX() - R(W() / 3.2), 0};
}

void TFormXRay2::FormPaint()
{
    // This comes first because the electrons drawn below are read from the runs it has just reset.
    ResetRuns();
    const int c = AtomCX(), v = AtomCY();
    // The radii of the K, L, M and N shells. Tick reuses the K, M and N expressions, so these
    // values must stay in step with it.
    const int shells[] = {R(W() / 8.0), R(W() / 5.4), R(W() / 4.0), R(W() / 3.2)};
    lk::Point electrons[6];
    for (size_t i = 0; i < 6; ++i)
        electrons[i] = Step.Run[i].Electron;
    DrawAtom(*this, {{c, v}, shells, electrons, kDisc, {c, v - 70}});

    // The shells' names (drawn before the nucleus' label in the toolkit's
    // default face, 16 pixels).
    lk::Canvas& cv = Canvas;
    // The height is a fixed 16 pixels, whereas Tick scales its labels with sy(16).
    cv.Font.Height = 16;
    cv.TextOut(c + R(W() / 16.0), v - R(H() / 6.0), "K-Schale");
    cv.TextOut(c + R(W() / 8.0), v - R(H() / 5.0), "L-Schale");
    cv.TextOut(c + R(W() / 5.6), v - R(H() / 4.0), "M-Schale");
    cv.TextOut(c + R(W() / 4.0), v - R(H() / 3.4), "N-Schale");
}

// One tick of a transition: the electron moves one step towards its lower
// shell and the photon wave grows by one segment; once the electron has
// arrived, the line is named and explained, the path drawn, and the
// transition stops.
void TFormXRay2::Tick(Transition t)
{
    lk::Canvas& cv = PaintBoxHaupt.Canvas;
    const int c = AtomCX(), v = AtomCY();
    const int k = R(W() / 8.0), m = R(W() / 4.0), n = R(W() / 3.2);
    Wave& w = Step.Run[index(t)];
    lk::Point& e = w.Electron;

    // Each test matches the sign of that transition's step in kStep. Kg moves right until x
    // reaches c - k; Ma moves left until x reaches c + m; Lb moves up until y reaches v + H()/4.
    auto arrived = [&] {
        switch (t) {
        case Transition::Kg: return e.x >= c - k;
        case Transition::Kb: return e.x >= c - R(W() / 13.0);
        case Transition::Ka: return e.y >= v - R(H() / 6.0);
        case Transition::La: return e.x >= c - R(W() / 8.3);
        case Transition::Lb: return e.y <= v + R(H() / 4.0);
        case Transition::Ma: return e.x <= c + m;
        }
        return true;
    };
    // Photon wave points; as in the ionisation lesson, x comes from the
    // vertical centre and y from the horizontal one.
    auto photon = [&]() -> lk::Point {
        switch (t) {
        case Transition::Kg: return {v - w.A - 20, c - w.P};
        case Transition::Kb: return {v - w.A + 60, c - w.P - 150};
        case Transition::Ka: return {v - w.A + 140, c - w.P - 160};
        case Transition::La: return {v - w.A + 20, c - w.P + 130};
        case Transition::Lb: return {R(W() / 5.7) + v - w.A, R(H() / 5.5 + c - w.P)};
        case Transition::Ma: return {R(W() / 2.2) + v - w.A, c - w.P};
        }
        return {};
    };
    // Pixels moved per tick, in transition order. For example, Kb moves 2 right and 2 down, and La
    // moves 2 right and 2 up.
    constexpr lk::Point kStep[] = {{4, 0}, {2, 2}, {0, 2}, {2, -2}, {0, -4}, {-4, 0}};
    // These divide the phase inside the sine. P grows by 2 each tick, so a divisor of 2 advances
    // the sine by 1 radian per tick and a divisor of 4 by half a radian.
    constexpr int kWave[] = {2, 2, 2, 3, 3, 4};

    if (!arrived()) {
        MoveDisc(cv, e, kStep[index(t)].x, kStep[index(t)].y, kDisc);
        cv.Pen = {lk::hex(0xC80000), 4};
        // The point is taken before the phase advances and again after it, so each tick adds one
        // segment that continues the wave.
        const lk::Point from = photon();
        w.P += 2;
        w.A = lk::Round(5 * std::sin(w.P / static_cast<double>(kWave[index(t)])));
        lk::Line(cv, from, photon());
        cv.Pen.Mode = lk::pmNotXor;
    }
    // Arrival is tested again after the move, so the labels appear in the same tick in which the
    // electron reaches its shell.
    if (!arrived())
        return;

    // Arrived: the line's name, its explanation, the path and its arrowhead.
    cv.Brush.Style = lk::bsClear;
    cv.Font.Color = lk::clRed;
    cv.Font.Height = sy(16);
    // The text at lines[i] goes to the i-th y; ys must not list more heights than lines has
    // entries.
    auto explain = [&](std::span<const char* const> lines, int x, std::initializer_list<int> ys) {
        size_t i = 0;
        for (int y : ys)
            cv.TextOut(x, y, lines[i++]);
    };
    // The L and M explanations are kept between 120 and 60 pixels above the bottom of the client
    // area.
    const int bottom = ClientHeight();
    // Eight lines; the K-alpha explanation ends with a full stop.
    auto kExplanation = [&](bool fullStop) {
        // The first seven lines go at 20-pixel steps from y = 10 to 130; the eighth, written at
        // 150, depends on the transition.
        explain(std::span(kKLines).first(7), c - 390, {10, 30, 50, 70, 90, 110, 130});
        cv.TextOut(c - 390, 150, fullStop ? "Linien." : kKLines[7]);
    };
    // The path is drawn self-erasing like the discs, the arrowhead over it.
    cv.Pen.Color = lk::clBlack;
    cv.Pen.Width = 2;
    cv.Pen.Mode = lk::pmNotXor;
    switch (t) {
    case Transition::Kg:
        // The label is placed from the wave's last point, with the same swap of centres as the
        // photon.
        cv.TextOut(v - w.A - 70, c - w.P - 30, "K(Gamma)");
        kExplanation(false);
        lk::Line(cv, {c - n, v}, {c - k, v});
        BlueHead(cv, {{c - k - 5, v}, {c - k - 25, v - 5}, {c - k - 25, v + 5}});
        break;
    case Transition::Kb: {
        cv.TextOut(v - w.A, c - w.P - 180, "K(Beta)");
        kExplanation(false);
        const lk::Point end{c - R(W() / 13.2), v - R(H() / 7.6)};
        lk::Line(cv, {c - R(W() / 6.0), v - R(H() / 4.0)}, end);
        BlueHead(cv, {{end.x - 2, end.y - 2}, {end.x - 13, end.y - 24}, {end.x - 23, end.y - 15}});
        break;
    }
    case Transition::Ka:
        cv.TextOut(v - w.A + 90, c - w.P - 185, "K(Alpha)");
        kExplanation(true);
        lk::Line(cv, {c, v - R(H() / 4.0)}, {c, v - R(H() / 6.0)});
        BlueHead(cv, {{c, v - R(H() / 5.5)}, {c + 5, v - R(H() / 4.5)}, {c - 5, v - R(H() / 4.5)}});
        break;
    case Transition::La: {
        cv.TextOut(v - 90, c - 100, "L(Alpha)");
        explain(kLLines, c - 390, {bottom - 120, bottom - 100, bottom - 80, bottom - 60});
        const lk::Point end{c - R(W() / 8.4), v + R(H() / 5.3)};
        lk::Line(cv, {c - R(W() / 6.0), v + R(H() / 4.0)}, end);
        BlueHead(cv, {{end.x - 2, end.y + 2}, {end.x - 13, end.y + 20}, {end.x - 21, end.y + 11}});
        break;
    }
    case Transition::Lb:
        cv.TextOut(c + 20, v + R(H() / 4.0) - 100, "L(Beta)");
        explain(kLLines, c - 390, {bottom - 120, bottom - 100, bottom - 80, bottom - 60});
        lk::Line(cv, {c, v + R(H() / 2.33)}, {c, v + R(H() / 4.0)});
        BlueHead(cv, {{c, v + R(H() / 4.0)}, {c + 5, v + R(H() / 3.5)}, {c - 5, v + R(H() / 3.5)}});
        break;
    case Transition::Ma:
        cv.TextOut(c + m + 50, v - 64, "M(Alpha)");
        explain(kMLines, ClientWidth() - 290, {bottom - 120, bottom - 100, bottom - 80, bottom - 60});
        lk::Line(cv, {c + n, v}, {c + m, v});
        BlueHead(cv, {{c + m + 5, v}, {c + m + 25, v - 5}, {c + m + 25, v + 5}});
        break;
    }
    // Only the timer stops here; the menu items stay greyed until the next redraw.
    TimerOf(t).SetEnabled(false);
}

} // namespace metallography
