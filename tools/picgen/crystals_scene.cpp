// SPDX-License-Identifier: GPL-3.0-or-later
#include "crystals_scene.h"

#include "mathx.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace picgen::crystals {

namespace {
// Light falls from the upper left.
constexpr double kLightX = -0.7071067811865476, kLightY = -0.7071067811865476;

// Scales rng.unit() linearly onto the span lo..hi.
double uniform(Rng& rng, double lo, double hi) { return lo + (hi - lo) * rng.unit(); }

// Builds a convex polygon habit: 5 to 7 face normals spread evenly from a random start angle. Each
// face has its own distance factor and its own lighting.
void makeFacets(Rng& rng, Nucleus& n, double roundness)
{
    n.habit = Habit::Facets;
    n.faces = rng.range(5, 7);
    n.roundness = roundness;
    const double start = uniform(rng, 0.0, kTwoPi);
    for (int k = 0; k < n.faces; ++k) {
        // Each normal is jittered by up to 0.18 of the face spacing. With 6 faces the spacing is
        // 60 degrees, so each normal moves by up to about 10.8 degrees.
        const double a = start + kTwoPi * (k + uniform(rng, -0.18, 0.18)) / n.faces;
        n.nx[k] = dcos(a);
        n.ny[k] = dsin(a);
        // The face lies at 0.8 to 1.2 of the nominal distance, and its inverse is stored. A larger
        // distance makes gauge smaller along that normal, so the face pushes out farther at any
        // time.
        n.invH[k] = 1.0 / uniform(rng, 0.8, 1.2);
        // Dot product of the normal with the light direction, -1..1. Faces turned to the upper
        // left come out positive.
        n.faceShade[k] = n.nx[k] * kLightX + n.ny[k] * kLightY;
    }
}

// Four primary arms at right angles, starting from a random angle in 0..pi/2 and each jittered by
// up to 0.08 rad. Each primary carries side arms on both flanks.
void makeDendrite(Rng& rng, Nucleus& n, double size, double reach)
{
    n.habit = Habit::Dendrite;
    const double start = uniform(rng, 0.0, kPi / 2);
    for (int k = 0; k < 4; ++k) {
        const double a = start + k * kPi / 2 + uniform(rng, -0.08, 0.08);
        Nucleus::Branch primary;
        primary.dx = dcos(a);
        primary.dy = dsin(a);
        primary.speed = uniform(rng, 0.9, 1.1);
        // thick multiplies the lateral distance in gauge, so a larger value makes a thinner arm.
        // Side arms, at 12, stay slimmer than primaries at 7.
        primary.thick = 7.0;
        // The left flank of a branch faces (-dy, dx).
        primary.litSide = -primary.dy * kLightX + primary.dx * kLightY;
        n.branches.push_back(primary);
        // Side arms at roughly even spacing, both sides, starting when the tip
        // has passed, growing a little slower than the tip.
        const double spacing = size * uniform(rng, 7.0, 8.5);
        // The first arm sits at 0.6 to 1.0 of the spacing, and the following gaps are 0.85 to 1.15
        // of it, until reach. scatterNuclei passes w + h as reach, which is longer than the
        // field's diagonal.
        for (double s = spacing * uniform(rng, 0.6, 1.0); s < reach; s += spacing * uniform(rng, 0.85, 1.15))
            for (int side = -1; side <= 1; side += 2) {
                Nucleus::Branch arm;
                arm.ox = primary.dx * s;
                arm.oy = primary.dy * s;
                arm.dx = -primary.dy * side;
                arm.dy = primary.dx * side;
                // An arm starts once the tip has reached its root (s / primary.speed), plus a
                // delay of 0.5 to 2.5.
                arm.t0 = s / primary.speed + uniform(rng, 0.5, 2.5);
                arm.speed = uniform(rng, 0.7, 0.9);
                arm.thick = 12.0;
                arm.length = size * uniform(rng, 5.0, 13.0);
                arm.litSide = -arm.dy * kLightX + arm.dx * kLightY;
                n.branches.push_back(arm);
            }
    }
}

// Distance-like gauge of nucleus n at offset (dx, dy); *shade gets the
// lighting of the crystal surface there (-1 .. 1).
double gauge(const Nucleus& n, double dx, double dy, double* shade)
{
    // The result is a time-like value: grow divides it by the nucleus speed and adds t0.
    const double r = std::sqrt(dx * dx + dy * dy);
    // The largest scaled projection over all faces is a convex polygon's distance function.
    // roundness blends it with the Euclidean radius: 0 gives sharp facets and 1 gives a disc. The
    // shade comes from whichever face gave the maximum.
    if (n.habit == Habit::Facets) {
        double best = -std::numeric_limits<double>::infinity();
        int face = 0;
        for (int k = 0; k < n.faces; ++k) {
            const double d = (dx * n.nx[k] + dy * n.ny[k]) * n.invH[k];
            if (d > best) {
                best = d;
                face = k;
            }
        }
        *shade = n.faceShade[face];
        return (1.0 - n.roundness) * best + n.roundness * r;
    }
    // Dendrite: a slowly growing core and the branches.
    double best = 4.0 * r;
    double side = 0;
    for (const Nucleus::Branch& br : n.branches) {
        const double px = dx - br.ox, py = dy - br.oy;
        const double along = px * br.dx + py * br.dy;
        const double across = -px * br.dy + py * br.dx; // positive on the left flank
        // Beyond either end of the branch the crystal only thickens.
        const double outside = along < 0 ? -along : (along > br.length ? along - br.length : 0.0);
        const double lateral = outside > 0 ? std::sqrt(across * across + outside * outside) : std::fabs(across);
        // Arrival time is the branch start, plus the time for the tip to reach the point's
        // projection, plus thick per pixel of lateral distance. With t0 0, speed 1 and thick 7, a
        // point 10 along and 1 across gives 17, the same as a point 17 along the axis.
        const double t = br.t0 + clamp(along, 0.0, br.length) / br.speed + br.thick * lateral;
        if (t < best) {
            best = t;
            side = across >= 0 ? br.litSide : -br.litSide;
        }
    }
    *shade = side;
    return best;
}
} // namespace

