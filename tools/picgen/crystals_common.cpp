// SPDX-License-Identifier: GPL-3.0-or-later
// The crystallisation sequences of the phase-diagram and iron-carbon lessons:
// crystals forming in the melt, eutectic, segregates, peritectic envelopes.
//
// Each image list is one scene (one set of nuclei, one growth field) and a
// table of steps, one per frame. The fractions in the tables are the ones the
// lessons print beside the frames (lever rule at the frame's temperature), so
// the pictures agree with the numbers.
//
// Masks: a frame leaves masked exactly the pixels whose colour the list's
// background colour supplies at the moment the lesson draws that frame (red
// melt while the background is red, white Alpha once it is white, black Beta
// once it is black). Frames drawn while the background is "none", or before
// the lesson has set one, are opaque, so they look the same whatever lies below.
#include "crystals_scene.h"
#include "mathx.h"
#include "registry.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace picgen {

namespace {

using namespace crystals;

constexpr unsigned kMelt = bit(Melt);

// Colours of the schematic pictures.
constexpr Argb kRed = rgb(255, 0, 0);
constexpr Argb kWhite = rgb(255, 255, 255);
constexpr Argb kBlack = rgb(0, 0, 0);
constexpr Argb kBrownish = rgb(176, 112, 58);     // crystals of the lens diagram
constexpr Argb kBrownishRim = rgb(112, 62, 26);
constexpr Argb kAustenite = rgb(150, 84, 38);     // austenite in the iron-carbon lessons
constexpr Argb kAusteniteRim = rgb(92, 44, 14);
constexpr Argb kCementite = rgb(246, 240, 226);   // ledeburite's light phase

// A sequence: the scene (built once, on first use) and its steps.
struct Sequence {
    std::string name;
    int w, h;
    std::vector<Step> steps;
    std::function<Scene()> build;
    std::once_flag once;
    std::optional<Scene> scene;

