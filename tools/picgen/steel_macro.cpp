// SPDX-License-Identifier: GPL-3.0-or-later
// Stereo-microscope photographs (colour, lit from the upper left) of the
// damaged steel pipe and the chromium steel sheet, and the SEM pictures of
// polished specimens: an austenitic CrNi steel with the BSE and the SE
// detector, and pearlitic grey cast iron with graphite flakes.
#include "steel_common.h"
#include "steel_groups.h"

#include <algorithm>
#include <cmath>

namespace picgen::steel {
namespace {

// A colour raster (components 0 .. 255).
struct ColourMap {
    Map r, g, b;
    ColourMap(int w, int h) : r(w, h), g(w, h), b(w, h) {}
    void set(int x, int y, Argb c)
    {
        r.at(x, y) = red(c);
        g.at(x, y) = green(c);
        b.at(x, y) = blue(c);
    }
    void blend(int x, int y, Argb c, double t)
    {
        r.at(x, y) = lerp(r.at(x, y), red(c), t);
        g.at(x, y) = lerp(g.at(x, y), green(c), t);
        b.at(x, y) = lerp(b.at(x, y), blue(c), t);
    }
};

// Lights a coloured surface: diffuse light from the upper left, a soft fill,
// a little gloss on the steep light-facing parts.
Image lit(const ColourMap& albedo, const Map& height, double gloss, std::uint32_t seed)
{
    const int w = height.w, h = height.h;
    const double lx = -0.45, ly = -0.55, lz = 0.70; // unit vector to the lamp
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double gx = 0.5 * (height.clamped(x + 1, y) - height.clamped(x - 1, y));
            const double gy = 0.5 * (height.clamped(x, y + 1) - height.clamped(x, y - 1));
            const double inv = 1.0 / std::sqrt(1.0 + gx * gx + gy * gy);
            const double ndl = (-gx * lx - gy * ly + lz) * inv;
            const double diffuse = 0.35 + 0.75 * std::max(0.0, ndl);
            // Reflection towards the viewer (straight above).
            const double rz = 2.0 * ndl * inv - lz;
            const double shine = gloss * sqr(sqr(sqr(std::max(0.0, rz))));
            const double n = 6.0 * (hashUnit(x, y, seed) - 0.5);
            img.set(x, y,
                    rgbd(albedo.r.at(x, y) * diffuse + 255 * shine + n, albedo.g.at(x, y) * diffuse + 255 * shine + n,
                         albedo.b.at(x, y) * diffuse + 255 * shine + n));
        }
    return img;
}

// Mixes two palettes by a noise value: 0 -> a, 1 -> b.
Argb mixed(Argb a, Argb b, double t) { return mix(a, b, clamp(t, 0.0, 1.0)); }

// A crack: a wandering polyline with side branches; adds to depth map.
void crack(Map& depth, Rng& rng, Pt start, Pt dir, double len, double width, int branches)
{
    Pt cur = start;
    const int steps = static_cast<int>(len / 3.0);
    for (int s = 0; s < steps; ++s) {
        const double taper = 1.0 - static_cast<double>(s) / steps;
        // Wander: turn a little each step, drift back towards the main direction.
        const Pt j = randomDir(rng);
        Pt d{dir.x + 0.55 * j.x, dir.y + 0.55 * j.y};
        const double l = std::sqrt(d.x * d.x + d.y * d.y);
        d = {d.x / l, d.y / l};
        const Pt nx{cur.x + d.x * 3.0, cur.y + d.y * 3.0};
        strokeMax(depth, cur, nx, 0.3 + width * taper);
        if (branches > 0 && rng.unit() < 0.05 && s > 3) {
            const double side = rng.unit() < 0.5 ? -1 : 1;
            const Pt bd{dir.x + side * dir.y * 1.2, dir.y - side * dir.x * 1.2};
            const double bl = std::sqrt(bd.x * bd.x + bd.y * bd.y);
            crack(depth, rng, cur, {bd.x / bl, bd.y / bl}, len * taper * uni(rng, 0.2, 0.45), width * taper * 0.6, branches - 1);
        }
        cur = nx;
    }
}

constexpr int kW = 393, kH = 241;

// Outer surface of the pipe with a damaged spot and a crack running from it.
Image pipeCrack()
{
    Rng rng(0x519E0001ull);
    ColourMap c(kW, kH);
    Map height(kW, kH);
    Map cr(kW, kH);
    const Pt spot{128, 118};
    crack(cr, rng, {spot.x + 10, spot.y + 2}, {1, -0.08}, 230, 1.6, 3);
    crack(cr, rng, {spot.x - 10, spot.y - 3}, {-1, 0.12}, 110, 1.2, 2);
    blur(cr, 0.5);
    // The pipe spans the picture between two dark margins (the table).
    const double top = 22, bottom = 222;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Across the pipe: cylinder height and its edges.
            const double v = clamp((y - top) / (bottom - top), 0.0, 1.0) * 2.0 - 1.0;
            const double cyl = 120.0 * std::sqrt(std::max(0.0, 1.0 - v * v));
            const double grind = fbm(x / 60.0, y / 1.8, 0x51A1u, 3);
            const double rough = fbm(x / 6.0, y / 6.0, 0x51A2u, 3);
            const double rust = fbm(x / 45.0, y / 30.0, 0x51A3u, 4);
            // The damaged spot: a pitted crater with corrosion round it.
            const double ds = std::sqrt(sqr((x - spot.x) / 1.4) + sqr(y - spot.y));
            const double crater = clamp(1.0 - ds / 20.0, 0.0, 1.0);
            const double halo = clamp(1.0 - ds / 55.0, 0.0, 1.0);
            // Bright, scuffed metal where something struck the pipe.
            const double scuff = clamp(1.0 - std::fabs(ds - 24.0) / 8.0, 0.0, 1.0) * clamp((fbm(x / 5.0, y / 2.0, 0x51A6u, 2) - 0.35) * 3.0, 0.0, 1.0);
            double hgt = cyl + 1.5 * grind + 1.2 * rough - 10.0 * crater * (0.7 + 0.6 * fbm(x / 3.0, y / 3.0, 0x51A4u, 2));
            Argb col = mixed(rgb(118, 116, 112), rgb(150, 146, 138), grind);
            col = mixed(col, rgb(125, 72, 38), clamp((rust - 0.55) * 4.0, 0.0, 1.0) * 0.8 + halo * 0.6);
            col = mixed(col, rgb(60, 40, 28), crater * 0.8);
            col = mixed(col, rgb(215, 212, 205), scuff * 0.8);
            // The crack: a dark gap with a light, slightly raised shoulder.
            const double k = cr.at(x, y);
            hgt -= 6.0 * k;
            col = mixed(col, rgb(20, 16, 14), k);
            if (y < top || y > bottom) {
                col = rgb(28, 26, 30);
                hgt = 0;
            }
            height.at(x, y) = hgt;
            c.set(x, y, col);
        }
    blur(height, 0.6);
    Image img = lit(c, height, 0.25, 0x51A5u);
    return img;
}

