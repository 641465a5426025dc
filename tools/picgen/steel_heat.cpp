// SPDX-License-Identifier: GPL-3.0-or-later
// Heat-treatment sequences of a 0.45 % C steel, all 100 x 100 schematic frames
// on one shared specimen:
//   ferrite (white) + pearlite (black lamellae)
//   -> austenite (pink) growing out of the pearlite colonies, carbide lamellae
//      dissolving, then eating the ferrite; finer austenite grains with red
//      boundaries; homogeneous austenite = red boundaries on white
//   -> quenching: martensite needles (black on white) inside those grains
//   -> tempering: the needles breaking up into rows of fine round carbides
//   -> slow cooling (normalising): ferrite at the austenite grain boundaries,
//      the rest turning into fine pearlite.
// The ZTA lists show single states of the same specimen, so every frame that
// the lessons describe alike is the same picture.
#include "steel_common.h"
#include "steel_groups.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace picgen::steel {
namespace {

constexpr int kSize = 100;
const Argb kWhite = rgb(255, 255, 255);
const Argb kBlack = rgb(0, 0, 0);
const Argb kPink = rgb(255, 168, 188);
const Argb kRed = rgb(214, 0, 0);

// Share of austenite after heating steps 1 to 10 (step 11 is complete).
constexpr std::array<double, 10> kAusteniteShare = {0.05, 0.15, 0.27, 0.40, 0.53, 0.62, 0.71, 0.79, 0.87, 0.94};
// Normalising: ferrite share at cooling frames 12 to 16; then the pearlite
// share of the remaining austenite at frames 17 and 18.
constexpr std::array<double, 5> kFerriteShare = {0.05, 0.13, 0.23, 0.33, 0.44};
constexpr std::array<double, 2> kPearliteShare = {0.40, 0.78};

struct Specimen {
    Grains prior;                  // coarse grains of the initial structure
    std::vector<std::uint8_t> isP; // pixel belongs to pearlite initially
    Map lam;                       // cementite lamella coverage of the initial pearlite
    Grains aus;                    // the finer austenite grains formed on heating
    Map tA;                        // when austenite reaches a pixel on heating
    Map life;                      // how long a carbide fragment outlasts it
    std::array<double, 11> heatT{}; // heating time of frames 1 .. 11
    double tau = 0.22;             // carbide dissolution time scale on heating
    // Cooling from the austenite (normalising).
    Map tF;                        // order in which ferrite covers the austenite
    Map tP;                        // order in which pearlite covers the rest
    std::vector<std::uint8_t> finalFerrite;
    Voronoi ferriteCells;          // ferrite grains
    Voronoi pearliteColonies;      // fine pearlite colonies
    std::vector<Pt> colonyNormal;
    std::vector<double> colonyPhase;
    // Quenching.
    std::vector<Needle> needles;
};

double softLine(double dist, double halfWidth) { return clamp(halfWidth + 0.5 - dist, 0.0, 1.0); }

Specimen build()
{
    Specimen s;
    Rng rng(0x45C0FFEEull);
    const int n = kSize * kSize;

    // Initial structure: ferrite grains and pearlite grains (45 % ferrite).
    s.prior = makeGrains(rng, kSize, kSize, 23.0, 2.0, 0x1001u);
    const std::vector<std::uint8_t> pearliteGrain = pickGrains(rng, s.prior, 0.55);
    s.isP.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        s.isP[static_cast<size_t>(i)] = pearliteGrain[static_cast<size_t>(s.prior.id[static_cast<size_t>(i)])];

    // Pearlite colonies: a few per grain, each with its own lamella direction.
    {
        const Voronoi col(poissonDisc(rng, -20, -20, kSize + 20, kSize + 20, 12.0), 12.0);
        std::vector<Pt> normal;
        std::vector<double> phase;
        for (int i = 0; i < col.size(); ++i) {
            normal.push_back(randomDir(rng));
            phase.push_back(rng.unit());
        }
        s.lam = Map(kSize, kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (!s.isP[static_cast<size_t>(y) * kSize + x])
                    continue;
                const int c = col.nearest(x, y);
                const double bend = 1.2 * fbm(x / 14.0, y / 14.0, 0x1002u, 2);
                s.lam.at(x, y) = lamella(x + bend, y - bend, normal[static_cast<size_t>(c)], 3.1, phase[static_cast<size_t>(c)], 0.42);
            }
    }

    // Heating: austenite nucleates inside the pearlite and spreads through it
    // quickly, then grows slowly into the ferrite.
    s.aus = makeGrains(rng, kSize, kSize, 14.5, 1.2, 0x1003u);
    std::vector<std::uint8_t> nuclei(static_cast<size_t>(n), 0);
    for (const Pt& p : poissonDisc(rng, 0, 0, kSize, kSize, 8.0)) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (s.isP[static_cast<size_t>(y) * kSize + x])
            nuclei[static_cast<size_t>(y) * kSize + x] = 1;
    }
    const Map dNuc = distanceTo(nuclei, kSize, kSize);
    const Map dPearl = distanceTo(s.isP, kSize, kSize);
    s.tA = Map(kSize, kSize);
    s.life = Map(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const size_t i = static_cast<size_t>(y) * kSize + x;
            const double nz = fbm(x / 7.0, y / 7.0, 0x1004u, 3);
            s.tA.at(x, y) = s.isP[i] ? 0.07 * dNuc.at(x, y) + 0.35 * nz : 1.0 + dPearl.at(x, y) / 5.0 + 0.7 * nz;
            s.life.at(x, y) = 0.25 + 0.75 * valueNoise(x / 2.2, y / 2.2, 0x1005u);
        }
    for (size_t k = 0; k < kAusteniteShare.size(); ++k)
        s.heatT[k] = quantile(s.tA, kAusteniteShare[k]);
    s.heatT[10] = 1e9;