    Image frame(size_t k)
    {
        std::call_once(once, [this] { scene.emplace(build()); });
        return scene->render(steps[k]);
    }
};

void addSequence(Catalogue& c, std::shared_ptr<Sequence> s)
{
    for (size_t k = 0; k < s->steps.size(); ++k) {
        char index[16];
        std::snprintf(index, sizeof index, "/%02d", static_cast<int>(k));
        c.push_back({"phases", s->name + index, [s, k] { return s->frame(k); }});
    }
}

// Steps for fractions given in percent, all with the same flags.
std::vector<Step> growing(std::initializer_list<double> percent, unsigned masked)
{
    std::vector<Step> out;
    for (double p : percent) {
        Step s;
        s.a = p / 100.0;
        s.masked = masked;
        out.push_back(s);
    }
    return out;
}
void append(std::vector<Step>& to, const std::vector<Step>& more) { to.insert(to.end(), more.begin(), more.end()); }
Step step(double aPercent, double bPercent, unsigned masked)
{
    Step s;
    s.a = aPercent / 100.0;
    s.b = bPercent / 100.0;
    s.masked = masked;
    return s;
}
Step withEutectic(double aPercent)
{
    Step s;
    s.a = aPercent / 100.0;
    s.eutectic = true;
    return s;
}
Step grains(Phase p, unsigned masked)
{
    Step s;
    (p == A ? s.a : s.b) = 1.0;
    s.grains = true;
    s.masked = masked;
    return s;
}
Step segregating(Step s, double progress)
{
    s.segregation = progress;
    return s;
}

// Faceted crystals, as in the schematic phase-diagram pictures.
Growth facetGrowth(std::uint64_t seed, int w, int h, int count, double minDistance, double spread)
{
    Rng rng(seed);
    NucleiParams p;
    p.count = count;
    p.minDistance = minDistance;
    p.margin = minDistance;
    p.spread = spread;
    p.habit = Habit::Facets;
    return grow(w, h, scatterNuclei(rng, w, h, p));
}

// Dendrites, as primary austenite grows from a steel or cast-iron melt.
Growth dendriteGrowth(std::uint64_t seed, int w, int h, int count, double minDistance, double spread)
{
    Rng rng(seed);
    NucleiParams p;
    p.count = count;
    p.minDistance = minDistance;
    p.margin = minDistance * 0.6;
    p.spread = spread;
    p.habit = Habit::Dendrite;
    p.toneJitter = 0.07;
    return grow(w, h, scatterNuclei(rng, w, h, p));
}

Palette whiteAlpha()
{
    Palette p; // white Alpha, black Beta, red melt (the defaults)
    return p;
}
Palette blackCrystals()
{
    Palette p;
    p.a = kBlack;
    p.aRim = kBlack;
    p.aBoundary = rgb(128, 128, 128);
    p.aGrain = kBlack;
    p.aHalo = rgb(236, 236, 236); // a seam of the light phase round the dark crystals
    return p;
}
Palette brownAustenite(Argb melt)
{
    Palette p;
    p.melt = melt;
    p.a = kAustenite;
    p.aRim = kAusteniteRim;
    p.aGrain = kAustenite;
    p.aBoundary = kBlack;
    p.shadeA = 0.12;
    p.boundariesWhileGrowing = false;
    p.toneA = 1.0;
    p.toneGrain = 1.6;
    return p;
}

// ---------------------------------------------------------------------------
// Lens diagram (complete solid solubility), 40 % B: brownish crystals in the
// red melt, finally polygonal grains with black boundaries.
std::shared_ptr<Sequence> mkBildung()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp1.ImageListMkBildung";
    s->w = s->h = 100;
    s->steps = growing({0, 0.5, 7, 14, 22, 29, 36, 42, 47, 52, 58, 64, 70, 75, 80, 85, 90, 95}, kMelt);
    s->steps.push_back(grains(A, 0));
    s->build = [] {
        Scene sc;
        sc.growth = facetGrowth(0x4D4B42696C64ull, 100, 100, 17, 19, 24);
        sc.palette.a = kBrownish;
        sc.palette.aRim = kBrownishRim;
        sc.palette.aGrain = kBrownish;
        sc.palette.aBoundary = kBlack;
        sc.palette.shadeA = 0.14;
        sc.palette.toneA = 1.0;
        sc.palette.toneGrain = 1.5;
        return sc;
    };
    return s;
}

// Eutectic system without solid solubility (type 2).
std::shared_ptr<Sequence> zuTyp2Unter()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp2.ImageListUnter";
    s->w = s->h = 80;
    s->steps = growing({0, 0.5, 2, 4, 7, 9, 11, 14, 15, 18, 20, 21, 23, 24, 26, 27, 28, 29, 30, 31}, 0);
    s->steps.push_back(withEutectic(33));
    s->build = [] {
        Scene sc;
        sc.growth = facetGrowth(0x556E746572ull, 80, 80, 11, 18, 14);
        sc.palette = whiteAlpha();
        Rng rng(0x556E74657245ull);
        sc.eutectic = lamellar(rng, 80, 80, 2.6, 0.6, 16);
        return sc;
    };
    return s;
}

std::shared_ptr<Sequence> zuTyp2Eu()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp2.ImageListEu";
    s->w = s->h = 80;
    s->steps = {step(0, 0, 0), withEutectic(0)};
    s->build = [] {
        Scene sc;
        sc.growth = facetGrowth(0x4575ull, 80, 80, 6, 20, 10);
        Rng rng(0x45757465ull);
        sc.eutectic = lamellar(rng, 80, 80, 2.6, 0.6, 16);
        return sc;
    };
    return s;
}

std::shared_ptr<Sequence> zuTyp2Ueber()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp2.ImageListUeber";
    s->w = s->h = 80;
    s->steps = growing({0, 0.5, 6, 10, 14, 19, 23, 26, 30, 33, 36, 38, 40, 42, 44, 45, 47, 48}, 0);
    s->steps.push_back(withEutectic(50));
    s->build = [] {
        Scene sc;
        sc.growth = facetGrowth(0x5565626572ull, 80, 80, 10, 19, 12);
        for (Nucleus& n : sc.growth.nuclei)
            n.roundness = 0.0;
        sc.growth = grow(80, 80, sc.growth.nuclei);
        sc.palette = blackCrystals();
        Rng rng(0x556562657245ull);
        sc.eutectic = lamellar(rng, 80, 80, 2.6, 0.6, 16);
        return sc;
    };
    return s;
}