// Inside of the pipe: a reddish, blistered iron-oxide layer.
Image pipeInside()
{
    ColourMap c(kW, kH);
    Map height(kW, kH);
    Rng rng(0x519E0002ull);
    // Tubercles: rounded bumps of corrosion product.
    Map bumps(kW, kH);
    for (const Pt& p : poissonDisc(rng, -10, -10, kW + 10, kH + 10, 16))
        if (rng.unit() < 0.3)
            discMax(bumps, p, uni(rng, 2, 10), uni(rng, 0.3, 1.0));
    blur(bumps, 3.0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Concave inner wall: brighter where it turns towards the lamp.
            const double v = (y - kH * 0.5) / (kH * 0.5);
            const double wall = -40.0 * v * v;
            const double n1 = fbm(x / 25.0, y / 25.0, 0x52A1u, 4);
            const double n2 = fbm(x / 5.0, y / 5.0, 0x52A2u, 3);
            height.at(x, y) = wall + 8.0 * bumps.at(x, y) + 2.5 * n1 + 1.0 * n2;
            Argb col = mixed(rgb(120, 42, 20), rgb(178, 78, 38), n1);
            col = mixed(col, rgb(95, 45, 30), clamp((n2 - 0.6) * 3.0, 0.0, 1.0));
            col = mixed(col, rgb(200, 110, 55), bumps.at(x, y) * 0.5);
            c.set(x, y, col);
        }
    return lit(c, height, 0.35, 0x52A3u);
}

