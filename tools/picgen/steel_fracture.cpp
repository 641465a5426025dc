// SPDX-License-Identifier: GPL-3.0-or-later
// Fracture surfaces as a scanning electron microscope shows them: a height
// field of the surface (dimples of ductile fracture, cleavage facets with
// river lines and tear ridges, fatigue striations) rendered with the
// secondary-electron look (steep faces and crests bright, hollows dark).
#include "steel_common.h"
#include "steel_fracture.h"
#include "steel_groups.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace picgen::steel {

void addDimples(Map& h, Rng& rng, const DimpleOptions& o)
{
    // Large dimples first, then the small ones between them: every pixel keeps
    // the lowest of the paraboloid cups, so cups meet in sharp ridges.
    const double pops[2][2] = {{o.spacingLarge, 1.0}, {o.spacingSmall, 0.0}};
    for (const auto& pop : pops) {
        const double spacing = pop[0];
        if (spacing <= 0)
            continue;
        const bool large = pop[1] > 0.5;
        const std::vector<Pt> centres = poissonDisc(rng, -spacing, -spacing, h.w + spacing, h.h + spacing, spacing);
        for (const Pt& c : centres) {
            const double r = spacing * uni(rng, 0.45, 0.95);
            const double depth = o.depth * r * uni(rng, 0.75, 1.15);
            const double reach = r * 1.25 * std::max(1.0, o.stretch);
            const int x0 = std::max(0, static_cast<int>(c.x - reach)), x1 = std::min(h.w - 1, static_cast<int>(c.x + reach) + 1);
            const int y0 = std::max(0, static_cast<int>(c.y - reach)), y1 = std::min(h.h - 1, static_cast<int>(c.y + reach) + 1);
            const bool inclusion = large && rng.unit() < o.inclusionChance;
            const double ri = r * uni(rng, 0.14, 0.26);
            const Pt io{uni(rng, -0.2, 0.2) * r, uni(rng, -0.2, 0.2) * r};
            // The dimple's own stretch direction jitters around the common one.
            const Pt sd{o.stretchDir.x + uni(rng, -0.15, 0.15), o.stretchDir.y + uni(rng, -0.15, 0.15)};
            const double sl = std::sqrt(sd.x * sd.x + sd.y * sd.y);
            const Pt su{sd.x / sl, sd.y / sl};
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    double dx = x - c.x, dy = y - c.y;
                    if (o.stretch > 1.0) {
                        const double along = dx * su.x + dy * su.y, across = -dx * su.y + dy * su.x;
                        // Sheared dimples: stretched and deepest towards one end.
                        const double a = along / o.stretch;
                        dx = a;
                        dy = across;
                    }
                    const double d2 = dx * dx + dy * dy;
                    double f = depth * (d2 / (r * r) - 1.0);
                    if (inclusion) {
                        const double e2 = sqr(x - c.x - io.x) + sqr(y - c.y - io.y);
                        if (e2 < ri * ri)
                            f = std::max(f, -depth + 0.3 * ri + std::sqrt(ri * ri - e2) * 1.2);
                    }
                    double& v = h.at(x, y);
                    if (f < v)
                        v = f;
                }
        }
    }
}

Map cleavageHeight(Rng& rng, int w, int hgt, const CleavageOptions& o, std::uint32_t seed, std::vector<int>* facetOf)
{
    const Grains facets = makeGrains(rng, w, hgt, o.facetSpacing, o.facetSpacing * 0.18, seed);
    const int n = facets.cells.size();
    struct Facet {
        Pt tilt, flow;
        double off, spacing, converge, step;
    };
    std::vector<Facet> f(static_cast<size_t>(n));
    for (Facet& k : f) {
        const Pt d = randomDir(rng);
        const double m = uni(rng, 0.12, o.maxTilt);
        k.tilt = {d.x * m, d.y * m};
        k.flow = randomDir(rng);
        k.off = uni(rng, -4, 4);
        k.spacing = o.riverSpacing * uni(rng, 0.7, 1.4);
        k.converge = uni(rng, 0.004, 0.012);
        k.step = o.riverStep * uni(rng, 0.6, 1.3) * (rng.unit() < 0.5 ? -1.0 : 1.0);
    }
    Map h(w, hgt);
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x) {
            const int id = facets.id[static_cast<size_t>(y) * w + x];
            const Facet& k = f[static_cast<size_t>(id)];
            const Pt c = facets.cells.seeds()[static_cast<size_t>(id)];
            const double px = x - c.x, py = y - c.y;
            double v = k.off + k.tilt.x * px + k.tilt.y * py;
            // River lines: steps along lines that fan out along the flow
            // direction and meander a little.
            const double u = px * k.flow.x + py * k.flow.y;
            const double across = -px * k.flow.y + py * k.flow.x;
            const double wob = 6.0 * (fbm(x / 23.0, y / 23.0, seed + 17u, 3) - 0.5);
            const double fan = std::max(0.45, 1.0 + k.converge * (u + 60.0));
            const double phi = (across + wob) / fan;
            const double line = phi / k.spacing;
            const double fl = std::floor(line);
            // A smoothed step one pixel wide, so the line is not jagged.
            const double frac = line - fl;
            const double width = 1.2 / (k.spacing * fan);
            v += k.step * (fl + smoothstep(0.5 - width, 0.5 + width, frac));
            // Tear ridges: a raised lip along the facet boundary.
            const double e = facets.edge.at(x, y);
            v += o.ridge * clamp(1.0 - e / o.ridgeWidth, 0.0, 1.0);
            h.at(x, y) = v;
            if (facetOf)
                facetOf->push_back(id);
        }
    return h;
}