    // Normalising: ferrite nucleates on the austenite grain boundaries and
    // grows into the grains; the rest becomes pearlite from the ferrite inward.
    s.tF = Map(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            s.tF.at(x, y) = s.aus.edge.at(x, y) + 9.0 * fbm(x / 6.0, y / 6.0, 0x1006u, 3);
    const double tFinal = quantile(s.tF, kFerriteShare.back() + 0.01);
    s.finalFerrite.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        s.finalFerrite[static_cast<size_t>(i)] = s.tF.v[static_cast<size_t>(i)] < tFinal;
    const Map dFer = distanceTo(s.finalFerrite, kSize, kSize);
    s.tP = Map(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            s.tP.at(x, y) = dFer.at(x, y) + 2.5 * fbm(x / 4.0, y / 4.0, 0x1007u, 2);
    s.ferriteCells = Voronoi(poissonDisc(rng, -20, -20, kSize + 20, kSize + 20, 9.5), 9.5);
    s.pearliteColonies = Voronoi(poissonDisc(rng, -20, -20, kSize + 20, kSize + 20, 7.0), 7.0);
    for (int i = 0; i < s.pearliteColonies.size(); ++i) {
        s.colonyNormal.push_back(randomDir(rng));
        s.colonyPhase.push_back(rng.unit());
    }

    // Quenching: martensite needles in the austenite grains.
    s.needles = placeNeedles(rng, s.aus, 3.5, 0.09, 90, 1.7);
    return s;
}

const Specimen& specimen()
{
    static const Specimen s = build();
    return s;
}

// The initial ferrite-pearlite structure.
Image initial()
{
    const Specimen& s = specimen();
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            Argb c = mix(kWhite, kBlack, s.lam.at(x, y));
            c = mix(c, kBlack, softLine(s.prior.edge.at(x, y), 0.45));
            img.set(x, y, c);
        }
    return img;
}

// A heating state: austenite where tA < t. A carbide fragment in the new
// austenite is left while tau * life > t - tA (tau <= 0: while life > -tau,
// a fixed share of fragments whatever their age). austenite: colour of the
// new austenite (white for homogeneous austenite); redBoundaries: show its
// grain boundaries in red.
Image heated(double t, double tau, Argb austenite, bool redBoundaries)
{
    const Specimen& s = specimen();
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const size_t i = static_cast<size_t>(y) * kSize + x;
            const double ta = s.tA.at(x, y);
            Argb c;
            if (ta >= t) {
                c = mix(kWhite, kBlack, s.lam.at(x, y));
                c = mix(c, kBlack, softLine(s.prior.edge.at(x, y), 0.45));
            } else {
                c = austenite;
                if (s.isP[i]) {
                    const double left = tau > 0 ? tau * s.life.at(x, y) - (t - ta) : 0.3 * (s.life.at(x, y) + tau);
                    c = mix(c, kBlack, s.lam.at(x, y) * clamp(left / 0.08, 0.0, 1.0));
                }
                if (redBoundaries)
                    c = mix(c, kRed, softLine(s.aus.edge.at(x, y), 0.5));
            }
            img.set(x, y, c);
        }
    return img;
}

