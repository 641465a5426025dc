// SPDX-License-Identifier: GPL-3.0-or-later
// Schematic structures of the iron-carbon diagram lessons (flat colours):
//   - the three structures of the steel corner: austenite with annealing
//     twins, ferrite with blue-green boundaries, speckled pearlite;
//   - 0.6 % C: ferrite forming on the austenite grain boundaries, then the
//     remaining austenite turning into pearlite;
//   - 1.2 % C: secondary cementite forming along the austenite grain
//     boundaries, then pearlite inside the cementite network;
//   - 3.0 % C: primary austenite dendrites in ledeburite, cementite rims
//     growing on them, then pearlite in ledeburite.
// Each cooling list starts from the austenite picture its crystallisation
// list ends with.
#include "steel_common.h"
#include "steel_groups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace picgen::steel {
namespace {

const Argb kWhite = rgb(255, 255, 255);
const Argb kBlack = rgb(0, 0, 0);
const Argb kAustenite = rgb(150, 84, 38); // as the crystallisation lists draw it
const Argb kDark = rgb(40, 40, 40);
const Argb kTeal = rgb(0, 140, 128);

double softLine(double dist, double halfWidth) { return clamp(halfWidth + 0.5 - dist, 0.0, 1.0); }

std::string frameName(const char* list, int k)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "/%02d", k);
    return std::string(list) + buf;
}

// True where a pixel outside the region touches it (4-neighbours): the
// outline is drawn on the outside so the region keeps its colour.
bool touches(const std::vector<std::uint8_t>& region, int w, int h, int x, int y)
{
    for (int d = 0; d < 4; ++d) {
        const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
        if (nx >= 0 && ny >= 0 && nx < w && ny < h && region[static_cast<size_t>(ny) * w + nx])
            return true;
    }
    return false;
}

// Lamellar pearlite colonies: per colony a direction and phase.
struct Colonies {
    Voronoi cells;
    std::vector<Pt> normal;
    std::vector<double> phase;
    Colonies() = default;
    Colonies(Rng& rng, int w, int h, double spacing)
        : cells(poissonDisc(rng, -2 * spacing, -2 * spacing, w + 2 * spacing, h + 2 * spacing, spacing), spacing)
    {
        for (int i = 0; i < cells.size(); ++i) {
            normal.push_back(randomDir(rng));
            phase.push_back(rng.unit());
        }
    }
    double at(double x, double y, double spacing, double dark) const
    {
        const size_t c = static_cast<size_t>(cells.nearest(x, y));
        return lamella(x, y, normal[c], spacing, phase[c], dark);
    }
};

// ---------------------------------------------------------------------------
// Steel corner: austenite, ferrite, pearlite (140 x 140 on white).

Image austeniteTwins()
{
    const int n = 140;
    Rng rng(0xA57E0001ull);
    const Grains g = makeGrains(rng, n, n, 30.0, 2.0, 0x2001u);
    // Twin bands: two parallel straight lines across a grain.
    struct Twin {
        Pt normal;
        double c1, c2;
    };
    std::vector<std::vector<Twin>> twins(static_cast<size_t>(g.cells.size()));
    for (int i = 0; i < g.cells.size(); ++i) {
        const int bands = rng.unit() < 0.7 ? rng.range(1, 2) : 0;
        const Pt s = g.cells.seeds()[static_cast<size_t>(i)];
        for (int b = 0; b < bands; ++b) {
            Twin t;
            t.normal = randomDir(rng);
            const double mid = s.x * t.normal.x + s.y * t.normal.y + uni(rng, -8, 8);
            const double width = uni(rng, 2.5, 6.5);
            t.c1 = mid - width / 2;
            t.c2 = mid + width / 2;
            twins[static_cast<size_t>(i)].push_back(t);
        }
    }
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const int id = g.id[static_cast<size_t>(y) * n + x];
            double line = softLine(g.edge.at(x, y), 0.6);
            for (const Twin& t : twins[static_cast<size_t>(id)]) {
                const double p = x * t.normal.x + y * t.normal.y;
                line = std::max(line, 0.95 * std::max(softLine(std::fabs(p - t.c1), 0.4), softLine(std::fabs(p - t.c2), 0.4)));
            }
            img.set(x, y, mix(kWhite, kDark, line));
        }
    return img;
}

Image ferriteGrains()
{
    const int n = 140;
    Rng rng(0xFE771001ull);
    const Grains g = makeGrains(rng, n, n, 27.0, 0.0, 0x2002u);
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            img.set(x, y, mix(kWhite, kTeal, softLine(g.edge.at(x, y), 0.75)));
    return img;
}

