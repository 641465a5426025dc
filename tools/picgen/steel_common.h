// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the steel pictures: point sets and Voronoi grains, float
// rasters with blur and distance transforms, anti-aliased strokes, needle
// placement and the scanning-electron shading of height fields.
//
// Everything is deterministic: random numbers come from picgen::Rng, the rest
// is integer arithmetic, + - * / sqrt and the helpers of mathx.h.
#pragma once

#include "image.h"
#include "mathx.h"
#include "rng.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace picgen::steel {

struct Pt {
    double x = 0, y = 0;
};

// A unit vector in a uniformly random direction.
Pt randomDir(Rng& rng);
// A unit vector at angle a (radians).
inline Pt dirOf(double a) { return {dcos(a), dsin(a)}; }
// Uniform double in [lo, hi).
inline double uni(Rng& rng, double lo, double hi) { return lo + (hi - lo) * rng.unit(); }

// ---------------------------------------------------------------------------
// A float raster (one value per pixel, row by row).
struct Map {
    int w = 0, h = 0;
    std::vector<double> v;

    Map() = default;
    Map(int width, int height, double fill = 0.0) : w(width), h(height), v(static_cast<size_t>(width) * height, fill) {}
    double& at(int x, int y) { return v[static_cast<size_t>(y) * w + x]; }
    double at(int x, int y) const { return v[static_cast<size_t>(y) * w + x]; }
    // Value at the nearest pixel inside the raster.
    double clamped(int x, int y) const { return at(clampi(x, 0, w - 1), clampi(y, 0, h - 1)); }
};

// Separable blur approximating a Gaussian of the given sigma (three box passes).
void blur(Map& m, double sigma);
// Scales a map to w x h by averaging the source area under each new pixel.
Map resample(const Map& m, int w, int h);
// Euclidean distance from every pixel to the nearest pixel with set[i] != 0
// (a large value when none is set).
Map distanceTo(const std::vector<std::uint8_t>& set, int w, int h);
// The value below which the given fraction of the map's values lie.
double quantile(const Map& m, double fraction);
// Same, only over the pixels where mask[i] != 0.
double quantile(const Map& m, const std::vector<std::uint8_t>& mask, double fraction);

// Distance from p to the segment a-b.
double segmentDistance(Pt p, Pt a, Pt b);
// Draws a capsule (segment with round ends, radius r) into m with anti-aliased
// edges: m = max(m, value * coverage).
void strokeMax(Map& m, Pt a, Pt b, double r, double value = 1.0);
// A lens (needle) from a to b, widest (half width r) in the middle, pointed at
// the ends; m = max(m, value * coverage).
void lensMax(Map& m, Pt a, Pt b, double r, double value = 1.0);
// A filled disc, m = max(m, value * coverage).
void discMax(Map& m, Pt c, double r, double value = 1.0);

// ---------------------------------------------------------------------------
// Points with a minimum spacing (Poisson-disc sampling) in [x0, x1) x [y0, y1).
std::vector<Pt> poissonDisc(Rng& rng, double x0, double y0, double x1, double y1, double spacing);

// Nearest and second-nearest of a fixed point set, found through a grid.
class Voronoi {
public:
    Voronoi() = default;
    Voronoi(std::vector<Pt> seeds, double cell);

    struct Hit {
        int i1 = -1, i2 = -1; // nearest and second-nearest seed
        double d1 = 0, d2 = 0; // their distances
        double edge = 0;       // distance to the bisector of the two (the grain boundary)
    };
    Hit query(double x, double y) const;
    int nearest(double x, double y) const { return query(x, y).i1; }
    const std::vector<Pt>& seeds() const { return seeds_; }
    int size() const { return static_cast<int>(seeds_.size()); }

private:
    std::vector<Pt> seeds_;
    double cell_ = 1, x0_ = 0, y0_ = 0;
    int gw_ = 0, gh_ = 0;
    std::vector<int> start_, items_; // cell -> items_[start_[c] .. start_[c + 1])
};

// A grain map: per pixel the grain index and the distance to its boundary,
// with the boundaries wobbled by noise so they are not ruler-straight.
struct Grains {
    int w = 0, h = 0;
    Voronoi cells;
    std::vector<int> id;  // grain per pixel
    std::vector<int> id2; // the neighbouring grain across the nearest boundary
    Map edge;             // distance to the nearest grain boundary (pixels)
    std::vector<int> area; // pixels per grain (inside the picture)
};
// Grains of mean spacing `spacing` over a w x h picture; wobble = boundary
// displacement in pixels (0 for straight Voronoi edges).
Grains makeGrains(Rng& rng, int w, int h, double spacing, double wobble, std::uint32_t noiseSeed);

// Picks grains in random order until their area reaches the fraction of the
// picture; returns a flag per grain.
std::vector<std::uint8_t> pickGrains(Rng& rng, const Grains& g, double fraction);

// ---------------------------------------------------------------------------
// Lamellae (pearlite): 1 on a cementite lamella, 0 between, anti-aliased.
// dir = lamella normal, spacing in pixels, dark = fraction of the period that is lamella.
double lamella(double x, double y, Pt normal, double spacing, double phase, double dark);

// Martensite / plate needles inside the grains of a grain map: each grain gets
// a few habit directions and needles are placed long-first, each running until
// it meets the grain boundary or an earlier needle.
struct Needle {
    Pt a, b;       // ends
    double r = 1;  // half width in the middle
    int grain = 0;
};
std::vector<Needle> placeNeedles(Rng& rng, const Grains& g, double minLen, double widthRatio, int attemptsPerGrain,
                                 double maxWidth);

// ---------------------------------------------------------------------------
// Secondary-electron look of a surface given as a height field (pixels):
// inclined faces and edges bright, hollows dark, light from the detector side.
struct SeLook {
    double base = 0.35;      // brightness of a flat face
    double slope = 0.55;     // extra brightness of steep faces
    double edge = 0.6;       // brightening of convex crests
    double hollow = 0.5;     // darkening of concave bottoms
    double directional = 0.15; // light from the detector side (upper left)
    double noise = 0.04;     // pixel noise amplitude
    double blurSigma = 0.6;  // final softening
};
Map seShade(const Map& height, const SeLook& look, std::uint32_t noiseSeed);

// Converts a map of grey values (0 black .. 1 white) through a palette of
// colour stops evenly spread over 0..1.
Image toImage(const Map& m, const std::vector<Argb>& palette);
inline Image toGrey(const Map& m) { return toImage(m, {rgb(0, 0, 0), rgb(255, 255, 255)}); }

// Adds pixel noise (uniform, +-amp) and a darkening towards the corners.
void photoFinish(Map& m, double noiseAmp, double vignette, std::uint32_t seed);

} // namespace picgen::steel
