// SPDX-License-Identifier: GPL-3.0-or-later
// Self-erasing animations erase exactly when zoomed. A figure drawn twice in
// not-xor mode leaves the picture as it was; the lessons draw a moving figure,
// erase it by drawing it again, and leave lasting traces besides, so the test
// compares pairings of figures instead of whole pictures:
//   - at 100 % every not-xor figure of the animation is reduced to what it
//     changed (the pixels and old xor new of each, which do not depend on what
//     lay below), and figures that changed the same are grouped: a drawing and
//     its erasing are in one group;
//   - the same animation (the window opened afresh, the same starter, the same
//     ticks) runs at 125 % and at 200 %: the lessons draw the same figures in
//     the same order, and the figures of each group must again have changed
//     exactly the same pixels in the same way.
// A run of consecutive lines also counts as one figure next to polylines, so a
// polyline erased as its single lines (or the other way round) that only
// rasterise alike at 100 % breaks a group too.
#include "harness/harness.h"
#include "lessonkit/internal/qt_bridge.h"
#include "lessonkit/zoom.h"
#include "testforms.h"
#include "tools/drive/drive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

constexpr int kMaxTicks = 100; // per animation; endless ones are cut there

// What a figure changed: how many pixels and a 64-bit digest of their places
// and old xor new values (FNV-1a, row by row), and which canvas call drew it.
struct Change {
    std::string what;
    std::int64_t pixels = 0;
    std::uint64_t digest = 1469598103934665603ull;
    bool sameAs(const Change& o) const { return pixels == o.pixels && digest == o.digest; }
    void add(int x, int y, std::uint32_t d)
    {
        ++pixels;
        for (std::uint32_t v : {static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), d})
            for (int i = 0; i < 4; ++i) {
                digest ^= (v >> (8 * i)) & 0xFFu;
                digest *= 1099511628211ull;
            }
    }
};

// The figures of a run, in drawing order: every not-xor canvas call, and
// besides, after each run of two or more consecutive LineTo calls, what the run changed together ("path"), so that a figure drawn as
// one polyline pairs with the same figure drawn line by line.
class Recorder {
public:
    std::vector<Change> changes;

    static void hook(const lk::NotXorFigure& f, void* self) { static_cast<Recorder*>(self)->figure(f); }

    void finish()
    {
        if (runLength_ >= 2) {
            Change c;
            c.what = "path";
            for (const auto& [yx, d] : run_)
                if (d != 0)
                    c.add(static_cast<int>(yx & 0xFFFFFFFFu), static_cast<int>(yx >> 32), d);
            changes.push_back(std::move(c));
        }
        run_.clear();
        runLength_ = 0;
    }

private:
    void figure(const lk::NotXorFigure& f)
    {
        const bool path = std::string_view(f.what) == "LineTo";
        if (!path)
            finish();
        Change c;
        c.what = f.what;
        for (int y = 0; y < f.before.height(); ++y) {
            const auto* b = reinterpret_cast<const std::uint32_t*>(f.before.constScanLine(y));
            const auto* a = reinterpret_cast<const std::uint32_t*>(f.after.constScanLine(y));
            for (int x = 0; x < f.before.width(); ++x) {
                const std::uint32_t d = (a[x] ^ b[x]) & 0xFFFFFFu;
                if (d == 0)
                    continue;
                c.add(f.origin.x + x, f.origin.y + y, d);
                if (path)
                    run_[(static_cast<std::uint64_t>(f.origin.y + y) << 32) | static_cast<std::uint32_t>(f.origin.x + x)] ^= d;
            }
        }
        changes.push_back(std::move(c));
        if (path)
            ++runLength_;
    }

    std::map<std::uint64_t, std::uint32_t> run_; // (y, x) -> old xor new over the run
    int runLength_ = 0;
};

// A small fixture next to the lessons: the test program's lesson window, whose
// Start moves a thin zigzag across its paint box, drawn as one polyline and
// erased line by line, the way a lesson may do it.
void createZigzag(lk::Application& app)
{
    lktest::CreateWindows(app);
    auto& f = app.Get<lktest::LessonForm>();
    f.Start1.OnClick = [&f] {
        f.ticks = 0;
        f.Takt.SetEnabled(true);
    };
    f.onTick = [&f] {
        lk::Canvas& c = f.Box.Canvas;
        c.Pen = {lk::clBlue, 1, lk::psSolid, lk::pmNotXor};
        const auto zigzag = [](int shift) {
            return std::vector<lk::Point>{{5 + shift, 5}, {60 + shift, 9}, {70 + shift, 50}, {20 + shift, 120}, {150 + shift, 140}};
        };
        if (f.ticks > 1) {
            const auto old = zigzag(3 * (f.ticks - 2));
            c.MoveTo(old[0].x, old[0].y);
            for (size_t i = 1; i < old.size(); ++i)
                c.LineTo(old[i].x, old[i].y);
        }
        if (f.ticks > 6) {
            f.Takt.SetEnabled(false);
            return;
        }
        c.Polyline(zigzag(3 * (f.ticks - 1)));
    };
}

const lk::drive::Program kZigzag{"fixture_zigzag", createZigzag};

const lk::drive::Program* programNamed(const std::string& name)
{
    if (name == kZigzag.name)
        return &kZigzag;
    for (const auto& p : lk::drive::Programs())
        if (name == p.name)
            return &p;
    return nullptr;
}