// Chromium steel sheet: brownish-red oxide layer, grey deposit in places.
// pores: the close-up with porous spots in the layer.
Image chromiumSheet(bool pores)
{
    ColourMap c(kW, kH);
    Map height(kW, kH);
    Rng rng(pores ? 0xC4A0002ull : 0xC4A0001ull);
    const auto s = static_cast<std::uint32_t>(pores ? 0x53B0u : 0x53A0u);
    Map holes(kW, kH), rims(kW, kH);
    if (pores) {
        for (const Pt& p : poissonDisc(rng, 0, 0, kW, kH, 15)) {
            // Pores cluster where a slow noise field is high; each is a few
            // merged cavities of uneven size.
            if (fbm(p.x / 70.0, p.y / 70.0, s + 9u, 2) < 0.55 + 0.2 * rng.unit())
                continue;
            const double r = uni(rng, 1.2, 4.5);
            for (int k = rng.range(1, 3); k > 0; --k) {
                const Pt q{p.x + uni(rng, -r, r), p.y + uni(rng, -r, r)};
                const double rr = r * uni(rng, 0.5, 1.0);
                discMax(holes, q, rr);
                discMax(rims, q, rr + 1.5);
            }
        }
        blur(rims, 1.5);
    }
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double n1 = fbm(x / 30.0, y / 30.0, s + 1u, 4);
            const double n2 = fbm(x / 4.0, y / 4.0, s + 2u, 3);
            const double dep = pores ? 0.0 : clamp((fbm(x / 40.0, y / 40.0, s + 3u, 4) - 0.56) * 6.0, 0.0, 1.0);
            double hgt = 3.0 * n1 + 1.2 * n2 + 4.0 * dep * (0.6 + fbm(x / 6.0, y / 6.0, s + 4u, 2));
            Argb col = mixed(rgb(110, 55, 35), rgb(160, 90, 55), n1);
            col = mixed(col, rgb(80, 40, 28), clamp((n2 - 0.55) * 3.0, 0.0, 1.0) * 0.6);
            col = mixed(col, mixed(rgb(140, 138, 134), rgb(190, 188, 182), n2), dep);
            // Pores: a raised crater rim round a dark hole.
            hgt += 2.5 * (rims.at(x, y) - holes.at(x, y)) - 5.0 * holes.at(x, y);
            col = mixed(col, rgb(25, 14, 10), holes.at(x, y) * 0.9);
            height.at(x, y) = hgt;
            c.set(x, y, col);
        }
    blur(height, 0.7);
    return lit(c, height, 0.2, s + 5u);
}

// ---------------------------------------------------------------------------
// SEM of the austenitic steel X6 CrNiMoTi 17 12: shared specimen geometry.

struct CrNiSpecimen {
    Grains grains;
    std::vector<double> tone;
    Map ferrite;   // delta ferrite stringers (coverage)
    Map inclusion; // the inclusion (coverage)
    Map inner;     // inhomogeneity inside the inclusion
    struct Band {
        double c1, c2, tone;
    };
    std::vector<Pt> twinNormal;                // per grain
    std::vector<std::vector<Band>> twinBands;  // per grain
    // Orientation tone at a pixel (grain or twin band), 0 .. 1.
    double toneAt(int x, int y) const
    {
        const size_t g = static_cast<size_t>(grains.id[static_cast<size_t>(y) * grains.w + x]);
        const double p = x * twinNormal[g].x + y * twinNormal[g].y;
        for (const Band& b : twinBands[g])
            if (p > b.c1 && p < b.c2)
                return b.tone;
        return tone[g];
    }
};

