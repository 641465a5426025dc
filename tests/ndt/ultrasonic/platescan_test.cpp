// SPDX-License-Identifier: GPL-3.0-or-later
// Scanning the test plate by hand: the static scene, the probe following the
// pointer, flaw echoes lighting up and vanishing on the screen, and the state
// that carries over when the window is closed and opened again.
#include "harness/harness.h"
#include "ndt/program.h"
#include "ndt/ultrasonic/TFormUS3.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;

// Whether the probe follows the pointer.
bool scanOn() { return lk::Application::Current()->Get<ndt::TFormUS3>().Step.ScanOn; }

constexpr std::uint32_t kWindow = 0x00AA00;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kGray = 0x808080;
constexpr std::uint32_t kSilver = 0xC0C0C0;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kTrace = 0x00FF00;

struct Screen {
    int w, h;
};
constexpr Screen kScreens[] = {{800, 600}, {1024, 768}};

ndt::TFormUS3& open(Harness& h)
{
    EXPECT_TRUE(h.choose({"&Ultraschallprüfung", "Abfahren einer Prüfplatte"}));
    EXPECT_EQ(h.top().ClassName(), "TFormUS3");
    return h.form<ndt::TFormUS3>();
}

std::uint32_t px(Harness& h, int x, int y) { return h.boxPixel("PaintBoxProbe", x, y); }

// Moves the pointer to a design point of the paint boxes.
void moveTo(Harness& h, const ndt::TFormUS3& f, int designX, int designY)
{
    h.mouseMove(f.PaintBoxHaupt.Left() + f.sx(designX), f.PaintBoxHaupt.Top() + f.sy(designY));
}

// The paint box as shown.
lk::test::Pixels grab(Harness& h, const ndt::TFormUS3& f) { return h.grabBox(f.PaintBoxProbe.Name()); }

// Pixels of the given colour in the box rectangle [x0, x1) x [y0, y1) (pixels).
int count(Harness& h, std::uint32_t colour, int x0, int y0, int x1, int y1)
{
    return h.grabBox("PaintBoxProbe", {x0, y0, x1, y1}).count(colour);
}

// Where each flaw's echo shows on the screen (design units): the peak runs
// from echoX to echoX + 4 and rises to peakY.
struct Echo {
    int echoX, peakY;
};
constexpr Echo kEchoes[] = {{555, 280}, {605, 280}, {505, 280}, {575, 280}, {525, 270}, {475, 280}, {495, 280}};

// Which flaw echo is lit (index into kEchoes, or -1), checked at each peak's
// tip and just above it, so a peak of the wrong height does not pass.
int litEcho(Harness& h, const lk::Form& f)
{
    int lit = -1;
    for (int i = 0; i < 7; ++i) {
        const Echo& e = kEchoes[i];
        const int x = f.sx(e.echoX + 2), tip = f.sy(e.peakY);
        if (px(h, x, tip) == kTrace) {
            EXPECT_EQ(lit, -1) << "two echoes lit";
            EXPECT_NE(px(h, x, tip - 3), kTrace) << "echo " << i + 1 << " too high";
            lit = i;
        } else {
            EXPECT_EQ(count(h, kTrace, f.sx(e.echoX) - 2, f.sy(e.peakY) - 2, f.sx(e.echoX + 4) + 3, f.sy(297)), 0)
                << "remains of echo " << i + 1;
        }
    }
    return lit;
}

// Whether the back-wall echo stands at full height. Lowered, nothing of the
// trace is left near its tip, while its lower part still stands.
bool fullBackWallEcho(Harness& h, const lk::Form& f)
{
    EXPECT_EQ(px(h, f.sx(642), f.sy(185) + 3), kTrace) << "lower part of the back-wall echo";
    const int tip = count(h, kTrace, f.sx(642) - 1, f.sy(165), f.sx(642) + 2, f.sy(185));
    if (tip == 0) {
        EXPECT_EQ(count(h, kTrace, f.sx(636), f.sy(160), f.sx(648), f.sy(185)), 0);
        for (int y = f.sy(165); y < f.sy(185); ++y)
            EXPECT_EQ(px(h, f.sx(642), y), kGray) << y;
        return false;
    }
    for (int y = f.sy(165); y < f.sy(185); ++y)
        EXPECT_EQ(px(h, f.sx(642), y), kTrace) << y;
    return true;
}

