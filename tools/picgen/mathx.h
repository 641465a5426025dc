// SPDX-License-Identifier: GPL-3.0-or-later
// Deterministic maths for the picture generator.
//
// libm's sin/cos/exp/atan2/pow may differ in the last bit between library
// versions and CPUs, and one flipped bit can move a grain boundary by a pixel.
// The functions here use only + - * / sqrt, floor and fixed polynomials, so
// they give the same result everywhere (the generator is compiled with
// -ffp-contract=off so that no fused multiply-add changes the rounding).
// Accuracy is about 1e-9 relative, far more than pictures need.
#pragma once

#include "image.h"

#include <cmath>
#include <cstdint>

namespace picgen {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 6.28318530717958647692;

inline double clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }
// 0 below e0, 1 above e1, a smooth S-curve between (e0 > e1 reverses it).
inline double smoothstep(double e0, double e1, double x)
{
    const double t = clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
inline double sqr(double v) { return v * v; }
inline int roundi(double v) { return static_cast<int>(std::floor(v + 0.5)); }

namespace detail {
// sin and cos on [-pi/4, pi/4] (Taylor series to x^13 / x^14).
inline double sinPoly(double x)
{
    const double x2 = x * x;
    return x * (1.0 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 * (1.0 / 362880 + x2 * (-1.0 / 39916800 + x2 * (1.0 / 6227020800.0)))))));
}
inline double cosPoly(double x)
{
    const double x2 = x * x;
    return 1.0 + x2 * (-0.5 + x2 * (1.0 / 24 + x2 * (-1.0 / 720 + x2 * (1.0 / 40320 + x2 * (-1.0 / 3628800 + x2 * (1.0 / 479001600 + x2 * (-1.0 / 87178291200.0)))))));
}
} // namespace detail

// sin(x) for any finite x.
inline double dsin(double x)
{
    // Quadrant q = nearest multiple of pi/2; r in [-pi/4, pi/4].
    const double q = std::floor(x / (kPi / 2) + 0.5);
    const double r = (x - q * 1.57079632679489655800) - q * 6.12323399573676603587e-17;
    const std::int64_t k = static_cast<std::int64_t>(q) & 3;
    switch (k) {
    case 0: return detail::sinPoly(r);
    case 1: return detail::cosPoly(r);
    case 2: return -detail::sinPoly(r);
    default: return -detail::cosPoly(r);
    }
}
inline double dcos(double x) { return dsin(x + kPi / 2); }

// e^x; underflows to 0 below -700, saturates above 700.
inline double dexp(double x)
{
    if (x < -700.0)
        return 0.0;
    if (x > 700.0)
        x = 700.0;
    // e^x = 2^n * e^r with r = x - n ln2 in [-ln2/2, ln2/2].
    const double ln2 = 0.693147180559945309417;
    const double n = std::floor(x / ln2 + 0.5);
    const double r = x - n * ln2;
    double term = 1.0, sum = 1.0;
    for (int i = 1; i <= 14; ++i) {
        term *= r / i;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(n)); // exact scaling by a power of two
}

// Natural logarithm for x > 0 (0 or less gives -700).
inline double dlog(double x)
{
    if (!(x > 0.0))
        return -700.0;
    int e = 0;
    const double m = std::frexp(x, &e); // exact: x = m * 2^e, m in [0.5, 1)
    // ln m = 2 atanh(s), s = (m - 1) / (m + 1), |s| <= 1/3.
    const double s = (m - 1.0) / (m + 1.0);
    const double s2 = s * s;
    double term = s, sum = 0.0;
    for (int i = 1; i <= 41; i += 2) {
        sum += term / i;
        term *= s2;
    }
    return 2.0 * sum + e * 0.693147180559945309417;
}

// x^y for x > 0.
inline double dpow(double x, double y) { return dexp(y * dlog(x)); }

