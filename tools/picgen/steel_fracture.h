// SPDX-License-Identifier: GPL-3.0-or-later
// Height fields of fracture surfaces (pixels as units), for SEM rendering.
#pragma once

#include "steel_common.h"

#include <cstdint>
#include <vector>

namespace picgen::steel {

struct DimpleOptions {
    double spacingLarge = 22; // spacing of the large dimples (0: none)
    double spacingSmall = 8;  // spacing of the small dimples between them (0: none)
    double depth = 0.6;       // depth as a share of the radius
    double inclusionChance = 0.25; // share of large dimples with a particle at the bottom
    double stretch = 1.0;     // > 1: shear dimples stretched along stretchDir
    Pt stretchDir{1, 0};
};
// Carves dimples (paraboloid cups meeting in sharp ridges) into h: h = min(h, cup).
void addDimples(Map& h, Rng& rng, const DimpleOptions& o);

struct CleavageOptions {
    double facetSpacing = 60; // facet size
    double maxTilt = 0.35;    // steepest facet slope
    double riverSpacing = 7;  // distance of river lines
    double riverStep = 0.9;   // height of one river step
    double ridge = 3.0;       // height of the tear ridges at facet boundaries
    double ridgeWidth = 2.5;
};
// Cleavage facets with river lines and tear ridges; facetOf (optional) gets the
// facet of every pixel, row by row.
Map cleavageHeight(Rng& rng, int w, int h, const CleavageOptions& o, std::uint32_t seed, std::vector<int>* facetOf);

struct FractureMix {
    double cleavage = 0;  // share of the surface that is cleaved (0 ductile, 1 brittle)
    DimpleOptions dimples;
    CleavageOptions facets;
};
Map fractureSurface(int w, int h, const FractureMix& mix, std::uint64_t seed);

// Fatigue fracture: striation arcs on plateaus, tear ridges, secondary cracks.
// crackOut (optional) gets the coverage of the secondary cracks.
Map fatigueSurface(int w, int h, std::uint64_t seed, Map* crackOut);

} // namespace picgen::steel