// Rejection sampling with at most 4000 tries, so fewer than count nuclei come back when
// minDistance is too large for the field. Nuclei may lie up to margin outside the field, so
// crystals also grow in from the edges.
std::vector<Nucleus> scatterNuclei(Rng& rng, int w, int h, const NucleiParams& p)
{
    std::vector<Nucleus> out;
    int early = 0;
    for (int attempt = 0; attempt < 4000 && static_cast<int>(out.size()) < p.count; ++attempt) {
        Nucleus n;
        n.x = uniform(rng, -p.margin, w + p.margin);
        n.y = uniform(rng, -p.margin, h + p.margin);
        bool free = true;
        for (const Nucleus& o : out)
            if (sqr(o.x - n.x) + sqr(o.y - n.y) < sqr(p.minDistance))
                free = false;
        if (!free)
            continue;
        const bool inside = n.x > 6 && n.y > 6 && n.x < w - 6 && n.y < h - 6;
        // The first earlyInside nuclei that land at least 6 pixels inside the border start at time
        // 0.
        if (inside && early < p.earlyInside) {
            n.t0 = 0;
            ++early;
        } else {
            const double u = rng.unit();
            // u to the power 1.5 skews start times early. The median u of 0.5 gives about 0.35 of
            // spread.
            n.t0 = p.spread * u * std::sqrt(u);
        }
        n.speed = uniform(rng, 0.85, 1.15);
        n.tone = 1.0 + uniform(rng, -p.toneJitter, p.toneJitter);
        if (p.habit == Habit::Facets)
            makeFacets(rng, n, p.roundness);
        else
            makeDendrite(rng, n, p.size, w + h);
        out.push_back(n);
    }
    return out;
}

