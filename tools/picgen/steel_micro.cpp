// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures with the light-microscope look: etched polished sections with
// per-grain etch contrast, soft focus, grain noise and a darker rim, in the
// tint the lessons name:
//   - ferrite-pearlite (phases start picture in orange, normalised structure
//     in blue-grey, normalised C45 in grey-brown);
//   - martensite (blue-grey needles) and quenched-and-tempered martensite;
//   - austenitic CrNi steel with annealing twins, some deformation
//     martensite, and the same steel with carbides on its grain boundaries.
#include "steel_common.h"
#include "steel_groups.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace picgen::steel {
namespace {

double softLine(double dist, double halfWidth) { return clamp(halfWidth + 0.5 - dist, 0.0, 1.0); }

const std::vector<Argb> kOrange = {rgb(22, 6, 0), rgb(120, 45, 5), rgb(220, 125, 40), rgb(255, 205, 145), rgb(255, 240, 215)};
const std::vector<Argb> kBlueGrey = {rgb(12, 16, 26), rgb(70, 84, 104), rgb(150, 165, 185), rgb(222, 230, 240)};
const std::vector<Argb> kGreyBrown = {rgb(25, 18, 12), rgb(100, 82, 66), rgb(178, 162, 140), rgb(238, 232, 220)};
const std::vector<Argb> kSteelGrey = {rgb(20, 20, 22), rgb(105, 102, 98), rgb(185, 180, 172), rgb(242, 240, 235)};

// What every real section shows a little of: uneven illumination, a few fine
// polishing scratches and small dark non-metallic inclusions.
void addPolishTraces(Map& m, Rng& rng, std::uint32_t seed)
{
    const int w = m.w, h = m.h;
    const double scale = std::max(w, h) / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            m.at(x, y) *= 1.0 + 0.08 * (fbm(x / scale, y / scale, seed, 2) - 0.5);
    Map marks(w, h);
    const int scratches = 1 + w * h / 250000;
    for (int k = 0; k < scratches; ++k) {
        const Pt d = randomDir(rng);
        const Pt c{uni(rng, 0, w), uni(rng, 0, h)};
        const double len = uni(rng, 0.4, 1.0) * std::max(w, h);
        strokeMax(marks, {c.x - d.x * len / 2, c.y - d.y * len / 2}, {c.x + d.x * len / 2, c.y + d.y * len / 2}, 0.4, 0.08);
    }
    Map dots(w, h);
    const int inclusions = 2 + w * h / 60000;
    for (int k = 0; k < inclusions; ++k)
        discMax(dots, {uni(rng, 0, w), uni(rng, 0, h)}, uni(rng, 0.7, 2.2));
    for (size_t i = 0; i < m.v.size(); ++i)
        m.v[i] = (m.v[i] - marks.v[i]) * (1.0 - 0.8 * dots.v[i]);
}

struct FerritePearlite {
    double grain = 40;       // ferrite grain spacing
    double ferrite = 0.6;    // area share of ferrite
    double lamSpacing = 4;   // pearlite lamella spacing
    double resolved = 0.6;   // share of colonies whose lamellae are resolved
    double blurSigma = 0.7;
    double noise = 0.04;
    double vignette = 0.12;
};

// Brightness map (0 dark .. 1 light) of an etched ferrite-pearlite section.
Map ferritePearlite(int w, int h, const FerritePearlite& o, std::uint64_t seed)
{
    Rng rng(seed);
    const auto s32 = static_cast<std::uint32_t>(seed);
    const Grains g = makeGrains(rng, w, h, o.grain, o.grain * 0.12, s32 + 1u);
    std::vector<double> etch(static_cast<size_t>(g.cells.size()));
    for (double& e : etch)
        e = rng.unit() - 0.5;
    // Pearlite islands: the inner parts of some grains, with ragged outlines,
    // so the ferrite stays a continuous network around them.
    const std::vector<std::uint8_t> flagged = pickGrains(rng, g, std::min(0.95, (1.0 - o.ferrite) * 1.45));
    Map p(w, h);
    const double f = 1.0 / (o.grain * 0.3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            p.at(x, y) = flagged[static_cast<size_t>(g.id[i])] ? g.edge.at(x, y) - o.grain * 0.45 * fbm(x * f, y * f, s32 + 2u, 4) : -1e9;
        }
    const double thr = quantile(p, o.ferrite);
    // Colonies: lamella direction, contrast and whether resolved.
    const double cs = o.grain * 0.45;
    const Voronoi col(poissonDisc(rng, -2 * cs, -2 * cs, w + 2 * cs, h + 2 * cs, cs), cs);
    std::vector<Pt> normal(static_cast<size_t>(col.size()));
    std::vector<double> phase(normal.size()), res(normal.size()), tone(normal.size());
    for (size_t i = 0; i < normal.size(); ++i) {
        normal[i] = randomDir(rng);
        phase[i] = rng.unit();
        res[i] = rng.unit() < o.resolved ? uni(rng, 0.6, 1.0) : uni(rng, 0.0, 0.3);
        tone[i] = rng.unit() - 0.5;
    }
    Map m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int id = g.id[static_cast<size_t>(y) * w + x];
            double v;
            if (p.at(x, y) > thr) {
                const size_t c = static_cast<size_t>(col.nearest(x, y));
                const double bend = 2.0 * fbm(x / (o.grain * 0.4), y / (o.grain * 0.4), s32 + 3u, 2);
                const double lam = lamella(x + bend, y - bend, normal[c], o.lamSpacing, phase[c], 0.45);
                const double base = 0.27 + 0.07 * tone[c] + 0.05 * fbm(x / 6.0, y / 6.0, s32 + 4u, 2);
                v = base + res[c] * (0.2 - 0.42 * lam);
            } else {
                v = 0.86 + 0.06 * etch[static_cast<size_t>(id)] + 0.03 * (fbm(x / 9.0, y / 9.0, s32 + 5u, 2) - 0.5);
                // Boundaries between ferrite grains only: the ferrite round a
                // pearlite island belongs to its neighbours.
                const size_t i = static_cast<size_t>(y) * w + x;
                if (!flagged[static_cast<size_t>(id)] && !flagged[static_cast<size_t>(g.id2[i])])
                    v *= 1.0 - 0.55 * softLine(g.edge.at(x, y), 0.45);
            }
            m.at(x, y) = v;
        }
    addPolishTraces(m, rng, s32 + 7u);
    blur(m, o.blurSigma);
    photoFinish(m, o.noise, o.vignette, s32 + 6u);
    return m;
}