// ---------------------------------------------------------------- window

TEST(PlateScanWindow, LayoutMenuAndStaticScene)
{
    // Design points of the static scene and what shows there.
    struct Spot {
        int x, y;
        std::uint32_t colour;
        const char* what;
    };
    constexpr Spot spots[] = {
        {20, 470, kWhite, "sheet"},
        {745, 250, kWhite, "sheet right of the screen"},
        {250, 250, kGray, "plate"},
        {30, 250, kBlack, "plate outline"},
        {320, 205, kSilver, "flaw 5"},
        {460, 90, kGray, "screen"},
        {449, 165, kGray, "screen, no trace yet"},
        {426, 200, kBlack, "screen bezel"},
        {450, 90, kBlack, "vertical grid line"},
        {460, 100, kBlack, "horizontal grid line"},
    };
    for (const Screen s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        Harness h(ndt::CreateWindows, s.w, s.h);
        ndt::TFormUS3& f = open(h);
        EXPECT_EQ(f.Caption(), "Abfahren eines Werkstückes mit einem Ultraschallprüfkopf");
        EXPECT_EQ(f.WindowColor(), lk::hex(kWindow));
        EXPECT_EQ((std::array{f.Left(), f.Top(), f.Width(), f.Height()}), (std::array{0, 0, s.w, s.h}));
        const lk::Rect box{f.sx(20), f.sy(10), f.sx(20) + f.sx(750), f.sy(10) + f.sy(502)};
        EXPECT_EQ(f.PaintBoxProbe.BoundsRect(), box);
        EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), box);
        EXPECT_EQ(f.Shape1.BoundsRect(), (lk::Rect{box.left, box.top, box.left + 25, box.top + 25}));
        EXPECT_TRUE(f.Shape1.Visible());
        EXPECT_EQ(f.Shape1.Type(), lk::stCircle);
        EXPECT_EQ(f.Shape1.BrushColor(), lk::clWhite);
        EXPECT_EQ(f.Shape1.PenColor(), lk::clBlack);

        std::vector<std::string> menu;
        for (auto* m : f.MenuItems())
            menu.push_back(m->Name() + " " + m->Caption() + (m->Visible() ? "" : " (hidden)"));
        EXPECT_EQ(menu, (std::vector<std::string>{"Ende1 &Ende", "ESC1 ESC (hidden)", "Start1 &Start",
                                                  "Beenden1 &Beenden"}));
        EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");
        EXPECT_FALSE(scanOn());

        EXPECT_EQ(h.pixel(box.left - 5, 300), kWindow);
        EXPECT_EQ(h.pixel(box.right + 5, 300), kWindow);
        for (const auto& p : spots)
            EXPECT_EQ(px(h, f.sx(p.x), f.sy(p.y)), p.colour) << p.what;
        // Three headings in black on the sheet.
        EXPECT_GT(count(h, kBlack, f.sx(10), f.sy(10), f.sx(400), f.sy(40)), 100);
        EXPECT_GT(count(h, kBlack, f.sx(60), f.sy(410), f.sx(300), f.sy(440)), 100);
        EXPECT_GT(count(h, kBlack, f.sx(460), f.sy(330), f.sx(700), f.sy(355)), 100);
        // The texts the first scan adds are not there yet.
        EXPECT_EQ(count(h, kBlack, f.sx(460), f.sy(360), f.sx(740), f.sy(450)), 0);
    }
}

// ---------------------------------------------------------------- scanning