// The not-xor figures of one animation at a zoom. `started` tells whether the
// starter could be chosen and left the window on top.
std::vector<Change> run(const lk::drive::Program& p, const std::string& window, const lk::drive::Starter& s, int percent,
                        bool& started)
{
    Recorder r;
    lk::drive::Opened o(p, window);
    started = false;
    if (!o.form)
        return r.changes;
    lk::zoom::SetPercent(percent);
    lk::SetNotXorFigureHook(&Recorder::hook, &r);
    started = lk::drive::Start(*o.form, s) && o.OnTop();
    if (started)
        lk::drive::TickUntilStill(o, kMaxTicks);
    lk::SetNotXorFigureHook(nullptr, nullptr);
    r.finish();
    lk::zoom::SetPercent(100);
    return r.changes;
}

struct Animated {
    const char* program;
    const char* window;
};

class ZoomErase : public testing::TestWithParam<Animated> {
protected:
    void SetUp() override
    {
        lk::test::ensurePlatform();
        lk::Platform::SetScreenOverride(1024, 768);
    }
    void TearDown() override { lk::zoom::SetPercent(100); }
};

TEST_P(ZoomErase, FiguresErasedAt100PercentAreErasedAt125And200Percent)
{
    const Animated a = GetParam();
    const lk::drive::Program* p = programNamed(a.program);
    ASSERT_NE(p, nullptr) << a.program << " is not built";
    std::vector<lk::drive::Starter> starters;
    {
        lk::drive::Opened o(*p, a.window);
        ASSERT_NE(o.form, nullptr) << a.window;
        starters = lk::drive::Starters(*o.form);
    }
    int pairs = 0;
    for (const auto& s : starters) {
        bool started = false;
        const std::vector<Change> at100 = run(*p, a.window, s, 100, started);
        if (!started || at100.empty())
            continue;
        // Groups of figures that changed the same non-empty set of pixels
        // alike: single canvas calls among themselves, and runs of lines with
        // polylines.
        std::map<std::tuple<bool, std::int64_t, std::uint64_t>, std::vector<size_t>> groups;
        for (size_t i = 0; i < at100.size(); ++i) {
            if (at100[i].pixels == 0)
                continue;
            const Change& c = at100[i];
            if (c.what != "path")
                groups[{false, c.pixels, c.digest}].push_back(i);
            if (c.what == "path" || c.what == "Polyline")
                groups[{true, c.pixels, c.digest}].push_back(i);
        }
        std::erase_if(groups, [&](const auto& g) {
            const auto& [key, members] = g;
            if (members.size() < 2)
                return true;
            // A run of lines pairs with a polyline only.
            const auto paths = std::count_if(members.begin(), members.end(), [&](size_t m) { return at100[m].what == "path"; });
            return std::get<0>(key) && (paths == 0 || paths == static_cast<std::ptrdiff_t>(members.size()));
        });
        for (const auto& [key, members] : groups)
            pairs += static_cast<int>(members.size()) - 1;

        for (int percent : {125, 200}) {
            const std::vector<Change> zoomed = run(*p, a.window, s, percent, started);
            SCOPED_TRACE(s.caption + " at " + std::to_string(percent) + " %");
            ASSERT_TRUE(started);
            ASSERT_EQ(zoomed.size(), at100.size()) << "the lesson drew other figures";
            for (size_t i = 0; i < at100.size(); ++i)
                ASSERT_EQ(zoomed[i].what, at100[i].what) << "figure " << i;
            for (const auto& [key, members] : groups) {
                const Change& first = zoomed[members.front()];
                EXPECT_GT(first.pixels, 0) << first.what << " " << members.front() << " changed nothing";
                for (size_t m : members)
                    if (!zoomed[m].sameAs(first)) {
                        ADD_FAILURE() << at100[m].what << " " << m << " does not change the pixels " << first.what << " "
                                      << members.front() << " changed (" << zoomed[m].pixels << " vs " << first.pixels
                                      << " pixels), as it does at 100 %";
                        break;
                    }
            }
        }
    }
    // A window of the table whose animations erase nothing tests nothing.
    EXPECT_GT(pairs, 0) << a.window << " draws no figure twice in not-xor";
}

INSTANTIATE_TEST_SUITE_P(Windows, ZoomErase,
                         testing::Values(Animated{"lesson_phases", "TFormZuTyp1"}, Animated{"lesson_phases", "TFormZuTyp2"},
                                         Animated{"lesson_phases", "TFormZuTyp3"}, Animated{"lesson_phases", "TFormEKD06"},
                                         Animated{"lesson_mechanical", "TFormKerbHa"},
                                         Animated{"lesson_mechanical", "TFormDauerWBM"},
                                         Animated{"lesson_metallography", "TFormREMSE"},
                                         Animated{"lesson_metallography", "TFormREMRaster"},
                                         Animated{"lesson_metallography", "TFormXRay1"},
                                         Animated{"lesson_ndt", "TFormUS1"}, Animated{"lesson_ndt", "TFormUS2"},
                                         Animated{"lesson_ndt", "TFormRoentgen1"}, Animated{"fixture_zigzag", "LessonForm"}),
                         [](const testing::TestParamInfo<Animated>& info) {
                             const std::string program = info.param.program;
                             return program.substr(program.find('_') + 1) + "_" + info.param.window;
                         });

} // namespace