// Eutectic system with limited solid solubility (type 3).
std::shared_ptr<Sequence> zuTyp3L1()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp3.ImageListL1";
    s->w = s->h = 80;
    // Background red up to frame 9, white from frame 10.
    s->steps = growing({0, 4, 35, 55, 66, 73, 77, 82, 86, 89}, kMelt);
    append(s->steps, growing({91, 93, 95, 97, 99}, bit(A)));
    s->steps.push_back(grains(A, bit(A)));
    s->build = [] {
        Scene sc;
        sc.growth = facetGrowth(0x5A54334C31ull, 80, 80, 12, 17, 8);
        sc.palette = whiteAlpha();
        return sc;
    };
    return s;
}

std::shared_ptr<Sequence> zuTyp3L2()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp3.ImageListL2";
    s->w = s->h = 80;
    s->steps.push_back(step(0, 0, 0)); // drawn before the lesson sets a background colour
    s->steps.push_back(step(1, 0, kMelt));
    for (int k = 2; k <= 19; ++k)
        s->steps.push_back(step(3.0 + (k - 2) * 45.0 / 17.0, 0, kMelt));
    s->steps.push_back(withEutectic(50));
    // Beta segregates in the primary Alpha (frame 29 is drawn twice).
    for (int k = 21; k <= 29; ++k)
        s->steps.push_back(segregating(withEutectic(50), (k - 20) / 9.0));
    s->build = [] {
        Scene sc;
        sc.growth = facetGrowth(0x5A54334C32ull, 80, 80, 10, 19, 14);
        sc.palette = whiteAlpha();
        Rng rng(0x5A54334C3245ull);
        sc.eutectic = lamellar(rng, 80, 80, 2.6, 0.55, 15);
        sc.particles = scatterParticles(rng, sc.growth, 70, 0.3, 0.6, 1.1, 2.2);
        sc.particleHost = A;
        sc.particleColour = kBlack;
        return sc;
    };
    return s;
}

std::shared_ptr<Sequence> zuTyp3L3()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp3.ImageListL3";
    s->w = s->h = 80;
    s->steps = {step(0, 0, 0), withEutectic(0)};
    s->build = [] {
        Scene sc;
        sc.growth = facetGrowth(0x5A54334C33ull, 80, 80, 6, 20, 10);
        Rng rng(0x5A54334C3345ull);
        sc.eutectic = lamellar(rng, 80, 80, 2.6, 0.55, 15);
        return sc;
    };
    return s;
}

std::shared_ptr<Sequence> zuTyp3L4()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp3.ImageListL4";
    s->w = s->h = 80;
    // Black Beta crystals; background red up to frame 6, black from frame 7.
    s->steps = growing({0, 1, 21, 36, 46, 53, 59}, kMelt);
    append(s->steps, growing({65, 70, 74, 79, 88, 93}, bit(A)));
    s->steps.push_back(grains(A, bit(A)));
    // White Alpha segregates in the Beta; frame 21 is drawn with no background colour.
    for (int k = 14; k <= 20; ++k)
        s->steps.push_back(segregating(grains(A, bit(A)), (k - 13) / 8.0));
    s->steps.push_back(segregating(grains(A, 0), 1.0));
    s->build = [] {
        Scene sc;
        sc.growth = facetGrowth(0x5A54334C34ull, 80, 80, 11, 18, 10);
        for (Nucleus& n : sc.growth.nuclei)
            n.roundness = 0.0;
        sc.growth = grow(80, 80, sc.growth.nuclei);
        sc.palette = blackCrystals();
        Rng rng(0x5A54334C3445ull);
        sc.particles = scatterParticles(rng, sc.growth, 60, 0.35, 0.6, 1.1, 2.0);
        sc.particleHost = A;
        sc.particleColour = kWhite;
        return sc;
    };
    return s;
}