// atan(x) for any x.
inline double datan(double x)
{
    const bool neg = x < 0;
    if (neg)
        x = -x;
    const bool inv = x > 1.0;
    if (inv)
        x = 1.0 / x;
    // Halve the argument twice: atan x = 2 atan(x / (1 + sqrt(1 + x^2))).
    double y = x / (1.0 + std::sqrt(1.0 + x * x));
    y = y / (1.0 + std::sqrt(1.0 + y * y)); // now |y| <= tan(pi/16) ~ 0.199
    const double y2 = y * y;
    double term = y, sum = 0.0;
    for (int i = 1; i <= 25; i += 2) {
        sum += (((i >> 1) & 1) ? -term : term) / i;
        term *= y2;
    }
    double a = 4.0 * sum;
    if (inv)
        a = kPi / 2 - a;
    return neg ? -a : a;
}

// Angle of (x, y) in (-pi, pi], like atan2(y, x); 0 for the origin.
inline double datan2(double y, double x)
{
    if (x == 0.0 && y == 0.0)
        return 0.0;
    if (x > 0.0)
        return datan(y / x);
    if (x < 0.0)
        return y >= 0.0 ? datan(y / x) + kPi : datan(y / x) - kPi;
    return y > 0.0 ? kPi / 2 : -kPi / 2;
}

// ---------------------------------------------------------------------------
// Hash noise: a value per integer lattice point, and smooth value noise / fBm
// built from it. Pure integer hashing, so identical everywhere.

inline std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^ static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
// Lattice value in [0, 1).
inline double hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed)
{
    return static_cast<double>(hash3(x, y, seed) >> 8) * (1.0 / 16777216.0);
}

// Smooth value noise in [0, 1), features about one unit wide.
inline double valueNoise(double x, double y, std::uint32_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    double tx = x - fx, ty = y - fy;
    tx = tx * tx * (3.0 - 2.0 * tx);
    ty = ty * ty * (3.0 - 2.0 * ty);
    const double a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
    const double c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
    return lerp(lerp(a, b, tx), lerp(c, d, tx), ty);
}

// Fractal sum of value noise (octaves halving in size), normalised to [0, 1).
inline double fbm(double x, double y, std::uint32_t seed, int octaves = 4, double gain = 0.5)
{
    double sum = 0.0, amp = 1.0, norm = 0.0, f = 1.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x * f, y * f, seed + 101u * static_cast<std::uint32_t>(i));
        norm += amp;
        amp *= gain;
        f *= 2.0;
    }
    return sum / norm;
}

// ---------------------------------------------------------------------------
// Colours (0xAARRGGBB).

inline int red(Argb c) { return static_cast<int>((c >> 16) & 0xFF); }
inline int green(Argb c) { return static_cast<int>((c >> 8) & 0xFF); }
inline int blue(Argb c) { return static_cast<int>(c & 0xFF); }
inline bool masked(Argb c) { return (c >> 24) == 0; }

// Opaque colour from components (clamped, rounded).
inline Argb rgbd(double r, double g, double b)
{
    return rgb(clampi(roundi(r), 0, 255), clampi(roundi(g), 0, 255), clampi(roundi(b), 0, 255));
}
// a at t = 0, b at t = 1.
inline Argb mix(Argb a, Argb b, double t)
{
    t = clamp(t, 0.0, 1.0);
    return rgbd(lerp(red(a), red(b), t), lerp(green(a), green(b), t), lerp(blue(a), blue(b), t));
}
// Brightness scaled by f (f > 1 lightens, clamped).
inline Argb scale(Argb c, double f) { return rgbd(red(c) * f, green(c) * f, blue(c) * f); }
// Grey level 0..255 as colour.
inline Argb grey(int v) { return rgb(clampi(v, 0, 255), clampi(v, 0, 255), clampi(v, 0, 255)); }
// Luminance 0..255 (Rec. 601 weights).
inline double luma(Argb c) { return 0.299 * red(c) + 0.587 * green(c) + 0.114 * blue(c); }
// A grey value tinted: 0 -> black, 128 -> the tint, 255 -> white.
inline Argb tint(double v, Argb t)
{
    v = clamp(v, 0.0, 255.0);
    if (v <= 128.0)
        return mix(rgb(0, 0, 0), t, v / 128.0);
    return mix(t, rgb(255, 255, 255), (v - 128.0) / 127.0);
}

} // namespace picgen