Map fractureSurface(int w, int h, const FractureMix& mix, std::uint64_t seed)
{
    Rng rng(seed);
    Map dimples(w, h, 0.0);
    if (mix.cleavage < 1.0) {
        dimples = Map(w, h, mix.dimples.depth * mix.dimples.spacingSmall * 0.25);
        addDimples(dimples, rng, mix.dimples);
        // Roughen the ridges a little so the cups are not ruler-edged polygons.
        const double a = mix.dimples.depth * mix.dimples.spacingSmall * 0.35;
        const double f = 1.0 / std::max(3.0, mix.dimples.spacingSmall * 0.8);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                dimples.at(x, y) += a * fbm(x * f, y * f, static_cast<std::uint32_t>(seed) + 3u, 2);
    }
    if (mix.cleavage <= 0.0)
        return dimples;
    std::vector<int> facet;
    facet.reserve(static_cast<size_t>(w) * h);
    Map cleave = cleavageHeight(rng, w, h, mix.facets, static_cast<std::uint32_t>(seed) + 5u, &facet);
    if (mix.cleavage >= 1.0)
        return cleave;
    // Mixed fracture: whole facets cleaved, the ligaments between them torn
    // ductile, a raised lip where the two meet.
    int n = 0;
    for (int id : facet)
        n = std::max(n, id + 1);
    std::vector<std::uint8_t> isCleave(static_cast<size_t>(n));
    for (auto& c : isCleave)
        c = rng.unit() < mix.cleavage;
    std::vector<std::uint8_t> duct(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < duct.size(); ++i)
        duct[i] = !isCleave[static_cast<size_t>(facet[i])];
    const Map dd = distanceTo(duct, w, h);
    Map out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            if (duct[i])
                out.at(x, y) = dimples.at(x, y);
            else
                out.at(x, y) = cleave.at(x, y) + 2.5 * clamp(1.0 - dd.at(x, y) / 3.0, 0.0, 1.0);
        }
    return out;
}