TEST(PlateScan, FlawOneLightsItsEchoAndLowersTheBackWallEcho)
{
    for (const Screen s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        Harness h(ndt::CreateWindows, s.w, s.h);
        ndt::TFormUS3& f = open(h);
        ASSERT_TRUE(h.choose("&Start"));
        EXPECT_TRUE(scanOn());

        // Over sound material: pulse and full back-wall echo, no flaw echo.
        moveTo(h, f, 250, 250);
        EXPECT_EQ(px(h, f.sx(460), f.sy(300)), kTrace) << "base line";
        EXPECT_EQ(px(h, f.sx(449), f.sy(165)), kTrace) << "transmitted pulse";
        EXPECT_EQ(litEcho(h, f), -1);
        EXPECT_TRUE(fullBackWallEcho(h, f));
        EXPECT_GT(count(h, kBlack, f.sx(460), f.sy(360), f.sx(740), f.sy(450)), 300) << "explanation";

        // Over flaw 1: its echo at 555, the back-wall echo lower.
        moveTo(h, f, 130, 127);
        EXPECT_EQ(litEcho(h, f), 0);
        EXPECT_FALSE(fullBackWallEcho(h, f));

        // Off it again: the echo greyed out, the back-wall echo whole.
        moveTo(h, f, 130, 150);
        EXPECT_EQ(litEcho(h, f), -1);
        EXPECT_TRUE(fullBackWallEcho(h, f));
    }
}

TEST(PlateScan, EachFlawHasItsOwnEchoAndItsWindowIsOpen)
{
    // Pointer positions in pixels of the box, relative to sx()/sy() of a
    // design point, and the flaw (1..7) found there, 0 for none. Consecutive
    // moves also check that the previous echo is wiped.
    struct Case {
        int x, dx, y, dy;
        int flaw;
    };
    constexpr Case cases[] = {
        {130, 0, 127, 0, 1},  {120, 0, 127, 0, 0},  {120, 1, 127, 0, 1},  {140, 0, 127, 0, 0},
        {140, -1, 127, 0, 1}, {130, 0, 120, 0, 0},  {130, 0, 120, 1, 1},  {130, 0, 135, 0, 0},
        {130, 0, 135, -1, 1}, {330, 0, 127, 0, 2},  {110, 0, 207, 0, 3},  {210, 0, 207, 0, 4},
        {330, 0, 207, 0, 5},  {330, 0, 200, 0, 0},  {300, 1, 207, 0, 5},  {300, 0, 207, 0, 0},
        {160, 0, 307, 0, 6},  {280, 0, 307, 0, 7},  {330, 0, 170, 0, 0},
    };
    for (const Screen s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        Harness h(ndt::CreateWindows, s.w, s.h);
        ndt::TFormUS3& f = open(h);
        ASSERT_TRUE(h.choose("&Start"));
        for (const Case& c : cases) {
            SCOPED_TRACE("at sx(" + std::to_string(c.x) + ")" + std::to_string(c.dx) + ", sy(" + std::to_string(c.y) +
                         ")" + std::to_string(c.dy));
            h.mouseMove(f.PaintBoxHaupt.Left() + f.sx(c.x) + c.dx, f.PaintBoxHaupt.Top() + f.sy(c.y) + c.dy);
            EXPECT_EQ(litEcho(h, f) + 1, c.flaw);
            EXPECT_EQ(fullBackWallEcho(h, f), c.flaw == 0);
        }
    }
}