const CrNiSpecimen& crni()
{
    static const CrNiSpecimen sp = [] {
        CrNiSpecimen s;
        Rng rng(0xC7111ull);
        s.grains = makeGrains(rng, kW, kH, 42.0, 2.5, 0x54A1u);
        for (int i = 0; i < s.grains.cells.size(); ++i)
            s.tone.push_back(uni(rng, 0.0, 1.0));
        // Delta ferrite: rows of elongated islands along the rolling direction.
        s.ferrite = Map(kW, kH);
        for (double row = 18; row < kH; row += uni(rng, 28, 46)) {
            double x = uni(rng, -30, 10);
            while (x < kW) {
                const double len = uni(rng, 12, 55);
                const double y = row + uni(rng, -4, 4);
                const double slope = uni(rng, -0.04, 0.04);
                lensMax(s.ferrite, {x, y}, {x + len, y + slope * len}, uni(rng, 1.2, 3.4));
                x += len + uni(rng, 4, 30);
            }
        }
        // Ragged ferrite outlines.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                s.ferrite.at(x, y) = clamp((s.ferrite.at(x, y) - 0.6 * fbm(x / 3.0, y / 3.0, 0x54A5u, 2)) * 2.5, 0.0, 1.0);
        // Annealing twins: straight parallel bands with their own contrast.
        s.twinNormal.resize(s.tone.size());
        s.twinBands.resize(s.tone.size());
        for (size_t i = 0; i < s.tone.size(); ++i) {
            s.twinNormal[i] = randomDir(rng);
            const Pt p = s.grains.cells.seeds()[i];
            const int bands = rng.unit() < 0.7 ? rng.range(1, 2) : 0;
            for (int b = 0; b < bands; ++b) {
                const double mid = p.x * s.twinNormal[i].x + p.y * s.twinNormal[i].y + uni(rng, -14, 14);
                const double half = uni(rng, 1.5, 5.0);
                s.twinBands[i].push_back({mid - half, mid + half, uni(rng, 0.0, 1.0)});
            }
        }
        s.inclusion = Map(kW, kH);
        // An irregular inclusion: an ellipse with a noisy outline.
        const Pt c{270, 150};
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const double d = std::sqrt(sqr((x - c.x) / 25.0) + sqr((y - c.y) / 12.0));
                const double v = 1.0 - d + 0.6 * (fbm(x / 8.0, y / 8.0, 0x54A6u, 3) - 0.5);
                s.inclusion.at(x, y) = clamp(v * 6.0, 0.0, 1.0);
            }
        s.inner = Map(kW, kH);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                s.inner.at(x, y) = fbm(x / 4.0, y / 4.0, 0x54A2u, 3);
        return s;
    }();
    return sp;
}

// Backscattered electrons: brightness by mean atomic number plus the grain
// orientation (channelling) contrast; little topography.
Image crniBse()
{
    const CrNiSpecimen& s = crni();
    Map m(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double v = 0.5 + 0.22 * (s.toneAt(x, y) - 0.5);
            v -= 0.05 * clamp(1.0 - s.grains.edge.at(x, y), 0.0, 1.0);
            v = lerp(v, 0.33, s.ferrite.at(x, y));
            const double inc = s.inclusion.at(x, y);
            v = lerp(v, 0.1 + 0.16 * clamp((s.inner.at(x, y) - 0.45) * 3.0, 0.0, 1.0), inc);
            m.at(x, y) = v;
        }
    blur(m, 0.7);
    photoFinish(m, 0.05, 0.05, 0x54A3u);
    return toGrey(m);
}

// Secondary electrons from the same field: etched relief — grooves on the
// grain boundaries, raised ferrite, the inclusion sunk with a charged rim.
Image crniSe()
{
    const CrNiSpecimen& s = crni();
    Map hgt(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double v = 0.4 * s.toneAt(x, y);
            v -= 2.0 * clamp(1.0 - s.grains.edge.at(x, y) / 1.2, 0.0, 1.0);
            v += 2.2 * s.ferrite.at(x, y);
            v -= 5.0 * s.inclusion.at(x, y) * (0.8 + 0.4 * s.inner.at(x, y));
            hgt.at(x, y) = v;
        }
    blur(hgt, 0.5);
    SeLook l;
    l.base = 0.38;
    l.slope = 0.9;
    l.edge = 0.9;
    l.hollow = 0.4;
    l.directional = 0.25;
    l.noise = 0.07;
    l.blurSigma = 0.5;
    Map m = seShade(hgt, l, 0x54A4u);
    // The inclusion charges up: bright, blotchy.
    for (size_t i = 0; i < m.v.size(); ++i)
        m.v[i] += 0.35 * s.inclusion.v[i] * s.inner.v[i];
    return toGrey(m);
}