// Brute force over every pixel and nucleus: a pixel's time is the earliest arrival, and owner and
// shade come from that nucleus. With no nuclei, times stay infinite and owners stay -1.
Growth grow(int w, int h, std::vector<Nucleus> nuclei)
{
    Growth g;
    g.w = w;
    g.h = h;
    g.nuclei = std::move(nuclei);
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    g.time.assign(n, std::numeric_limits<double>::infinity());
    g.owner.assign(n, -1);
    g.shade.assign(n, 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = g.at(x, y);
            for (size_t k = 0; k < g.nuclei.size(); ++k) {
                const Nucleus& c = g.nuclei[k];
                double shade = 0;
                const double t = c.t0 + gauge(c, x + 0.5 - c.x, y + 0.5 - c.y, &shade) / c.speed;
                if (t < g.time[i]) {
                    g.time[i] = t;
                    g.owner[i] = static_cast<int>(k);
                    g.shade[i] = static_cast<float>(shade);
                }
            }
        }
    // The sorted copy lets timeFor turn a fraction of the area into a time threshold.
    g.sorted = g.time;
    std::sort(g.sorted.begin(), g.sorted.end());
    return g;
}

// Returns the time of the k-th earliest pixel, where k = ceil(fraction * n), so at least that
// fraction has time <= result; ties may add more. For 100x100 and 0.35, k is 3500 and the result
// is sorted[3499]. The 1e-9 keeps rounding in fraction * n from pushing k one higher. A fraction
// of 0 selects no pixel, and 1 selects all pixels, infinite times included.
double Growth::timeFor(double fraction) const
{
    const auto n = static_cast<double>(sorted.size());
    const double k = std::ceil(fraction * n - 1e-9);
    if (k <= 0)
        return -std::numeric_limits<double>::infinity();
    if (k >= n)
        return std::numeric_limits<double>::infinity();
    return sorted[static_cast<size_t>(k) - 1];
}

std::vector<Particle> scatterParticles(Rng& rng, const Growth& g, int count, double onBoundaries, double rMin, double rMax,
                                       double maxElongation)
{
    // A boundary pixel is one whose right or lower neighbour has another owner.
    std::vector<std::pair<int, int>> boundary;
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const int o = g.owner[g.at(x, y)];
            if ((x + 1 < g.w && g.owner[g.at(x + 1, y)] != o) || (y + 1 < g.h && g.owner[g.at(x, y + 1)] != o))
                boundary.emplace_back(x, y);
        }
    std::vector<Particle> out;
    for (int i = 0; i < count; ++i) {
        Particle p;
        // With probability onBoundaries a particle sits within 1 pixel of a boundary and is born
        // at 0..0.6. Otherwise it lies anywhere and is born at 0.15..0.85. render compares birth
        // with the step's segregation progress.
        if (!boundary.empty() && rng.unit() < onBoundaries) {
            const auto& b = boundary[static_cast<size_t>(rng.range(0, static_cast<int>(boundary.size()) - 1))];
            p.x = b.first + 0.5 + uniform(rng, -1.0, 1.0);
            p.y = b.second + 0.5 + uniform(rng, -1.0, 1.0);
            p.birth = 0.6 * rng.unit(); // boundaries first
        } else {
            p.x = uniform(rng, 0, g.w);
            p.y = uniform(rng, 0, g.h);
            p.birth = 0.15 + 0.7 * rng.unit();
        }
        p.radius = uniform(rng, rMin, rMax);
        p.elongation = uniform(rng, 1.0, maxElongation);
        const double a = uniform(rng, 0, kPi);
        p.cosA = dcos(a);
        p.sinA = dsin(a);
        out.push_back(p);
    }
    return out;
}