Image pearliteSpeckled()
{
    const int n = 140;
    Rng rng(0x9EA71001ull);
    const Colonies col(rng, n, n, 30.0);
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double bend = 1.5 * fbm(x / 16.0, y / 16.0, 0x2003u, 2);
            double l = col.at(x + bend, y - bend, 3.4, 0.45);
            // Lamellae broken into dashes and specks.
            const double gap = valueNoise(x / 1.7, y / 1.7, 0x2004u);
            l *= clamp((gap - 0.28) / 0.12, 0.0, 1.0);
            img.set(x, y, mix(kWhite, kBlack, l));
        }
    return img;
}

// ---------------------------------------------------------------------------
// The austenite pictures the crystallisation lists end with. Each cooling list
// here starts from exactly that picture, so the structure carries on from one
// list to the next; without it (the crystal group missing or renamed) a
// structure of our own stands in.

Image otherFrame(const std::string& name)
{
    static const Catalogue crystals = [] {
        Catalogue c;
        addPhaseDiagramCrystals(c);
        return c;
    }();
    for (const Entry& e : crystals)
        if (e.program == "phases" && e.name == name)
            return e.make();
    return Image();
}

// Polygonal austenite grains with black boundaries (the stand-in).
Image ownAustenite(std::uint64_t seed, double spacing)
{
    const int n = 100;
    Rng rng(seed);
    const Grains g = makeGrains(rng, n, n, spacing, 1.5, static_cast<std::uint32_t>(seed));
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            img.set(x, y, mix(kAustenite, kBlack, softLine(g.edge.at(x, y), 0.5)));
    return img;
}

// An austenite picture and what the later frames need of it: its grain
// boundaries (the dark pixels) and the distance of every pixel from them.
struct AusteniteBase {
    Image img;
    std::vector<std::uint8_t> boundary;
    Map dist;
};

AusteniteBase austeniteBase(const std::string& name, std::uint64_t seed, double spacing)
{
    AusteniteBase b;
    b.img = otherFrame(name);
    if (b.img.w != 100 || b.img.h != 100)
        b.img = ownAustenite(seed, spacing);
    b.boundary.resize(b.img.px.size());
    for (size_t i = 0; i < b.img.px.size(); ++i)
        b.boundary[i] = !masked(b.img.px[i]) && luma(b.img.px[i]) < 70;
    b.dist = distanceTo(b.boundary, b.img.w, b.img.h);
    return b;
}

// ---------------------------------------------------------------------------
// 0.6 % C: austenite -> ferrite at the grain boundaries -> ferrite + pearlite.

constexpr std::array<double, 7> kFerrite06 = {0.0, 0.02, 0.05, 0.10, 0.14, 0.18, 0.23};

struct Hypo {
    AusteniteBase aus;
    Map tF;
    Colonies pearlite;
    Voronoi ferriteCells;
};

const Hypo& hypo()
{
    static const Hypo h = [] {
        Hypo s;
        Rng rng(0x06C0001ull);
        const int n = 100;
        s.aus = austeniteBase("TFormEKD06.ImageListSCHA/18", 0x06C0002ull, 25.0);
        s.tF = Map(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                s.tF.at(x, y) = s.aus.dist.at(x, y) + 11.0 * fbm(x / 7.0, y / 7.0, 0x2102u, 3);
        s.pearlite = Colonies(rng, n, n, 15.0);
        s.ferriteCells = Voronoi(poissonDisc(rng, -20, -20, n + 20, n + 20, 13.0), 13.0);
        return s;
    }();
    return h;
}

Image hypoFrame(int k)
{
    const Hypo& s = hypo();
    if (k == 0)
        return s.aus.img;
    const int n = 100;
    const double share = k < 7 ? kFerrite06[static_cast<size_t>(k)] : 0.25;
    const double t = quantile(s.tF, share);
    std::vector<std::uint8_t> fer(static_cast<size_t>(n) * n);
    for (size_t i = 0; i < fer.size(); ++i)
        fer[i] = s.tF.v[i] < t;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const size_t i = static_cast<size_t>(y) * n + x;
            Argb c;
            if (fer[i]) {
                c = kWhite;
                if (k == 7) // the ferrite has become grains of its own
                    c = mix(c, kBlack, 0.8 * softLine(s.ferriteCells.query(x, y).edge, 0.35));
            } else if (k < 7) {
                c = s.aus.img.at(x, y);
            } else {
                c = s.aus.boundary[i] ? kBlack : mix(rgb(200, 200, 200), kBlack, s.pearlite.at(x, y, 3.0, 0.5));
                if (touches(fer, n, n, x, y))
                    c = mix(c, kBlack, 0.7);
            }
            img.set(x, y, c);
        }
    return img;
}

// ---------------------------------------------------------------------------
// 1.2 % C: austenite -> grain-boundary cementite -> pearlite + cementite.

