// SPDX-License-Identifier: GPL-3.0-or-later
// Crystallisation scenes for the phase-diagram lessons: crystals nucleate in
// a melt and grow until they meet; the remaining melt may solidify as a
// eutectic; a second phase may envelope the first (peritectic) or precipitate
// as small particles in it on cooling.
//
// Every crystal's growth is an arrival-time field: pixel p is reached by
// crystal i at t0_i + g_i(p) / v_i, where g_i is a distance-like gauge that
// gives the crystal its shape (a faceted polygon or a four-armed dendrite
// with side arms). The pixel belongs to the crystal that reaches it first.
// A frame is the field cut at a time, and the time is chosen so that exactly
// the wanted fraction of pixels is solid: frames of one sequence share one
// field, so the same crystals keep growing from frame to frame.
#pragma once

#include "image.h"
#include "rng.h"

#include <cstdint>
#include <vector>

namespace picgen::crystals {

enum class Habit { Facets, Dendrite };

struct Nucleus {
    double x = 0, y = 0; // centre (pixels; may lie outside the frame)
    double t0 = 0;       // when it appears
    double speed = 1;    // pixels per time unit along its fastest direction
    Habit habit = Habit::Facets;
    // Facets: outward normals and the inverse relative distance of each face.
    int faces = 0;
    double nx[8] = {}, ny[8] = {}, invH[8] = {}, faceShade[8] = {};
    double roundness = 0.2; // 0 sharp polygon .. 1 circle
    // Dendrite: four primary arms and the side arms growing from them, each a
    // branch that starts at t0 from its origin, lengthens at speed and
    // thickens slowly (lateral growth costs thick time units per pixel).
    struct Branch {
        double ox = 0, oy = 0, dx = 1, dy = 0, t0 = 0, speed = 1, thick = 4, length = 1e9;
        double litSide = 0; // lighting of the branch flank to its left (+1 lit .. -1 dark)
    };
    std::vector<Branch> branches;
    double tone = 1; // brightness of this crystal (per-grain etch contrast)
};

struct NucleiParams {
    int count = 12;         // nuclei in the frame plus its margin
    double minDistance = 14;
    double margin = 14;     // nuclei may lie this far outside the frame
    double spread = 20;     // nucleation times range over [0, spread]
    int earlyInside = 2;    // this many nuclei inside the frame appear at t = 0
    Habit habit = Habit::Facets;
    double size = 1;        // scales dendrite side-arm spacing
    double roundness = 0.2;
    double toneJitter = 0.08;
};

std::vector<Nucleus> scatterNuclei(Rng& rng, int w, int h, const NucleiParams& p);

// The arrival-time field of a set of nuclei over a w x h frame.
struct Growth {
    int w = 0, h = 0;
    std::vector<Nucleus> nuclei;
    std::vector<double> time;  // when each pixel solidifies
    std::vector<int> owner;    // which nucleus reaches it first
    std::vector<float> shade;  // face / arm-side lighting of the crystal there
    std::vector<double> sorted;

    // The time at which the given fraction (0..1) of the pixels is solid.
    double timeFor(double fraction) const;
    size_t at(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x); }
};

Growth grow(int w, int h, std::vector<Nucleus> nuclei);

// Small particles (segregates, precipitates) that appear one after another
// while a progress value runs from 0 to 1 and then grow to full size.
struct Particle {
    double x = 0, y = 0;
    double birth = 0;  // progress at which it appears
    double radius = 1; // full-size semi-minor axis
    double elongation = 1;
    double cosA = 1, sinA = 0;
};

// count particles: a share on the grain boundaries of g (where segregates
// form first), the rest anywhere; births spread over [0, 0.85].
std::vector<Particle> scatterParticles(Rng& rng, const Growth& g, int count, double onBoundaries, double rMin, double rMax,
                                       double maxElongation);

// A fine two-phase pattern (eutectic): how much of each pixel the darker
// phase covers (0 .. 255; edges are anti-aliased).
struct Eutectic {
    enum class Kind { Lamellar, Ledeburite } kind = Kind::Lamellar;
    int w = 0, h = 0;
    std::vector<std::uint8_t> dark;
    double darkness(int x, int y) const { return dark[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] / 255.0; }
};
// Lamellar colonies of random orientation; darkShare of the pixels dark.
Eutectic lamellar(Rng& rng, int w, int h, double spacing, double darkShare, double colonySize);
// Ledeburite: rounded and rod-like light-dark spots in rows, lightShare light.
Eutectic ledeburite(Rng& rng, int w, int h, double spotSize, double darkShare);

// ---------------------------------------------------------------------------
// One frame of a sequence.

enum Phase : std::uint8_t { Melt = 0, A = 1, B = 2, Eut = 3 };
constexpr unsigned bit(Phase p) { return 1u << p; }

struct Palette {
    Argb melt = rgb(255, 0, 0);
    Argb a = rgb(255, 255, 255), aRim = rgb(150, 150, 150), aBoundary = rgb(40, 40, 40), aGrain = rgb(255, 255, 255);
    Argb b = rgb(0, 0, 0), bRim = rgb(0, 0, 0), bBoundary = rgb(128, 128, 128), bGrain = rgb(0, 0, 0);
    Argb eutDark = rgb(0, 0, 0), eutLight = rgb(236, 236, 236);
    Argb aHalo = rgb(150, 150, 150); // A crystal's edge against the eutectic
    bool boundariesWhileGrowing = true; // else crystals that meet show their rim colour there until the end
    double shadeA = 0, shadeB = 0; // strength of the face lighting of growing crystals
    double toneA = 0, toneGrain = 0; // strength of the per-crystal tone while growing / in the finished grains
};

struct Step {
    double a = 0;            // fraction of A (the earliest-reached pixels)
    double b = 0;            // fraction of B around it (shell), beyond a
    bool eutectic = false;   // the rest is eutectic instead of melt
    double segregation = -1; // particle progress 0..1, below 0: none
    bool grains = false;     // the finished structure: flat grains with boundaries
    unsigned masked = 0;     // phases left masked (the list's background colour fills them)
};

struct Scene {
    Growth growth;
    Palette palette;
    Eutectic eutectic;
    std::vector<Particle> particles;
    Phase particleHost = A;
    Argb particleColour = rgb(0, 0, 0);
    // The finished grains are the Voronoi cells of the crystals' centroids:
    // straight boundaries where dendrite arms interlocked raggedly.
    bool centroidGrains = false;

    Image render(const Step& s) const;
};

} // namespace picgen::crystals