struct Martensite {
    double grain = 60;      // prior austenite grain spacing
    double widthRatio = 0.08;
    double maxWidth = 3.0;
    double minLen = 5;
    double background = 0.68;
    double blurSigma = 0.6;
    double noise = 0.04;
    double mottle = 0.1;    // coarse light-dark mottling (tempering)
    double boundary = 0.0;  // darkness of the prior austenite grain boundaries
};

Map martensite(int w, int h, const Martensite& o, std::uint64_t seed)
{
    Rng rng(seed);
    const auto s32 = static_cast<std::uint32_t>(seed);
    const Grains g = makeGrains(rng, w, h, o.grain, o.grain * 0.1, s32 + 1u);
    const std::vector<Needle> needles = placeNeedles(rng, g, o.minLen, o.widthRatio, 400, o.maxWidth);
    // Each needle its own darkness (orientation-dependent etching).
    Map dark(w, h);
    for (const Needle& nd : needles)
        lensMax(dark, nd.a, nd.b, nd.r, uni(rng, 0.45, 1.0));
    std::vector<double> etch(static_cast<size_t>(g.cells.size()));
    for (double& e : etch)
        e = rng.unit() - 0.5;
    Map m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = o.background + 0.08 * etch[static_cast<size_t>(g.id[static_cast<size_t>(y) * w + x])];
            v += o.mottle * (fbm(x / 7.0, y / 7.0, s32 + 2u, 3) - 0.5);
            v -= 0.55 * dark.at(x, y);
            v -= o.boundary * softLine(g.edge.at(x, y), 0.5);
            m.at(x, y) = v;
        }
    blur(m, o.blurSigma);
    photoFinish(m, o.noise, 0.12, s32 + 3u);
    return m;
}