Eutectic lamellar(Rng& rng, int w, int h, double spacing, double darkShare, double colonySize)
{
    Eutectic e;
    e.kind = Eutectic::Kind::Lamellar;
    e.w = w;
    e.h = h;
    e.dark.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    struct Colony {
        double x, y, c, s, phase, space;
    };
    std::vector<Colony> colonies;
    // About one colony per colonySize squared over the field widened by 10 on each side, with at
    // least 2. For 80x80 and 16: 100 * 100 / 256 = 39.06, so 39 colonies.
    const int n = std::max(2, roundi((w + 20.0) * (h + 20.0) / (colonySize * colonySize)));
    for (int i = 0; i < n; ++i) {
        const double a = uniform(rng, 0, kPi);
        colonies.push_back({uniform(rng, -10, w + 10), uniform(rng, -10, h + 10), dcos(a), dsin(a), rng.unit(),
                            spacing * uniform(rng, 0.85, 1.15)});
    }
    const auto seed = static_cast<std::uint32_t>(rng.next());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Nearest colony, with a wavy boundary.
            const double px = x + 0.5 + 3.0 * (valueNoise(x / 6.0, y / 6.0, seed) - 0.5);
            const double py = y + 0.5 + 3.0 * (valueNoise(x / 6.0, y / 6.0, seed + 7) - 0.5);
            size_t best = 0;
            double bd = 1e300;
            for (size_t k = 0; k < colonies.size(); ++k) {
                const double d = sqr(colonies[k].x - px) + sqr(colonies[k].y - py);
                if (d < bd) {
                    bd = d;
                    best = k;
                }
            }
            const Colony& c = colonies[best];
            // Slightly curved lamellae across the colony.
            const double along = (x + 0.5) * c.c + (y + 0.5) * c.s;
            const double bend = 0.8 * valueNoise(x / 14.0, y / 14.0, seed + 31 + static_cast<std::uint32_t>(best));
            // f counts lamellae across the colony. phase shifts the pattern per colony, and bend
            // adds up to 0.8 of a period of slow curvature.
            const double f = along / c.space + c.phase + bend;
            // Distance (in pixels) from the pixel centre to the nearer edge of
            // the dark lamella, signed: coverage ramps over one pixel.
            const double pos = (f - std::floor(f)) * c.space;      // 0 .. space
            // The dark lamella covers pos 0 .. darkShare * space, centred at half, and wrap folds
            // the distance across the period. Example: space 2.6, darkShare 0.6 gives half 0.78. A
            // pixel with wrap 0.3 gets cover 0.98, stored as 250.
            const double half = darkShare * c.space / 2;
            const double fromMid = std::fabs(pos - half);           // dark lamella centred at half
            const double wrap = std::min(fromMid, c.space - fromMid);
            const double cover = clamp(half - wrap + 0.5, 0.0, 1.0);
            e.dark[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = static_cast<std::uint8_t>(roundi(cover * 255));
        }
    return e;
}

Eutectic ledeburite(Rng& rng, int w, int h, double spotSize, double darkShare)
{
    Eutectic e;
    e.kind = Eutectic::Kind::Ledeburite;
    e.w = w;
    e.h = h;
    e.dark.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    // Colonies in which the spots sit in rows along one direction; the
    // spacing is chosen so that the spots cover about darkShare.
    struct Colony {
        double x, y, c, s, ox, oy;
    };
    std::vector<Colony> colonies;
    // Ledeburite uses a fixed 7 colonies, each with its own row direction and grid offset.
    for (int i = 0; i < 7; ++i) {
        const double a = uniform(rng, 0, kPi);
        colonies.push_back({uniform(rng, -10, w + 10), uniform(rng, -10, h + 10), dcos(a), dsin(a), rng.unit(), rng.unit()});
    }
    const double r = spotSize / 2;
    // One spot per square cell of side cell. For spotSize 2.4 and darkShare 0.3: r = 1.2, pi *
    // 1.44 * 1.3 / 0.3 is about 19.6, so cell is about 4.43 pixels.
    const double cell = std::sqrt(kPi * r * r * 1.3 / darkShare); // rods are ~1.3 times a round spot
    const auto seed = static_cast<std::uint32_t>(rng.next());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            size_t best = 0;
            double bd = 1e300;
            for (size_t k = 0; k < colonies.size(); ++k) {
                const double d = sqr(colonies[k].x - px) + sqr(colonies[k].y - py);
                if (d < bd) {
                    bd = d;
                    best = k;
                }
            }
            const Colony& c = colonies[best];
            // u and v are the pixel's coordinates in the colony's rotated grid, in cell units.
            const double u = (px * c.c + py * c.s) / cell + c.ox;
            const double v = (-px * c.s + py * c.c) / cell + c.oy;
            const auto cu = static_cast<std::int32_t>(std::floor(u)), cv = static_cast<std::int32_t>(std::floor(v));
            bool dark = false;
            // The 3x3 neighbouring cells are tested, because jittered and stretched spots can
            // reach across a cell border.
            for (std::int32_t j = cv - 1; j <= cv + 1 && !dark; ++j)
                for (std::int32_t i = cu - 1; i <= cu + 1 && !dark; ++i) {
                    // A per-colony seed gives each colony its own spot pattern.
                    const std::uint32_t cs = seed + 977u * static_cast<std::uint32_t>(best);
                    const double jx = i + 0.5 + 0.25 * (hashUnit(i, j, cs) - 0.5);
                    const double jy = j + 0.5 + 0.3 * (hashUnit(i, j, cs + 1) - 0.5);
                    const double rod = 1.0 + 0.6 * hashUnit(i, j, cs + 2); // stretched along the row
                    const double rr = r / cell * (0.8 + 0.4 * hashUnit(i, j, cs + 3));
                    // Elliptical test: the rod stretches the spot along u by 1.0 to 1.6, and rr is
                    // the radius in cell units, varied by 0.8 to 1.2.
                    dark = sqr((u - jx) / rod) + sqr(v - jy) <= rr * rr;
                }
            e.dark[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = dark ? 255 : 0;
        }
    return e;
}