Map fatigueSurface(int w, int h, std::uint64_t seed, Map* crackOut)
{
    Rng rng(seed);
    // Plateaus at slightly different levels and tilts, each with its own
    // striation arcs around a crack origin far below the picture.
    const Grains plat = makeGrains(rng, w, h, 210.0, 40.0, static_cast<std::uint32_t>(seed) + 1u);
    const int n = plat.cells.size();
    struct Plateau {
        Pt tilt, origin;
        double off, phase;
    };
    std::vector<Plateau> p(static_cast<size_t>(n));
    for (Plateau& k : p) {
        k.tilt = {uni(rng, -0.12, 0.12), uni(rng, -0.12, 0.12)};
        // The crack came from below; each plateau's front is turned a little.
        const double a = kPi / 2 + uni(rng, -0.6, 0.6);
        const double dist = uni(rng, 500, 900);
        k.origin = {w * 0.5 + dcos(a) * dist, h * 0.5 + dsin(a) * dist};
        k.off = uni(rng, -6, 6);
        k.phase = rng.unit();
    }
    Map m(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int id = plat.id[static_cast<size_t>(y) * w + x];
            const Plateau& k = p[static_cast<size_t>(id)];
            const double r = std::sqrt(sqr(x - k.origin.x) + sqr(y - k.origin.y));
            // Striation spacing grows as the crack runs away from its origin
            // (spacing s0 (1 + b d) integrates to a logarithm), the fronts
            // wander a little.
            const double wob = 4.0 * (fbm(x / 50.0, y / 50.0, 93u, 3) - 0.5);
            const double d = std::max(0.0, r + wob - 300.0);
            const double s0 = 3.6, b = 0.0022;
            const double s = dlog(1.0 + b * d) / (b * s0) + k.phase;
            const double f = s - std::floor(s);
            // Saw-tooth profile: a gentle slope and a steep drop.
            const double saw = f < 0.8 ? f / 0.8 : (1.0 - f) / 0.2;
            const double amp = 0.6 + 0.9 * fbm(x / 70.0, y / 70.0, 95u, 2);
            double v = k.off + k.tilt.x * x + k.tilt.y * y + amp * 1.2 * saw + 22.0 * fbm(x / 120.0, y / 120.0, 97u, 3);
            v += 3.5 * clamp(1.0 - plat.edge.at(x, y) / 3.0, 0.0, 1.0); // tear ridges between plateaus
            m.at(x, y) = v;
        }
    // Secondary cracks: narrow grooves running along the striations.
    Map cracks(w, h);
    const int count = w * h / 60000 + 3;
    for (int c = 0; c < count; ++c) {
        Pt a{uni(rng, 0, w), uni(rng, 0, h)};
        const int id = plat.id[static_cast<size_t>(clampi(static_cast<int>(a.y), 0, h - 1)) * w + clampi(static_cast<int>(a.x), 0, w - 1)];
        const Plateau& k = p[static_cast<size_t>(id)];
        // Tangent of the striation arc at a.
        Pt t{-(a.y - k.origin.y), a.x - k.origin.x};
        const double tl = std::sqrt(t.x * t.x + t.y * t.y);
        t = {t.x / tl, t.y / tl};
        const double len = uni(rng, 40, 160);
        const int steps = static_cast<int>(len / 4);
        Pt cur{a.x - t.x * len / 2, a.y - t.y * len / 2};
        for (int s = 0; s < steps; ++s) {
            const double taper = 1.0 - sqr(2.0 * s / steps - 1.0);
            const Pt nx{cur.x + t.x * 4 + uni(rng, -0.8, 0.8), cur.y + t.y * 4 + uni(rng, -0.8, 0.8)};
            strokeMax(cracks, cur, nx, 0.5 + 1.6 * taper);
            cur = nx;
        }
    }
    for (size_t i = 0; i < m.v.size(); ++i)
        m.v[i] -= 6.0 * cracks.v[i];
    if (crackOut)
        *crackOut = cracks;
    return m;
}

namespace {

const std::vector<Argb> kGreyScale = {rgb(0, 0, 0), rgb(255, 255, 255)};

std::string frameName(const char* list, int k)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "/%02d", k);
    return std::string(list) + buf;
}

FractureMix cleavageMix(double scale)
{
    FractureMix m;
    m.cleavage = 1.0;
    m.facets.facetSpacing = 60 * scale;
    m.facets.maxTilt = 0.55;
    m.facets.riverSpacing = 9;
    m.facets.riverStep = 1.6;
    return m;
}
FractureMix dimpleMix(double scale, double inclusions)
{
    FractureMix m;
    m.cleavage = 0.0;
    m.dimples.spacingLarge = 22 * scale;
    m.dimples.spacingSmall = 8 * scale;
    m.dimples.inclusionChance = inclusions;
    return m;
}
FractureMix mixedMix(double scale)
{
    FractureMix m = dimpleMix(scale, 0.25);
    m.cleavage = 0.5;
    m.facets.facetSpacing = 45 * scale;
    m.facets.maxTilt = 0.55;
    m.facets.riverSpacing = 8;
    m.facets.riverStep = 1.5;
    return m;
}

SeLook fractureLook()
{
    SeLook l;
    l.base = 0.36;
    l.slope = 0.5;
    l.edge = 0.55;
    l.hollow = 0.45;
    l.directional = 0.35;
    l.noise = 0.05;
    l.blurSigma = 0.55;
    return l;
}

Image smallFracture(int w, int h, const FractureMix& mix, std::uint64_t seed)
{
    return toImage(seShade(fractureSurface(w, h, mix, seed), fractureLook(), static_cast<std::uint32_t>(seed)), kGreyScale);
}

} // namespace