// Frame k (0 .. 11) of the shared heating sequence.
Image heatingFrame(int k)
{
    if (k == 0)
        return initial();
    const Specimen& s = specimen();
    if (k == 11)
        return heated(1e9, s.tau, kWhite, true);
    const double t = s.heatT[static_cast<size_t>(k) - 1];
    return heated(t, s.tau, kPink, k >= 8);
}

// Austenite with the dissolving carbides left as black dots.
Image austeniteWithCarbides()
{
    const Specimen& s = specimen();
    Image img = heatingFrame(11);
    Rng rng(0x45CA4B1Dull);
    Map dots(kSize, kSize);
    for (const Pt& p : poissonDisc(rng, 0, 0, kSize, kSize, 4.2)) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (s.isP[static_cast<size_t>(y) * kSize + x] && rng.unit() < 0.6)
            discMax(dots, p, uni(rng, 0.55, 1.0));
    }
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            img.set(x, y, mix(img.at(x, y), kBlack, dots.at(x, y)));
    return img;
}

// Normalising: frames 12 .. 19 (cooling from frame 11). ferriteShare and
// pearliteShare (of the remaining austenite) describe the state.
Image cooled(double ferriteShare, double pearliteShare)
{
    const Specimen& s = specimen();
    const int n = kSize * kSize;
    const double tf = quantile(s.tF, ferriteShare);
    std::vector<std::uint8_t> fer(static_cast<size_t>(n)), rest(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        fer[static_cast<size_t>(i)] = s.tF.v[static_cast<size_t>(i)] < tf;
        rest[static_cast<size_t>(i)] = !fer[static_cast<size_t>(i)];
    }
    const double tp = pearliteShare <= 0 ? -1e9 : (pearliteShare >= 1 ? 1e9 : quantile(s.tP, rest, pearliteShare));
    const bool ferriteGrains = ferriteShare > 0.3;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const size_t i = static_cast<size_t>(y) * kSize + x;
            Argb c;
            if (fer[i]) {
                c = kWhite;
                if (ferriteGrains)
                    c = mix(c, kBlack, softLine(s.ferriteCells.query(x, y).edge, 0.4));
                // Outline where the ferrite meets pearlite.
                bool rim = false;
                for (int d = 0; d < 4 && !rim; ++d) {
                    const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                    if (nx >= 0 && ny >= 0 && nx < kSize && ny < kSize) {
                        const size_t j = static_cast<size_t>(ny) * kSize + nx;
                        rim = !fer[j] && s.tP.v[j] < tp;
                    }
                }
                if (rim)
                    c = mix(c, kBlack, 0.45);
            } else if (s.tP.at(x, y) < tp) {
                const int col = s.pearliteColonies.nearest(x, y);
                c = mix(kWhite, kBlack,
                        lamella(x, y, s.colonyNormal[static_cast<size_t>(col)], 2.7, s.colonyPhase[static_cast<size_t>(col)], 0.45));
            } else {
                c = mix(kPink, kRed, softLine(s.aus.edge.at(x, y), 0.5));
            }
            img.set(x, y, c);
        }
    return img;
}

Image normalisingFrame(int k)
{
    if (k <= 11)
        return heatingFrame(k);
    if (k <= 16)
        return cooled(kFerriteShare[static_cast<size_t>(k) - 12], 0.0);
    if (k <= 18)
        return cooled(kFerriteShare.back(), kPearliteShare[static_cast<size_t>(k) - 17]);
    return cooled(kFerriteShare.back(), 1.0);
}