namespace {
// Each pixel goes to the crystal whose region's centroid is nearest (the
// regions being the growth owners of the whole frame); a little noise keeps
// the boundaries from looking ruled.
std::vector<int> centroidOwners(const Growth& g)
{
    // Every pixel needs an owner of 0 or more, as grow gives whenever there is at least one
    // nucleus.
    const size_t n = g.nuclei.size();
    std::vector<double> sx(n, 0.0), sy(n, 0.0), count(n, 0.0);
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            const auto k = static_cast<size_t>(g.owner[g.at(x, y)]);
            sx[k] += x + 0.5;
            sy[k] += y + 0.5;
            count[k] += 1;
        }
    std::vector<int> out(g.owner.size());
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            // Fixed noise seeds 11 and 12 give every scene the same displacement field of up to 1
            // pixel.
            const double px = x + 0.5 + 2.0 * (valueNoise(x / 7.0, y / 7.0, 11) - 0.5);
            const double py = y + 0.5 + 2.0 * (valueNoise(x / 7.0, y / 7.0, 12) - 0.5);
            double best = 1e300;
            int who = g.owner[g.at(x, y)];
            for (size_t k = 0; k < n; ++k) {
                // Nuclei that own no pixel have no centroid and are skipped, which also avoids
                // dividing by zero.
                if (count[k] < 1)
                    continue;
                const double d = sqr(sx[k] / count[k] - px) + sqr(sy[k] / count[k] - py);
                if (d < best) {
                    best = d;
                    who = static_cast<int>(k);
                }
            }
            out[g.at(x, y)] = who;
        }
    return out;
}
} // namespace

