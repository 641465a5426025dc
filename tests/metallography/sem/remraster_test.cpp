// SPDX-License-Identifier: GPL-3.0-or-later
// lesson_metallography: the beam path of the scanning electron microscope and
// the raster scan that uncovers the micrograph strip by strip.
#include "harness/harness.h"

#include "metallography/program.h"
#include "metallography/sem/TFormREMRaster.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using lk::test::Harness;
using metallography::TFormREMRaster;

// The window's scan state, copied.
TFormREMRaster::Steps scan() { return lk::Application::Current()->Get<TFormREMRaster>().Step; }

constexpr std::uint32_t kYellow = 0xFFFF00, kSilver = 0xC0C0C0, kRed = 0xFF0000, kGrey = 0x808080,
                        kField = 0x6F0000;

struct Screen {
    int w, h;
};

std::string size(const Screen& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

TFormREMRaster& open(Harness& h)
{
    EXPECT_TRUE(h.choose("&Übersicht"));
    EXPECT_TRUE(h.choose({"&Rasterelektronenmikroskop", "Strahlengang beim REM"}));
    return h.form<TFormREMRaster>();
}

// The client pixels left of the detector and below the column's top: column,
// specimen and beam, none of the texts the ticks write.
lk::test::Pixels beamArea(Harness& h, const lk::Form& f) { return h.grab({0, f.sy(30), f.sx(300), f.sy(500)}); }

// Where the beam spot shows: the middle of the lowest changed pixels of the
// beam area (both beam lines come down to the spot from above), in client pixels.
lk::Point lowestChange(Harness& h, const lk::Form& f, const lk::test::Pixels& before)
{
    const lk::test::Pixels now = beamArea(h, f);
    for (int y = before.area.bottom - 1; y >= before.area.top; --y) {
        int sum = 0, n = 0;
        for (int x = before.area.left; x < before.area.right; ++x)
            if (now.at(x, y) != before.at(x, y)) {
                sum += x;
                ++n;
            }
        if (n > 0)
            return {sum / n, y};
    }
    return {-1, -1};
}

// ---------------------------------------------------------------- window

TEST(REMRasterWindow, LayoutAndStaticScene)
{
    struct Case {
        Screen s;
        lk::Rect box, beamBox, picture;
        int stripHeight;
        const char* pictureName;
    };
    const Case cases[] = {
        {{800, 600}, {8, 2, 786, 502}, {14, 5, 792, 505}, {505, 50, 755, 225}, 18, "250 x 175"},
        {{1024, 768}, {8, 2, 1004, 642}, {14, 5, 1010, 645}, {646, 64, 966, 288}, 23, "320 x 224"},
    };
    // Design points of the static scene and their colours.
    struct Spot {
        int x, y;
        std::uint32_t colour;
        const char* what;
    };
    constexpr Spot spots[] = {
        {200, 490, kSilver, "specimen, front"},   {290, 455, kSilver, "specimen, side"},
        {190, 250, kSilver, "column"},            {238, 250, kGrey, "right column wall"},
        {141, 250, kGrey, "left column wall"},    {375, 45, kRed, "deflection unit"},
        {400, 300, kSilver, "SE detector"},       {650, 345, kSilver, "signal amplifier"},
        {500, 140, kRed, "screen housing"},       {400, 150, kYellow, "window"},
        {620, 30, kRed, "wire to the screen"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(size(k.s));
        Harness h(metallography::CreateWindows, k.s.w, k.s.h);
        TFormREMRaster& f = open(h);
        ASSERT_EQ(&h.top(), &f);
        EXPECT_EQ(f.Caption(), "Strahlengang beim Rasterelektronenmikroskop");
        EXPECT_EQ(f.WindowColor(), lk::hex(kYellow));
        EXPECT_EQ((lk::Rect{f.Left(), f.Top(), f.Width(), f.Height()}), (lk::Rect{0, 0, k.s.w, k.s.h}));
        std::vector<std::string> menu;
        for (auto* m : f.MenuItems())
            menu.push_back(m->Name() + " " + m->Caption() + (m->Visible() ? "" : " (hidden)"));
        EXPECT_EQ(menu, (std::vector<std::string>{"Ende1 &Ende", "ESC1 ESC (hidden)", "Start1 &Start",
                                                  "Stopp1 &Neu Zeichnen"}));
        EXPECT_EQ(f.StatusBarHilfe.SimpleText(), "ESC = Abbruch");
        EXPECT_FALSE(f.TimerRast1.Enabled());
        EXPECT_EQ(f.TimerRast1.Interval(), 50);

        EXPECT_EQ(f.PaintBoxHaupt.BoundsRect(), k.box);
        EXPECT_EQ(f.PaintBoxBeam.BoundsRect(), k.beamBox);
        EXPECT_EQ(f.ImageBild.BoundsRect(), k.picture);
        EXPECT_EQ(std::to_string(f.ImageBild.Picture().Width()) + " x " + std::to_string(f.ImageBild.Picture().Height()),
                  k.pictureName);
        // Ten white strips with black edges cover the picture, together a little taller.
        for (int i = 1; i <= 10; ++i) {
            const lk::Shape& s = f.Strip(i);
            const int top = k.picture.top + (i - 1) * k.stripHeight;
            EXPECT_EQ(s.BoundsRect(), (lk::Rect{k.picture.left, top, k.picture.right, top + k.stripHeight})) << i;
            EXPECT_TRUE(s.Visible());
            EXPECT_EQ(s.BrushColor(), lk::clWhite);
            EXPECT_EQ(s.PenColor(), lk::clBlack);
        }
        EXPECT_GT(f.Strip(10).BoundsRect().bottom, k.picture.bottom);

        const auto s = scan();
        EXPECT_EQ((std::array{s.BeamDX, s.BeamY, s.ScanRow, s.StripW, s.StripFullW}),
                  (std::array{20, 416, 1, k.picture.width(), k.picture.width()}));

        for (const auto& p : spots)
            EXPECT_EQ(h.boxPixel("PaintBoxHaupt", f.sx(p.x), f.sy(p.y)), p.colour) << p.what;
        // The scanned field on the specimen: pixels from Round(155 x ScaleX).
        const int fieldX = lk::Round(f.ScaleX * 155);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", fieldX + 37, f.sy(430)), kField);
        EXPECT_EQ(h.boxPixel("PaintBoxHaupt", fieldX + 10, f.sy(430)), kSilver);
    }
}

// ---------------------------------------------------------------- scan

TEST(REMRasterScan, StripsUncoverLineByLineAndThePictureStartsOver)
{
    struct Case {
        Screen s;
        int pictureWidth;
        std::array<int, 5> odd;  // strip width after each tick of an odd line
        std::array<int, 4> even; // ... of an even line (the last step would go below 0)
    };
    const Case cases[] = {
        {{800, 600}, 250, {200, 150, 100, 50, 0}, {187, 124, 61, 0}},
        {{1024, 768}, 320, {256, 192, 128, 64, 0}, {240, 160, 80, 0}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(size(k.s));
        Harness h(metallography::CreateWindows, k.s.w, k.s.h);
        TFormREMRaster& f = open(h);
        const lk::Rect pic = f.ImageBild.BoundsRect();
        ASSERT_EQ(pic.width(), k.pictureWidth);
        const int stripHeight = f.Strip(1).Height();
        ASSERT_TRUE(h.choose("&Start"));
        ASSERT_TRUE(f.TimerRast1.Enabled());

        for (int line = 1; line <= 10; ++line) {
            SCOPED_TRACE("line " + std::to_string(line));
            const bool odd = line % 2 == 1;
            const int ticks = odd ? 5 : 4;
            const int top = pic.top + (line - 1) * stripHeight;
            for (int t = 0; t < ticks; ++t) {
                ASSERT_EQ(h.tick("TimerRast1"), 1);
                const int w = odd ? k.odd[static_cast<size_t>(t)] : k.even[static_cast<size_t>(t)];
                // Odd lines keep the strip's right edge, even lines its left edge.
                const int left = odd ? pic.right - w : pic.left;
                EXPECT_EQ(f.Strip(line).BoundsRect(), (lk::Rect{left, top, left + w, top + stripHeight})) << t;
            }
            // The lines done stay uncovered, the lines to come stay covered.
            for (int i = 1; i <= 10; ++i)
                EXPECT_EQ(f.Strip(i).Width(), i <= line ? 0 : k.pictureWidth) << "strip " << i;
        }
        // The beam has stepped down once per pair of lines.
        auto s = scan();
        EXPECT_EQ((std::array{s.BeamDX, s.BeamY, s.ScanRow}), (std::array{20, 431, 10}));

        // One more tick passes line 10: no strip beyond the tenth is touched,
        // the picture is covered again and the scan starts over.
        ASSERT_EQ(h.tick("TimerRast1"), 1);
        EXPECT_TRUE(h.errors().empty());
        EXPECT_TRUE(f.TimerRast1.Enabled());
        s = scan();
        EXPECT_EQ((std::array{s.BeamDX, s.BeamY, s.ScanRow, s.StripW, s.StripFullW}),
                  (std::array{20, 416, 1, k.pictureWidth, k.pictureWidth}));
        for (int i = 1; i <= 10; ++i) {
            const int top = pic.top + (i - 1) * stripHeight;
            EXPECT_EQ(f.Strip(i).BoundsRect(), (lk::Rect{pic.left, top, pic.right, top + stripHeight})) << i;
        }
        ASSERT_EQ(h.tick("TimerRast1"), 1);
        EXPECT_EQ(f.Strip(1).Width(), k.odd[0]);
        EXPECT_EQ(f.Strip(1).Left(), pic.right - k.odd[0]);
    }
}

TEST(REMRasterScan, BeamSpotFollowsTheScanLines)
{
    // Visible spot after a tick: pixels right of Round(155 x ScaleX), and its
    // design y (after the fourth tick no beam line shows).
    struct Step {
        int tick, dx, y;
    };
    constexpr Step steps[] = {{1, 25, 416}, {2, 30, 416}, {3, 35, 416}, {5, 40, 419}, {7, 30, 419},
                              {9, 20, 419}, {10, 25, 419}, {14, 40, 422}};
    for (const Screen sc : {Screen{800, 600}, Screen{1024, 768}, Screen{1000, 750}}) {
        SCOPED_TRACE(size(sc));
        Harness h(metallography::CreateWindows, sc.w, sc.h);
        TFormREMRaster& f = open(h);
        ASSERT_TRUE(h.choose("&Start"));
        const auto still = beamArea(h, f);
        const lk::Rect beam = f.PaintBoxBeam.BoundsRect();
        int done = 0;
        for (const auto& st : steps) {
            done += h.tick("TimerRast1", st.tick - done);
            ASSERT_EQ(done, st.tick);
            const lk::Point p = lowestChange(h, f, still);
            const int spotX = beam.left + lk::Round(f.ScaleX * 155) + st.dx;
            const int spotY = beam.top + f.sy(st.y);
            // The detector line's last pixels lie just right of the spot.
            EXPECT_NEAR(p.x, spotX + 1, 2) << "tick " << st.tick;
            EXPECT_NEAR(p.y, spotY, 1) << "tick " << st.tick;
        }
    }
}

TEST(REMRasterScan, EveryTickIsUndoneByItsPartners)
{
    // Everything the ticks draw in the column is self-erasing: the cone and the
    // beam blink, and the beam lines are taken away before they move. After the
    // fourth tick the spot has just stepped down and no line shows; whole
    // pictures (46 ticks) leave the column exactly as painted.
    for (const Screen sc : {Screen{800, 600}, Screen{1024, 768}}) {
        SCOPED_TRACE(size(sc));
        Harness h(metallography::CreateWindows, sc.w, sc.h);
        TFormREMRaster& f = open(h);
        ASSERT_TRUE(h.choose("&Start"));
        const auto painted = beamArea(h, f);
        h.tick("TimerRast1", 3);
        EXPECT_FALSE(beamArea(h, f) == painted);
        h.tick("TimerRast1");
        EXPECT_TRUE(beamArea(h, f) == painted) << "after the fourth tick";
        h.tick("TimerRast1", 46 - 4);
        EXPECT_TRUE(beamArea(h, f) == painted) << "one whole picture";
        h.tick("TimerRast1", 45);
        EXPECT_FALSE(beamArea(h, f) == painted);
        h.tick("TimerRast1");
        EXPECT_TRUE(beamArea(h, f) == painted) << "two whole pictures";
    }
}

// ---------------------------------------------------------------- commands

TEST(REMRasterCommands, StartRestartsNeuZeichnenStopsClosingResets)
{
    Harness h(metallography::CreateWindows, 800, 600);
    TFormREMRaster& f = open(h);
    const auto painted = beamArea(h, f);
    auto expectIdle = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto s = scan();
        EXPECT_EQ((std::array{s.BeamDX, s.BeamY, s.ScanRow, s.StripW, s.StripFullW}),
                  (std::array{20, 416, 1, 250, 250}));
        for (int i = 1; i <= 10; ++i)
            EXPECT_EQ(f.Strip(i).BoundsRect(), (lk::Rect{505, 50 + 18 * (i - 1), 755, 50 + 18 * i})) << i;
    };

    // "&Start" during a scan wipes it and begins again from the first line.
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerRast1", 12);
    EXPECT_EQ(scan().ScanRow, 3);
    ASSERT_TRUE(h.choose("&Start"));
    expectIdle("restart");
    EXPECT_TRUE(f.TimerRast1.Enabled());
    EXPECT_TRUE(beamArea(h, f) == painted);

    // "&Neu Zeichnen" stops it and shows the covered picture and the bare column.
    h.tick("TimerRast1", 7);
    ASSERT_TRUE(h.choose("&Neu Zeichnen"));
    EXPECT_FALSE(f.TimerRast1.Enabled());
    expectIdle("Neu Zeichnen");
    EXPECT_TRUE(beamArea(h, f) == painted);

    // Closing during a scan: only the lesson closes, the scan stops and is reset.
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerRast1", 20);
    h.esc();
    EXPECT_EQ(h.top().ClassName(), "TFormMetallo");
    EXPECT_FALSE(f.TimerRast1.Enabled());
    expectIdle("closed");

    // Reopened, it shows the static scene and starts from the first line.
    ASSERT_TRUE(h.choose({"&Rasterelektronenmikroskop", "Strahlengang beim REM"}));
    ASSERT_EQ(&h.top(), &f);
    EXPECT_FALSE(f.TimerRast1.Enabled());
    EXPECT_TRUE(beamArea(h, f) == painted);
    ASSERT_TRUE(h.choose("&Start"));
    h.tick("TimerRast1");
    EXPECT_EQ(f.Strip(1).BoundsRect(), (lk::Rect{555, 50, 755, 68}));

    // "&Ende" during a scan does the same.
    ASSERT_TRUE(h.choose("&Ende"));
    EXPECT_FALSE(f.TimerRast1.Enabled());
    expectIdle("Ende");
}

} // namespace