// Martensite (stage 0) and its tempering stages 1 .. 7: each needle breaks into
// ever shorter pieces that end as rows of small round carbides.
Image martensite(int stage)
{
    const Specimen& s = specimen();
    Map cov(kSize, kSize);
    if (stage == 0) {
        for (const Needle& nd : s.needles)
            lensMax(cov, nd.a, nd.b, nd.r);
    } else {
        constexpr std::array<double, 7> piece = {6.0, 4.6, 3.7, 3.1, 2.7, 2.4, 2.2};
        constexpr std::array<double, 7> fill = {0.86, 0.7, 0.58, 0.48, 0.4, 0.35, 0.32};
        constexpr std::array<double, 7> thin = {0.9, 0.8, 0.72, 0.66, 0.6, 0.56, 0.52};
        constexpr std::array<double, 7> drop = {0.0, 0.04, 0.08, 0.12, 0.17, 0.22, 0.27};
        const size_t k = static_cast<size_t>(stage) - 1;
        const double scatter = stage / 7.0;
        int idx = 0;
        for (const Needle& nd : s.needles) {
            ++idx;
            const double dx = nd.b.x - nd.a.x, dy = nd.b.y - nd.a.y;
            const double len = std::sqrt(dx * dx + dy * dy);
            if (len <= 0)
                continue;
            const Pt u{dx / len, dy / len};
            const int pieces = std::max(1, static_cast<int>(len / piece[k] + 0.5));
            for (int p = 0; p < pieces; ++p) {
                // Jitter from a hash of needle and piece number.
                const double j = hashUnit(idx, p + 1000 * stage, 0x7E3Au) - 0.5;
                if (hashUnit(idx, p + 1000 * stage, 0x7E3Cu) < drop[k])
                    continue;
                const double centre = clamp((p + 0.5 + 0.5 * scatter * j) * len / pieces, 0.0, len);
                const double half = 0.5 * fill[k] * len / pieces;
                const double t = centre / len;
                const double lensHalf = nd.r * (1.0 - sqr(2.0 * t - 1.0));
                const double r = clamp(std::max(lensHalf, 0.5) * thin[k] + 0.1, 0.62, 1.2);
                const double off = 1.4 * scatter * (hashUnit(idx, p + 1000 * stage, 0x7E3Bu) - 0.5);
                const Pt c{nd.a.x + u.x * centre - u.y * off, nd.a.y + u.y * centre + u.x * off};
                const double hl = std::max(0.0, half - r);
                strokeMax(cov, {c.x - u.x * hl, c.y - u.y * hl}, {c.x + u.x * hl, c.y + u.y * hl}, r);
            }
        }
    }
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            img.set(x, y, mix(kWhite, kBlack, cov.at(x, y)));
    return img;
}

std::string frameName(const char* list, int k)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "/%02d", k);
    return std::string(list) + buf;
}

} // namespace

void addHeatTreatment(Catalogue& c)
{
    const auto add = [&c](const char* list, int k, std::function<Image()> make) {
        c.push_back({"phases", frameName(list, k), std::move(make)});
    };
    // A state part-way through heating with many carbide remnants left.
    const auto partly = [](double share) {
        return [share] {
            const Specimen& s = specimen();
            const double t = quantile(s.tA, share);
            return heated(t, -0.5, kPink, false);
        };
    };

    // Continuous heating, 0.45 % C: ferrite + pearlite; ferrite + austenite +
    // carbide remnants; austenite.
    add("TFormZTAcon045.ImageListGef", 0, [] { return heatingFrame(0); });
    add("TFormZTAcon045.ImageListGef", 1, partly(0.62));
    add("TFormZTAcon045.ImageListGef", 2, [] { return heatingFrame(11); });
    // Continuous heating, 0.70 % C: the same start; austenite with carbides
    // left as dots before it is homogeneous.
    add("TFormZTAcon070.ImageListGef", 0, [] { return heatingFrame(0); });
    add("TFormZTAcon070.ImageListGef", 1, partly(0.70));
    add("TFormZTAcon070.ImageListGef", 2, austeniteWithCarbides);
    add("TFormZTAcon070.ImageListGef", 3, [] { return heatingFrame(11); });
    // Isothermal austenitising: the ferrite goes last, as a network between
    // the austenite grains.
    add("TFormZTAiso045.ImageListGef", 0, [] { return heatingFrame(0); });
    add("TFormZTAiso045.ImageListGef", 1, partly(0.50));
    add("TFormZTAiso045.ImageListGef", 2, [] { return cooled(0.17, 0.0); });
    add("TFormZTAiso045.ImageListGef", 3, [] { return heatingFrame(11); });

    // Hardening: heating 0 .. 11, martensite 12.
    for (int k = 0; k <= 11; ++k)
        add("TFormHaerten.ImageListGef", k, [k] { return heatingFrame(k); });
    add("TFormHaerten.ImageListGef", 12, [] { return martensite(0); });
    // Normalising: the same heating, then ferrite and pearlite form again.
    for (int k = 0; k <= 19; ++k)
        add("TFormNormal.ImageListGef", k, [k] { return normalisingFrame(k); });
    // Quench and temper: heating, martensite, seven tempering stages.
    for (int k = 0; k <= 11; ++k)
        add("TFormVergueten.ImageListGef", k, [k] { return heatingFrame(k); });
    for (int k = 12; k <= 19; ++k)
        add("TFormVergueten.ImageListGef", k, [k] { return martensite(k - 12); });
}

} // namespace picgen::steel