Image Scene::render(const Step& s) const
{
    const Growth& g = growth;
    const Palette& p = palette;
    const int w = g.w, h = g.h;
    // The earliest fraction a of the area is A, and the next fraction b is B; the rest is eutectic
    // or melt. For example, a = 0.5 and b = 0.2 give 50 % A, 20 % B and 30 % left over.
    const double ta = g.timeFor(s.a);
    const double tb = g.timeFor(s.a + s.b);
    std::vector<std::uint8_t> phase(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < phase.size(); ++i)
        phase[i] = g.time[i] <= ta ? A : (g.time[i] <= tb ? B : (s.eutectic ? Eut : Melt));
    auto ph = [&](int x, int y) { return static_cast<Phase>(phase[g.at(x, y)]); };
    // Centroid regions replace growth owners only in grain steps of scenes that ask for them.
    const std::vector<int> owner = s.grains && centroidGrains ? centroidOwners(g) : g.owner;
    auto solid = [](Phase q) { return q == A || q == B; };

    // Particles cover whole pixels of their host phase.
    std::vector<std::uint8_t> particle(phase.size(), 0);
    // A negative segregation means no particles are drawn.
    if (s.segregation >= 0) {
        for (const Particle& q : particles) {
            if (s.segregation < q.birth)
                continue;
            // A particle starts at 45 % of its radius and reaches full size 0.165 after its birth.
            // For radius 2, birth 0.2 and segregation 0.3, the factor is 0.45 + 0.333 = 0.783,
            // giving size 1.57.
            const double size = q.radius * std::min(1.0, 0.45 + (s.segregation - q.birth) / 0.3);
            const double a = size * q.elongation, b = size;
            const int x0 = static_cast<int>(std::floor(q.x - a - 1)), x1 = static_cast<int>(std::ceil(q.x + a + 1));
            // The box uses the long semi-axis a in both directions, because the ellipse may be
            // rotated any way.
            const int y0 = static_cast<int>(std::floor(q.y - a - 1)), y1 = static_cast<int>(std::ceil(q.y + a + 1));
            for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
                for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x) {
                    const double dx = x + 0.5 - q.x, dy = y + 0.5 - q.y;
                    const double u = dx * q.cosA + dy * q.sinA, v = -dx * q.sinA + dy * q.cosA;
                    // Only pixels of the host phase take a particle, so particles never spill into
                    // other phases.
                    if (sqr(u / a) + sqr(v / b) <= 1.0 && ph(x, y) == particleHost)
                        particle[g.at(x, y)] = 1;
                }
        }
    }

    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = g.at(x, y);
            const Phase q = ph(x, y);
            // Melt colour unless a case below overrides it. Particles take precedence, then
            // eutectic, then solid phases.
            Argb c = p.melt;
            bool edge = false; // rims, boundaries and particles are never masked
            if (particle[i]) {
                c = particleColour;
                edge = true;
            } else if (q == Eut) {
                c = mix(p.eutLight, p.eutDark, eutectic.darkness(x, y));
                edge = true;
            } else if (solid(q)) {
                const bool isA = q == A;
                bool rim = false, halo = false, boundary = false;
                const int dxs[4] = {1, -1, 0, 0}, dys[4] = {0, 0, 1, -1};
                // Four-neighbour scan: touching melt makes a rim, touching eutectic makes a halo,
                // and an edge with another owner of the same phase makes a boundary.
                for (int k = 0; k < 4; ++k) {
                    const int nx = x + dxs[k], ny = y + dys[k];
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                        continue;
                    const Phase nq = ph(nx, ny);
                    if (nq == Melt)
                        rim = true;
                    if (nq == Eut)
                        halo = true;
                    // One-pixel grain boundaries: marked on the right / lower neighbour side only.
                    if (k == 0 || k == 2)
                        if (nq == q && owner[g.at(nx, ny)] != owner[i])
                            boundary = true;
                }
                const Nucleus& n = g.nuclei[static_cast<size_t>(owner[i])];
                // Order matters. A lamellar-eutectic halo round A comes first. Next come rims
                // while growing, then boundaries drawn in the rim colour during growth unless
                // boundariesWhileGrowing, then grain boundaries, flat grain tone, and finally
                // shaded interior.
                if (halo && isA && eutectic.kind == Eutectic::Kind::Lamellar) {
                    c = p.aHalo;
                    edge = true;
                } else if ((rim || halo) && !s.grains) {
                    c = isA ? p.aRim : p.bRim;
                    edge = true;
                } else if (boundary && !s.grains && !p.boundariesWhileGrowing) {
                    c = isA ? p.aRim : p.bRim;
                    edge = true;
                } else if (boundary) {
                    c = isA ? p.aBoundary : p.bBoundary;
                    edge = true;
                } else if (s.grains) {
                    // toneGrain amplifies the nucleus tone deviation. A tone of 1.05 with
                    // toneGrain 1.6 scales the colour by 1.08.
                    c = scale(isA ? p.aGrain : p.bGrain, 1.0 + (n.tone - 1.0) * p.toneGrain);
                } else {
                    // Face lighting brightens or darkens by up to the shade factor. With shadeA
                    // 0.14 and shade 0.7, light is 1.098.
                    const double light = 1.0 + (isA ? p.shadeA : p.shadeB) * g.shade[i];
                    const double tone = 1.0 + (n.tone - 1.0) * p.toneA;
                    c = scale(isA ? p.a : p.b, light * tone);
                }
            }
            // Only plain interior pixels of a phase whose bit is set in masked become kMasked.
            // Edges, particles and eutectic always keep their colour.
            if (!edge && (s.masked & bit(q)))
                c = kMasked;
            img.set(x, y, c);
        }
    return img;
}

} // namespace picgen::crystals