// Peritectic system (type 4): white Alpha, black Beta forming round it.
Scene peritecticScene(std::uint64_t seed, int count, double minDistance, double spread)
{
    Scene sc;
    sc.growth = facetGrowth(seed, 80, 80, count, minDistance, spread);
    sc.palette = whiteAlpha();
    sc.palette.bRim = rgb(40, 40, 40);
    return sc;
}

std::shared_ptr<Sequence> zuTyp4L1()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp4.ImageListL1";
    s->w = s->h = 80;
    // 40 % B: 64 % Alpha and 36 % melt just above the peritectic line, 50 / 50
    // Alpha and Beta below it; background red up to frame 12, white from 13.
    s->steps = growing({0, 7, 12, 16, 20, 24, 30, 35, 40, 46, 50, 55, 60}, kMelt);
    s->steps.push_back(step(59, 20, bit(A)));
    s->steps.push_back(step(50, 50, bit(A)));
    for (int k = 15; k <= 20; ++k)
        s->steps.push_back(segregating(step(50, 50, bit(A)), (k - 14) / 6.0));
    s->build = [] {
        Scene sc = peritecticScene(0x5A54344C31ull, 11, 18, 12);
        Rng rng(0x5A54344C3145ull);
        sc.particles = scatterParticles(rng, sc.growth, 45, 0.0, 0.6, 1.0, 2.0);
        sc.particleHost = A;
        sc.particleColour = kBlack;
        return sc;
    };
    return s;
}

std::shared_ptr<Sequence> zuTyp4L2()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp4.ImageListL2";
    s->w = s->h = 80;
    // Peritectic composition: 27 % Alpha in 73 % melt, then all Beta; background
    // red up to frame 7, black from frame 8.
    s->steps = growing({0, 3, 7, 10, 14, 19, 23, 27}, kMelt);
    s->steps.push_back(step(12, 50, bit(B)));
    for (int k = 9; k <= 15; ++k)
        s->steps.push_back(segregating(step(0, 100, bit(B)), (k - 8) / 7.0));
    s->build = [] {
        Scene sc = peritecticScene(0x5A54344C32ull, 10, 19, 10);
        Rng rng(0x5A54344C3245ull);
        sc.particles = scatterParticles(rng, sc.growth, 55, 0.35, 0.6, 1.1, 2.0);
        sc.particleHost = B;
        sc.particleColour = kWhite;
        return sc;
    };
    return s;
}

std::shared_ptr<Sequence> zuTyp4L3()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp4.ImageListL3";
    s->w = s->h = 80;
    // 70 % B: a little primary Alpha, turned into Beta at the peritectic line,
    // then Beta grows from the melt. Frame 3 may be drawn with the red or the
    // black background, so it is opaque.
    s->steps = growing({0, 4, 8}, kMelt);
    s->steps.push_back(step(12, 0, 0));
    s->steps.push_back(step(5, 30, bit(B)));
    for (double b : {43, 51, 60, 69, 78, 88})
        s->steps.push_back(step(0, b, bit(B)));
    Step last = grains(B, bit(B));
    s->steps.push_back(last);
    s->build = [] {
        Scene sc = peritecticScene(0x5A54344C33ull, 10, 19, 10);
        return sc;
    };
    return s;
}

std::shared_ptr<Sequence> zuTyp4AinB()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormZuTyp4.ImageListAinB";
    s->w = s->h = 80;
    // Large Alpha crystals; a Beta envelope grows outward into the melt and
    // inward into the Alpha. Frames 0-15 are drawn with no background colour
    // (opaque), frame 16 with black (Beta masked); frame 17 is never shown.
    for (int k = 0; k <= 17; ++k) {
        const double t = std::min(1.0, k / 16.0);
        const double a = 45 - 25 * t, ab = 45 + 47 * t;
        s->steps.push_back(step(k == 17 ? 18 : a, k == 17 ? 82 : ab - a, k >= 16 ? bit(B) : 0));
    }
    s->build = [] {
        Scene sc;
        Rng rng(0x41696E42ull);
        NucleiParams p;
        p.count = 6;
        p.minDistance = 30;
        p.margin = 12;
        p.spread = 4;
        p.earlyInside = 3;
        p.roundness = 0.15;
        sc.growth = grow(80, 80, scatterNuclei(rng, 80, 80, p));
        sc.palette = whiteAlpha();
        sc.palette.bRim = rgb(40, 40, 40);
        return sc;
    };
    return s;
}