// Austenitic CrNi steel: grains with etch contrast and annealing twins.
// martensite: share of grains with deformation martensite bands; carbides:
// chromium carbides decorating the grain boundaries.
Map austenitic(int w, int h, double martensiteShare, bool carbides, std::uint64_t seed)
{
    Rng rng(seed);
    const auto s32 = static_cast<std::uint32_t>(seed);
    const Grains g = makeGrains(rng, w, h, 46.0, 3.0, s32 + 1u);
    struct Band {
        Pt normal;
        double c1, c2, tone;
    };
    struct Grain {
        double tone;
        std::vector<Band> twins;
        bool deformed = false;
        Pt slip[2];
        int slips = 0;
    };
    std::vector<Grain> gr(static_cast<size_t>(g.cells.size()));
    for (size_t i = 0; i < gr.size(); ++i) {
        Grain& k = gr[i];
        k.tone = uni(rng, 0.5, 0.92);
        const Pt s = g.cells.seeds()[i];
        const int bands = rng.unit() < 0.75 ? rng.range(1, 3) : 0;
        const Pt n = randomDir(rng); // twins of a grain are parallel
        for (int b = 0; b < bands; ++b) {
            Band t;
            t.normal = n;
            const double mid = s.x * n.x + s.y * n.y + uni(rng, -18, 18);
            const double width = uni(rng, 3, 11);
            t.c1 = mid - width / 2;
            t.c2 = mid + width / 2;
            t.tone = clamp(k.tone + (rng.unit() < 0.5 ? -1 : 1) * uni(rng, 0.15, 0.3), 0.35, 0.97);
            k.twins.push_back(t);
        }
        k.deformed = rng.unit() < martensiteShare;
        k.slips = rng.range(1, 2);
        k.slip[0] = randomDir(rng);
        k.slip[1] = dirOf(datan2(k.slip[0].y, k.slip[0].x) + kPi / 3);
    }
    // Carbides: dark particles strung along the boundaries.
    Map particles(w, h);
    if (carbides) {
        for (const Pt& p : poissonDisc(rng, 0, 0, w, h, 3.2)) {
            const int x = clampi(static_cast<int>(p.x), 0, w - 1), y = clampi(static_cast<int>(p.y), 0, h - 1);
            if (g.edge.at(x, y) < 2.0)
                discMax(particles, p, uni(rng, 0.8, 1.7));
            else if (rng.unit() < 0.015)
                discMax(particles, p, uni(rng, 0.5, 1.0));
        }
    }
    Map m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Grain& k = gr[static_cast<size_t>(g.id[static_cast<size_t>(y) * w + x])];
            double v = k.tone;
            double line = softLine(g.edge.at(x, y), carbides ? 1.0 : 0.45);
            for (const Band& t : k.twins) {
                const double p = x * t.normal.x + y * t.normal.y;
                if (p > t.c1 && p < t.c2)
                    v = t.tone;
                line = std::max(line, 0.5 * std::max(softLine(std::fabs(p - t.c1), 0.3), softLine(std::fabs(p - t.c2), 0.3)));
            }
            if (k.deformed) {
                // Deformation martensite: fine dark bands along slip planes,
                // strongest in patches of the grain.
                const double patch = clamp((fbm(x / 18.0, y / 18.0, s32 + 3u, 2) - 0.4) * 4.0, 0.0, 1.0);
                for (int s = 0; s < k.slips; ++s) {
                    const double q = (x * k.slip[s].x + y * k.slip[s].y) / 4.5 + 0.3 * fbm(x / 5.0, y / 5.0, s32 + 4u + s, 2);
                    const double fr = q - std::floor(q);
                    const double on = valueNoise(q, 0.0, s32 + 7u) > 0.45 ? 1.0 : 0.0;
                    v -= 0.5 * patch * on * softLine(std::min(fr, 1.0 - fr) * 4.5, 0.5);
                }
            }
            v += 0.03 * (fbm(x / 10.0, y / 10.0, s32 + 5u, 2) - 0.5);
            v *= 1.0 - 0.7 * line;
            v *= 1.0 - 0.85 * particles.at(x, y);
            m.at(x, y) = v;
        }
    blur(m, 0.6);
    photoFinish(m, 0.035, 0.12, s32 + 6u);
    return m;
}

Image phasesStart()
{
    FerritePearlite o;
    o.grain = 75;
    o.ferrite = 0.64;
    o.lamSpacing = 4.5;
    o.resolved = 0.55;
    o.blurSigma = 0.9;
    o.vignette = 0.18;
    return toImage(ferritePearlite(1200, 865, o, 0x51A27ull), kOrange);
}

Image normalisedBlueGrey()
{
    FerritePearlite o;
    o.grain = 24;
    o.ferrite = 0.42;
    o.lamSpacing = 3.0;
    o.resolved = 0.7;
    o.blurSigma = 0.55;
    return toImage(ferritePearlite(160, 120, o, 0x4042ull), kBlueGrey);
}

Image martensiteBlueGrey()
{
    Martensite o;
    o.grain = 50;
    o.widthRatio = 0.08;
    o.maxWidth = 2.2;
    o.minLen = 3;
    o.background = 0.62;
    o.mottle = 0.14;
    return toImage(martensite(160, 120, o, 0x4043ull), kBlueGrey);
}

Image c45Normalised()
{
    FerritePearlite o;
    o.grain = 20;
    o.ferrite = 0.45;
    o.lamSpacing = 2.6;
    o.resolved = 0.25;
    o.blurSigma = 0.7;
    return toImage(ferritePearlite(393, 241, o, 0xC45A1ull), kGreyBrown);
}

Image c45Tempered()
{
    Martensite o;
    o.grain = 30;
    o.widthRatio = 0.09;
    o.maxWidth = 1.5;
    o.minLen = 3;
    o.background = 0.55;
    o.blurSigma = 1.1;
    o.noise = 0.05;
    o.mottle = 0.25;
    o.boundary = 0.12;
    return toImage(martensite(393, 241, o, 0xC45A2ull), kGreyBrown);
}

} // namespace

void addMicrographs(Catalogue& c)
{
    c.push_back({"phases", "TFormStart.Image1", phasesStart});
    c.push_back({"phases", "TFormZTUCon045.ImageNorm", normalisedBlueGrey});
    c.push_back({"phases", "TFormZTUCon045.ImageMart", martensiteBlueGrey});
    c.push_back({"metallography", "TFormLM45C1.ImageCr1", c45Normalised});
    c.push_back({"metallography", "TFormLM45C1.ImageCr2", c45Tempered});
    c.push_back({"metallography", "TFormLMCrNi1.ImageCr1", [] { return toImage(austenitic(393, 241, 0.3, false, 0xC7A1ull), kSteelGrey); }});
    c.push_back({"metallography", "TFormLMCrNi1.ImageCr2", [] { return toImage(austenitic(393, 241, 0.0, true, 0xC7A1ull), kSteelGrey); }});
}

} // namespace picgen::steel
