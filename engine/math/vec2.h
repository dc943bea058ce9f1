// 2D vectors and the angle helpers the whole engine shares. Angles are in degrees, 0 pointing
// right, counter-clockwise positive.
#pragma once

#include <cmath>

namespace engine {

// Small value-type vector maths in plain floats. Angles are degrees at every function's boundary;
// Rotate and AngleOf convert to and from radians around the standard trigonometric calls, and
// FromAngle builds on Rotate.
inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison of both floats, with no tolerance.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float LengthSquared() const { return x * x + y * y; }
    // A vector of length 1e-6 or less gives the zero vector instead of a division by almost
    // nothing, so callers cannot count on a unit result.
    Vec2 Normalized() const {
        float len = Length();
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return {v.x * s, v.y * s};
}
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1, swapped they give -1.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
// t is not clamped, so 1.5 goes half the distance past b.
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

// Rotates v counter-clockwise by the given angle in degrees.
inline Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Unit vector at the given angle in degrees.
inline Vec2 FromAngle(float degrees) {
    return Rotate({1.0f, 0.0f}, degrees);
}

// atan2 for floats, worked out in double so that it rounds as the exact value would (the C
// library's float version is slower and off by an ulp now and then). The quotient of the
// smaller and the larger component is brought into [-tan(pi/8), tan(pi/8)] with one division,
// where a minimax polynomial in z^2 (fitted for this range) is good to about 1e-12.
inline float Atan2(float y, float x) {
    const double ax = std::fabs(double(x)), ay = std::fabs(double(y));
    const double hi = ax > ay ? ax : ay, lo = ax > ay ? ay : ax;
    // Zeros, infinities and NaN: the library knows their conventions.
    if (!(hi > 0.0) || !(hi < HUGE_VAL)) return std::atan2(y, x);
    constexpr double kTanEighthPi = 0.41421356237309504880;
    constexpr double kQuarterPi = 0.78539816339744830962;
    constexpr double kHalfPi = 1.57079632679489661923;
    constexpr double kFullPi = 3.14159265358979323846;
    // Above tan(pi/8), atan(q) = pi/4 + atan((q - 1) / (q + 1)) with q = lo / hi.
    const bool upper = lo > kTanEighthPi * hi;
    const double z = (upper ? lo - hi : lo) / (upper ? lo + hi : hi);
    // Estrin's order: the terms in pairs, so the multiplications need not wait on each other.
    const double u = z * z, u2 = u * u, u4 = u2 * u2;
    const double p01 = -0.33333333295729310774 + 0.19999994326773301683 * u;
    const double p23 = -0.14285423642444055705 + 0.11104004306779935432 * u;
    const double p45 = -0.089968446613517365992 + 0.069912400120390366053 * u;
    const double p = (p01 + u2 * p23) + u4 * (p45 + u2 * -0.037924745880860521488);
    double a = (upper ? kQuarterPi : 0.0) + (z + z * u * p);
    a = ay > ax ? kHalfPi - a : a;
    a = x < 0.0f ? kFullPi - a : a;
    return float(std::copysign(a, double(y)));
}

// Angle of v in degrees, in (-180, 180].
inline float AngleOf(Vec2 v) {
    return Atan2(v.y, v.x) * kRad2Deg;
}

// Needs lo <= hi. A NaN fails both comparisons and comes back unchanged.
constexpr float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
constexpr float LerpF(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace engine