Image mechanicalStart()
{
    const int w = 1300, h = 884;
    FractureMix mix;
    mix.cleavage = 0.4;
    mix.dimples.spacingLarge = 34;
    mix.dimples.spacingSmall = 12;
    mix.dimples.inclusionChance = 0.3;
    mix.facets.facetSpacing = 170;
    mix.facets.maxTilt = 0.6;
    mix.facets.riverSpacing = 9;
    mix.facets.riverStep = 1.3;
    Map surface = fractureSurface(w, h, mix, 0x5EA1B1Eull);
    // The broad waviness of the whole fracture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            surface.at(x, y) += 60.0 * fbm(x / 260.0, y / 260.0, 0x5EA2u, 3);
    Map m = seShade(surface, fractureLook(), 77u);
    // Blue tint: the microscope's false colour.
    return toImage(m, {rgb(0, 0, 0), rgb(8, 24, 70), rgb(40, 90, 180), rgb(140, 185, 245), rgb(235, 245, 255)});
}

Image fatigueFracture()
{
    SeLook l = fractureLook();
    l.directional = 0.5;
    l.edge = 0.5;
    Map cracks;
    Map m = seShade(fatigueSurface(800, 450, 0xFA71605Eull, &cracks), l, 78u);
    // The open secondary cracks are dark inside.
    blur(cracks, 0.7);
    for (size_t i = 0; i < m.v.size(); ++i)
        m.v[i] *= 1.0 - 0.85 * clamp(cracks.v[i] * 1.6 - 0.4, 0.0, 1.0);
    return toImage(m, kGreyScale);
}

Image remRaster(int w, int h)
{
    // A ductile fracture surface with inclusions in the dimples. Made for the
    // large screen and scaled down for the small one, so both show the same field.
    FractureMix mix = dimpleMix(1.6, 0.35);
    mix.dimples.spacingSmall = 11.5;
    Map m = seShade(fractureSurface(320, 224, mix, 0x4E3A5E7ull), fractureLook(), 0x4E3Au);
    if (w != 320 || h != 224)
        m = resample(m, w, h);
    return toImage(m, kGreyScale);
}

void addFractures(Catalogue& c)
{
    c.push_back({"mechanical", "TFormStart.Image1", mechanicalStart});
    // Impact test fractures: cleavage, mixed, ductile (structural steel),
    // ductile (austenitic steel, finer shear dimples).
    c.push_back({"mechanical", frameName("TFormAvT.ImageList1", 0), [] { return smallFracture(150, 110, cleavageMix(0.6), 0xA701ull); }});
    c.push_back({"mechanical", frameName("TFormAvT.ImageList1", 1), [] { return smallFracture(150, 110, mixedMix(0.7), 0xA702ull); }});
    c.push_back({"mechanical", frameName("TFormAvT.ImageList1", 2), [] { return smallFracture(150, 110, dimpleMix(0.8, 0.3), 0xA703ull); }});
    c.push_back({"mechanical", frameName("TFormAvT.ImageList1", 3), [] {
                     FractureMix m = dimpleMix(0.55, 0.05);
                     m.dimples.stretch = 1.6;
                     m.dimples.stretchDir = {0.8, 0.6};
                     return smallFracture(150, 110, m, 0xA704ull);
                 }});
    c.push_back({"mechanical", "TFormDauerbild.ImageBild", fatigueFracture});

    c.push_back({"metallography", "TFormREMRaster.ImageBild", [] { return remRaster(250, 175); }});
    c.push_back({"metallography", "TFormREMRaster.ImageBild1024", [] { return remRaster(320, 224); }});
    c.push_back({"metallography", frameName("TFormREMAvT.ImageListKRZ", 0), [] { return smallFracture(150, 112, cleavageMix(0.6), 0xB701ull); }});
    c.push_back({"metallography", frameName("TFormREMAvT.ImageListKRZ", 1), [] { return smallFracture(150, 112, mixedMix(0.65), 0xB702ull); }});
    c.push_back({"metallography", frameName("TFormREMAvT.ImageListKRZ", 2), [] { return smallFracture(150, 112, dimpleMix(0.75, 0.3), 0xB703ull); }});
    c.push_back({"metallography", frameName("TFormREMAvT.ImageListKFZ", 0), [] {
                     FractureMix m = dimpleMix(0.5, 0.05);
                     m.dimples.stretch = 1.5;
                     m.dimples.stretchDir = {0.6, -0.8};
                     return smallFracture(150, 112, m, 0xB704ull);
                 }});
}

} // namespace picgen::steel