constexpr std::array<double, 9> kCementite12 = {0.0, 0.004, 0.012, 0.021, 0.030, 0.039, 0.048, 0.056, 0.063};

struct Hyper {
    AusteniteBase aus;
    Map tC;
    Colonies pearlite;
};

const Hyper& hyper()
{
    static const Hyper h = [] {
        Hyper s;
        Rng rng(0x12C0001ull);
        const int n = 100;
        s.aus = austeniteBase("TFormEKD12.ImageListSchA/19", 0x12C0002ull, 30.0);
        // The film is thicker in some places (lenses, triple points).
        s.tC = Map(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                s.tC.at(x, y) = (s.aus.dist.at(x, y) + 0.9 * fbm(x / 2.5, y / 2.5, 0x2203u, 2)) / (0.3 + fbm(x / 9.0, y / 9.0, 0x2202u, 2));
        s.pearlite = Colonies(rng, n, n, 17.0);
        return s;
    }();
    return h;
}

Image hyperFrame(int k)
{
    const Hyper& s = hyper();
    if (k == 0)
        return s.aus.img;
    const int n = 100;
    const double share = k < 9 ? kCementite12[static_cast<size_t>(k)] : 0.07;
    const double t = quantile(s.tC, share);
    std::vector<std::uint8_t> cem(static_cast<size_t>(n) * n);
    for (size_t i = 0; i < cem.size(); ++i)
        cem[i] = s.tC.v[i] < t;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const size_t i = static_cast<size_t>(y) * n + x;
            Argb c;
            if (cem[i]) {
                c = kWhite;
            } else {
                if (k < 9)
                    c = s.aus.img.at(x, y);
                else
                    c = s.aus.boundary[i] ? kBlack : mix(rgb(185, 185, 185), kBlack, s.pearlite.at(x, y, 3.0, 0.5));
                if (touches(cem, n, n, x, y))
                    c = kBlack;
            }
            img.set(x, y, c);
        }
    return img;
}

// ---------------------------------------------------------------------------
// 3.0 % C: primary austenite dendrites in ledeburite.

struct Cast {
    Image base;                    // austenite in ledeburite
    std::vector<std::uint8_t> lede; // ledeburite pixels (the last melt)
    Map depth;                     // distance into the austenite from the ledeburite
    Map thick;                     // largest depth nearby: half the local arm thickness
    Argb cementite = rgb(246, 240, 226);
    Colonies pearlite;
};

// The stand-in: dendrites of our own in a ledeburite dot pattern.
void ownCast(Cast& s, Rng& rng)
{
    const int n = 100;
    struct Seg {
        Pt a, b;
        double r;
    };
    std::vector<Seg> segs;
    // Trunks spread over the field, growing in different directions, with
    // pairs of side arms, longest mid-way.
    const Pt starts[6] = {{5, 12}, {60, 4}, {96, 45}, {40, 50}, {12, 80}, {70, 96}};
    for (const Pt& st : starts) {
        const Pt d = randomDir(rng);
        const Pt dir = (d.x * (50 - st.x) + d.y * (50 - st.y) < 0) ? Pt{-d.x, -d.y} : d;
        const double len = uni(rng, 35, 55);
        segs.push_back({st, {st.x + dir.x * len, st.y + dir.y * len}, 2.6});
        const Pt perp{-dir.y, dir.x};
        for (double t = 5; t < len - 3; t += uni(rng, 8.0, 9.5)) {
            const Pt base{st.x + dir.x * t, st.y + dir.y * t};
            const double armLen = 3 + 10 * (1.0 - sqr(2.0 * t / len - 1.0)) * uni(rng, 0.6, 1.1);
            for (int side = -1; side <= 1; side += 2) {
                const double tilt = uni(rng, -0.2, 0.25);
                const Pt ad{perp.x * side + dir.x * tilt, perp.y * side + dir.y * tilt};
                const double l = armLen * uni(rng, 0.7, 1.0);
                segs.push_back({base, {base.x + ad.x * l, base.y + ad.y * l}, 1.8});
            }
        }
    }
    Map dend(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            double m = 1e9;
            for (const Seg& g : segs)
                m = std::min(m, segmentDistance({double(x), double(y)}, g.a, g.b) - g.r);
            dend.at(x, y) = m + 0.8 * (fbm(x / 5.0, y / 5.0, 0x2301u, 2) - 0.5);
        }
    const double surface = quantile(dend, 0.58);
    Map dots(n, n);
    for (const Pt& p : poissonDisc(rng, -3, -3, n + 3, n + 3, 4.8)) {
        const double r = uni(rng, 1.2, 1.9);
        if (rng.unit() < 0.4) { // some particles are short rods
            const Pt d = randomDir(rng);
            strokeMax(dots, {p.x - d.x * 1.2, p.y - d.y * 1.2}, {p.x + d.x * 1.2, p.y + d.y * 1.2}, r * 0.8);
        } else {
            discMax(dots, p, r);
        }
    }
    s.base = Image(n, n);
    s.lede.assign(static_cast<size_t>(n) * n, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool l = dend.at(x, y) >= surface;
            s.lede[static_cast<size_t>(y) * n + x] = l;
            s.base.set(x, y, l ? mix(s.cementite, kAustenite, dots.at(x, y)) : kAustenite);
        }
}