// Pearlitic grey cast iron in the SEM: lamellar pearlite (cementite standing
// proud, bright) crossed by dark graphite flakes.
Image greyCastIron()
{
    const int w = 600, h = 310;
    Rng rng(0x66A1ull);
    // Graphite flakes: long curved bands, tapering, some branching.
    Map flakes(w, h);
    struct Flake {
        Pt a, d;
        double len, width;
    };
    const Flake fl[] = {{{-20, 70}, {1, 0.18}, 660, 11}, {{150, 330}, {0.55, -1}, 420, 8}, {{430, -20}, {0.35, 1}, 360, 7},
                        {{620, 210}, {-1, 0.1}, 260, 6}};
    for (const Flake& f : fl) {
        Pt cur = f.a;
        Pt d = f.d;
        const double l0 = std::sqrt(d.x * d.x + d.y * d.y);
        d = {d.x / l0, d.y / l0};
        const int steps = static_cast<int>(f.len / 4);
        for (int s = 0; s < steps; ++s) {
            const double t = static_cast<double>(s) / steps;
            const double width = f.width * (0.35 + 0.65 * std::sqrt(std::max(0.0, 1.0 - sqr(2 * t - 1)))) * (0.8 + 0.4 * fbm(s / 8.0, 0, 0x66A2u, 2));
            const Pt j = randomDir(rng);
            Pt nd{d.x + 0.12 * j.x, d.y + 0.12 * j.y};
            const double nl = std::sqrt(nd.x * nd.x + nd.y * nd.y);
            d = {nd.x / nl, nd.y / nl};
            const Pt nx{cur.x + d.x * 4, cur.y + d.y * 4};
            strokeMax(flakes, cur, nx, width);
            if (rng.unit() < 0.02) {
                // A short side branch.
                Pt bc = cur;
                const double side = rng.unit() < 0.5 ? -1.0 : 1.0;
                Pt bd{d.x + side * d.y * 0.8, d.y - side * d.x * 0.8};
                const double bl = std::sqrt(bd.x * bd.x + bd.y * bd.y);
                bd = {bd.x / bl, bd.y / bl};
                for (int b = 0; b < 12; ++b) {
                    const Pt bn{bc.x + bd.x * 4, bc.y + bd.y * 4};
                    strokeMax(flakes, bc, bn, width * 0.5 * (1.0 - b / 12.0));
                    bc = bn;
                }
            }
            cur = nx;
        }
    }
    // Pearlite colonies with lamellae ~7 px apart.
    const Voronoi col(poissonDisc(rng, -80, -80, w + 80, h + 80, 70), 70);
    std::vector<Pt> normal;
    std::vector<double> phase;
    for (int i = 0; i < col.size(); ++i) {
        normal.push_back(randomDir(rng));
        phase.push_back(rng.unit());
    }
    Map hgt(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Voronoi::Hit hit = col.query(x, y);
            const size_t c = static_cast<size_t>(hit.i1);
            const double bend = 6.0 * fbm(x / 60.0, y / 60.0, 0x66A3u, 3);
            const double lam = lamella(x + bend * 1.6, y - bend, normal[c], 7.0 * (0.85 + 0.3 * hashUnit(hit.i1, 0, 0x66A4u)), phase[c], 0.22);
            // Lamellae break up here and there (degenerate pearlite).
            const double cont = clamp((fbm(x / 9.0, y / 9.0, 0x66A5u, 2) - 0.25) * 4.0, 0.0, 1.0);
            double v = 1.6 * lam * cont - 1.5 * flakes.at(x, y) + 0.5 * hashUnit(hit.i1, 1, 0x66A8u);
            hgt.at(x, y) = v;
        }
    blur(hgt, 0.6);
    SeLook l;
    l.base = 0.42;
    l.slope = 0.6;
    l.edge = 0.8;
    l.hollow = 0.3;
    l.directional = 0.2;
    l.noise = 0.06;
    l.blurSigma = 0.6;
    Map m = seShade(hgt, l, 0x66A6u);
    // Graphite emits few secondary electrons: dark bands with a layered texture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double f = flakes.at(x, y);
            const double texture = 0.12 + 0.08 * fbm(x / 3.0, y / 12.0, 0x66A7u, 2);
            m.at(x, y) = lerp(m.at(x, y), texture, clamp(f * 1.3 - 0.2, 0.0, 1.0));
            // The flake edge glows (edge effect).
            m.at(x, y) += 0.45 * clamp(1.0 - std::fabs(f - 0.35) / 0.3, 0.0, 1.0);
        }
    return toGrey(m);
}

} // namespace

void addMacroAndSem(Catalogue& c)
{
    c.push_back({"metallography", "TFormMakroSt1.ImageCr1", pipeCrack});
    c.push_back({"metallography", "TFormMakroSt1.ImageCr2", pipeInside});
    c.push_back({"metallography", "TFormMakroCr1.ImageCr1", [] { return chromiumSheet(false); }});
    c.push_back({"metallography", "TFormMakroCr1.ImageCr2", [] { return chromiumSheet(true); }});
    c.push_back({"metallography", "TFormREMCrNi1.ImageCr1", crniBse});
    c.push_back({"metallography", "TFormREMCrNi1.ImageCr2", crniSe});
    c.push_back({"metallography", "TFormREMEDXGraphit.ImageBild", greyCastIron});
}

} // namespace picgen::steel
