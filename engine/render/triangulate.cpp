#include "engine/render/triangulate.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

// Areas below this (in square pixels) are treated as nothing to draw.
constexpr float kMinArea2 = 1e-4f;

bool InsideOrOnTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // The triangle is counter-clockwise here, so inside means left of (or on) every edge.
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f &&
           Cross(a - c, p - c) >= 0.0f;
}

}  // namespace

float SignedArea2(std::span<const Vec2> points) {
    float sum = 0.0f;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = points[i], q = points[(i + 1) % n];
        sum += Cross(p, q);
    }
    return sum;
}

bool IsConvex(std::span<const Vec2> points) {
    const size_t n = points.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % n], c = points[(i + 2) % n];
        const float turn = Cross(b - a, c - b);
        if (std::fabs(turn) < 1e-6f) continue;
        const int s = turn > 0 ? 1 : -1;
        if (sign == 0)
            sign = s;
        else if (s != sign)
            return false;
    }
    return sign != 0;
}

bool TriangulatePolygon(std::span<const Vec2> points, std::vector<int>& outIndices,
                        std::vector<int>& work) {
    const int n = int(points.size());
    if (n < 3) return false;
    const float area2 = SignedArea2(points);
    if (!std::isfinite(area2) || std::fabs(area2) < kMinArea2) return false;

    // Work on a counter-clockwise index ring, dropping repeated points.
    work.clear();
    for (int k = 0; k < n; ++k) {
        const int i = area2 > 0 ? k : n - 1 - k;
        if (!work.empty() && (points[work.back()] - points[i]).LengthSquared() < 1e-12f) continue;
        work.push_back(i);
    }
    while (work.size() > 1 && (points[work.back()] - points[work.front()]).LengthSquared() < 1e-12f)
        work.pop_back();

    auto corner = [&](size_t k) {
        const size_t m = work.size();
        return std::array<Vec2, 3>{points[work[(k + m - 1) % m]], points[work[k]],
                                   points[work[(k + 1) % m]]};
    };

    size_t misses = 0;
    size_t k = 0;
    while (work.size() > 3) {
        const size_t m = work.size();
        k %= m;
        auto [a, b, c] = corner(k);
        const float turn = Cross(b - a, c - b);
        bool ear = false;
        if (std::fabs(turn) <= 1e-9f * (1.0f + (c - a).LengthSquared())) {
            // A collinear corner adds no area; drop it without a triangle.
            work.erase(work.begin() + long(k));
            misses = 0;
            continue;
        }
        if (turn > 0) {
            ear = true;
            for (size_t j = 0; j < m && ear; ++j) {
                if (j == k || j == (k + m - 1) % m || j == (k + 1) % m) continue;
                const Vec2 p = points[work[j]];
                // Points that coincide with a corner (touching rings) do not block the ear.
                if (p == a || p == b || p == c) continue;
                if (InsideOrOnTriangle(p, a, b, c)) ear = false;
            }
        }
        // A polygon that is not quite simple may run out of ears: clip any convex corner.
        if (ear || (misses > m && turn > 0)) {
            outIndices.push_back(work[(k + m - 1) % m]);
            outIndices.push_back(work[k]);
            outIndices.push_back(work[(k + 1) % m]);
            work.erase(work.begin() + long(k));
            misses = 0;
            continue;
        }
        if (++misses > 2 * m) break;  // nothing left that can be clipped soundly
        ++k;
    }
    if (work.size() == 3) {
        auto [a, b, c] = corner(1);
        if (std::fabs(Cross(b - a, c - b)) > 0.0f) {
            outIndices.push_back(work[0]);
            outIndices.push_back(work[1]);
            outIndices.push_back(work[2]);
        }
    }
    return true;
}

}  // namespace engine