const Cast& cast()
{
    static const Cast c = [] {
        Cast s;
        Rng rng(0x30C0001ull);
        const int n = 100;
        s.base = otherFrame("TFormEKD30.ImageListSchAuLede/15");
        const Image melt = otherFrame("TFormEKD30.ImageListSchAuLede/14");
        if (s.base.w == n && s.base.h == n && melt.w == n && melt.h == n) {
            // The ledeburite is where the melt was left before the eutectic.
            s.lede.assign(static_cast<size_t>(n) * n, 0);
            double r = 0, g = 0, b = 0, cnt = 0;
            for (size_t i = 0; i < s.lede.size(); ++i) {
                const Argb m = melt.px[i];
                s.lede[i] = masked(m) || (m & 0xFFFFFFu) == 0xFF0000u;
                const Argb p = s.base.px[i];
                if (s.lede[i] && !masked(p) && luma(p) > 200) {
                    r += red(p);
                    g += green(p);
                    b += blue(p);
                    ++cnt;
                }
            }
            if (cnt > 0) // the cementite of the ledeburite, for the rims
                s.cementite = rgbd(r / cnt, g / cnt, b / cnt);
        } else {
            ownCast(s, rng);
        }
        s.depth = distanceTo(s.lede, n, n);
        s.thick = Map(n, n);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                double m = 0;
                for (int dy = -3; dy <= 3; ++dy)
                    for (int dx = -3; dx <= 3; ++dx)
                        if (dx * dx + dy * dy <= 9)
                            m = std::max(m, s.depth.clamped(x + dx, y + dy));
                s.thick.at(x, y) = m;
            }
        s.pearlite = Colonies(rng, n, n, 14.0);
        return s;
    }();
    return c;
}

Image castFrame(int k)
{
    const Cast& s = cast();
    if (k == 0)
        return s.base;
    const int n = 100;
    // Secondary cementite rim on the dendrites, thickening frame by frame
    // (inside the dendrite's own outline, which stays).
    const double rim = 0.3 * std::min(k + 1, 10);
    const bool pearlite = k >= 10;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const size_t i = static_cast<size_t>(y) * n + x;
            const Argb b = s.base.px[i];
            Argb c;
            if (s.lede[i]) {
                // Ledeburite: its austenite particles turn to (dark) pearlite.
                c = (pearlite && (masked(b) || luma(b) <= 200)) ? rgb(30, 30, 30) : b;
            } else {
                const double d = s.depth.at(x, y); // pixels into the dendrite
                // Thin side arms get no rim of their own (they keep their outline).
                const double r = s.thick.at(x, y) > 2.9 ? std::min(rim, 0.45 * s.thick.at(x, y)) : 0.0;
                if (d <= 1.0)
                    c = pearlite ? rgb(60, 60, 60) : b;
                else if (d <= 1.0 + r)
                    c = kWhite;
                else
                    c = pearlite ? mix(rgb(95, 95, 95), kBlack, s.pearlite.at(x, y, 2.6, 0.5)) : b;
                // Black line where the austenite meets the rim.
                if (r > 0.4)
                    c = mix(c, kBlack, 0.9 * softLine(std::fabs(d - r - 1.5), 0.4));
            }
            img.set(x, y, c);
        }
    return img;
}

} // namespace

void addIronCarbon(Catalogue& c)
{
    c.push_back({"phases", frameName("TFormEKDmetastabil.ImageList1", 0), austeniteTwins});
    c.push_back({"phases", frameName("TFormEKDmetastabil.ImageList1", 1), ferriteGrains});
    c.push_back({"phases", frameName("TFormEKDmetastabil.ImageList1", 2), pearliteSpeckled});
    for (int k = 0; k < 8; ++k)
        c.push_back({"phases", frameName("TFormEKD06.ImageListAFerPer", k), [k] { return hypoFrame(k); }});
    for (int k = 0; k < 10; ++k)
        c.push_back({"phases", frameName("TFormEKD12.ImageListAZemPer", k), [k] { return hyperFrame(k); }});
    for (int k = 0; k < 11; ++k)
        c.push_back({"phases", frameName("TFormEKD30.ImageListLedePer", k), [k] { return castFrame(k); }});
}

} // namespace picgen::steel