// ---------------------------------------------------------------------------
// Iron-carbon lessons: primary austenite.

// Steel 0.6 % C: red crystals filling an empty (white) field, then brown
// austenite grains with black boundaries.
std::shared_ptr<Sequence> ekd06Scha()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormEKD06.ImageListSCHA";
    s->w = s->h = 100;
    s->steps = growing({0, 0.8, 24, 37, 47, 48, 57, 63, 69, 74, 78, 83, 86, 89, 93, 94, 96, 98}, 0);
    s->steps.push_back(grains(A, 0));
    s->build = [] {
        Scene sc;
        sc.growth = dendriteGrowth(0x454B44303653ull, 100, 100, 9, 30, 10);
        sc.palette = brownAustenite(kWhite);
        sc.centroidGrains = true;
        sc.palette.a = rgb(214, 28, 28);
        sc.palette.aRim = rgb(130, 0, 0);
        return sc;
    };
    return s;
}

// Steel 1.2 % C: brown austenite dendrites in the red melt up to a full austenite structure.
std::shared_ptr<Sequence> ekd12SchA()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormEKD12.ImageListSchA";
    s->w = s->h = 100;
    s->steps = growing({0.5, 10, 18, 25, 30, 36, 41, 45, 49, 53, 60, 65, 70, 75, 80, 84, 91, 96, 99}, 0);
    s->steps.push_back(grains(A, 0));
    s->build = [] {
        Scene sc;
        sc.growth = dendriteGrowth(0x454B44313253ull, 100, 100, 9, 30, 12);
        sc.palette = brownAustenite(kRed);
        sc.centroidGrains = true;
        return sc;
    };
    return s;
}

// Cast iron 3.0 % C: austenite dendrites in the red melt, the rest of the melt
// becomes ledeburite at the eutectic line.
std::shared_ptr<Sequence> ekd30SchAuLede()
{
    auto s = std::make_shared<Sequence>();
    s->name = "TFormEKD30.ImageListSchAuLede";
    s->w = s->h = 100;
    s->steps = growing({0, 5, 8, 12, 16, 20, 23, 26, 29, 37, 40, 44, 50, 53, 57}, 0);
    s->steps.push_back(withEutectic(58));
    s->build = [] {
        Scene sc;
        sc.growth = dendriteGrowth(0x454B44333053ull, 100, 100, 8, 32, 14);
        sc.palette = brownAustenite(kRed);
        sc.palette.eutDark = kAustenite;
        sc.palette.eutLight = kCementite;
        Rng rng(0x4C656465ull);
        sc.eutectic = ledeburite(rng, 100, 100, 2.4, 0.3);
        return sc;
    };
    return s;
}

} // namespace

void addPhaseDiagramCrystals(Catalogue& c)
{
    addSequence(c, mkBildung());
    addSequence(c, zuTyp2Unter());
    addSequence(c, zuTyp2Eu());
    addSequence(c, zuTyp2Ueber());
    addSequence(c, zuTyp3L1());
    addSequence(c, zuTyp3L2());
    addSequence(c, zuTyp3L3());
    addSequence(c, zuTyp3L4());
    addSequence(c, zuTyp4L1());
    addSequence(c, zuTyp4L2());
    addSequence(c, zuTyp4L3());
    addSequence(c, zuTyp4AinB());
    addSequence(c, ekd06Scha());
    addSequence(c, ekd12SchA());
    addSequence(c, ekd30SchAuLede());
}

} // namespace picgen