TEST(PlateScan, ProbeStandsBesideThePointer)
{
    // The probe's left edge is half its width right of the pointer's box x,
    // its top at the box y, both taken as window coordinates. Measured from
    // the pointer in the window, its centre therefore lies (in half pixels)
    // 9 right and 5 below at 800 x 600 (box at 20, 10), and 3 left and 1 above
    // at 1024 x 768 (box at 26, 13).
    struct Expect {
        Screen s;
        int twiceDx, twiceDy;
    };
    for (const Expect e : {Expect{{800, 600}, 9, 5}, Expect{{1024, 768}, -3, -1}}) {
        SCOPED_TRACE(e.s.w);
        Harness h(ndt::CreateWindows, e.s.w, e.s.h);
        ndt::TFormUS3& f = open(h);
        ASSERT_TRUE(h.choose("&Start"));
        for (const lk::Point p : {lk::Point{100, 100}, lk::Point{371, 398}}) {
            const int cx = f.PaintBoxHaupt.Left() + p.x, cy = f.PaintBoxHaupt.Top() + p.y;
            h.mouseMove(cx, cy);
            EXPECT_EQ(f.Shape1.BoundsRect(), (lk::Rect{p.x + 12, p.y, p.x + 37, p.y + 25}));
            EXPECT_EQ(2 * f.Shape1.Left() + 25 - 2 * cx, e.twiceDx);
            EXPECT_EQ(2 * f.Shape1.Top() + 25 - 2 * cy, e.twiceDy);
            EXPECT_TRUE(f.Shape1.Visible());
        }
    }
}

TEST(PlateScan, NothingHappensUnlessScanningOverThePlate)
{
    for (const Screen s : kScreens) {
        SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
        Harness h(ndt::CreateWindows, s.w, s.h);
        ndt::TFormUS3& f = open(h);
        const auto scene = grab(h, f);
        const lk::Rect home = f.Shape1.BoundsRect();
        auto unchanged = [&](const char* what) {
            EXPECT_TRUE(grab(h, f) == scene) << what;
            EXPECT_EQ(f.Shape1.BoundsRect(), home) << what;
        };

        // Before "&Start".
        moveTo(h, f, 130, 127);
        unchanged("before start");

        // Scanning, but beside the plate or on its border.
        ASSERT_TRUE(h.choose("&Start"));
        for (const lk::Point p : {lk::Point{30, 127}, lk::Point{400, 127}, lk::Point{130, 50}, lk::Point{130, 400},
                                  lk::Point{550, 200}, lk::Point{10, 10}})
            moveTo(h, f, p.x, p.y);
        unchanged("off the plate");
        EXPECT_TRUE(f.Shape1.Visible());

        // After "&Beenden" the echoes are gone and the probe with them.
        moveTo(h, f, 130, 127);
        EXPECT_EQ(litEcho(h, f), 0);
        ASSERT_TRUE(h.choose("&Beenden"));
        EXPECT_FALSE(scanOn());
        EXPECT_FALSE(f.Shape1.Visible());
        EXPECT_TRUE(grab(h, f) == scene);
        const lk::Rect parked = f.Shape1.BoundsRect();
        moveTo(h, f, 210, 207);
        EXPECT_TRUE(grab(h, f) == scene);
        EXPECT_EQ(f.Shape1.BoundsRect(), parked);
        EXPECT_FALSE(f.Shape1.Visible());
    }
}

TEST(PlateScan, ScanningCarriesOverWhenTheWindowIsClosed)
{
    Harness h(ndt::CreateWindows, 800, 600);
    ndt::TFormUS3& f = open(h);
    const auto scene = grab(h, f);
    ASSERT_TRUE(h.choose("&Start"));
    moveTo(h, f, 130, 127);
    const lk::Rect probe = f.Shape1.BoundsRect();
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "TFormStart");
    EXPECT_TRUE(scanOn());

    // Reopened: the static scene again, the probe where it was, still scanning.
    open(h);
    EXPECT_TRUE(grab(h, f) == scene);
    EXPECT_TRUE(f.Shape1.Visible());
    EXPECT_EQ(f.Shape1.BoundsRect(), probe);
    moveTo(h, f, 160, 307);
    EXPECT_EQ(litEcho(h, f), 5);

    // Stopped, closed and reopened: it stays stopped.
    ASSERT_TRUE(h.choose("&Beenden"));
    h.esc();
    open(h);
    EXPECT_FALSE(scanOn());
    EXPECT_FALSE(f.Shape1.Visible());
    moveTo(h, f, 130, 127);
    EXPECT_TRUE(grab(h, f) == scene);
}

} // namespace
