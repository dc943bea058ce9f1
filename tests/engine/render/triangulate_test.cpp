/*
 * Checks polygon triangulation, convexity and signed area on small hand-made shapes. Accepted
 * polygons are turned into an index list whose triangles are measured again and compared with the
 * polygon's own area, so a missing or doubled triangle shifts the sum. Degenerate shapes must be
 * refused with the list left empty. Within a test the same scratch vector goes from one polygon to
 * the next, so a call also has to cope with what the last one left there.
 */
#include "engine/render/triangulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// The cross product gives twice a triangle's area, the same doubled unit SignedArea2 uses, and the
// absolute value makes the winding irrelevant.
float TrianglesArea2(const std::vector<Vec2>& pts, const std::vector<int>& idx) {
    float sum = 0;
    for (size_t k = 0; k + 2 < idx.size(); k += 3)
        sum += std::fabs(Cross(pts[idx[k + 1]] - pts[idx[k]], pts[idx[k + 2]] - pts[idx[k]]));
    return sum;
}

TEST(Triangulate, CoversSimplePolygonsExactly) {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        // Alternating radii 10 and 4 make the inner five corners reflex.
        const float r = i % 2 ? 4.0f : 10.0f;
        star.push_back(FromAngle(36.0f * i) * r);
    }
    const std::vector<std::vector<Vec2>> cases = {
        {{0, 0}, {4, 0}, {0, 3}},
        {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
        {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}},                  // L
        {{0, 4}, {1, 4}, {1, 1}, {4, 1}, {4, 0}, {0, 0}},                  // L, other winding
        {{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}},  // U
        {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}},                          // collinear corner
        star,
    };
    std::vector<int> work;
    for (const auto& poly : cases) {
        std::vector<int> idx;
        ASSERT_TRUE(TriangulatePolygon(poly, idx, work));
        ASSERT_EQ(idx.size() % 3, 0u);
        // TrianglesArea2 indexes the points unchecked, so the range has to hold before it runs.
        for (int i : idx) {
            ASSERT_GE(i, 0);
            ASSERT_LT(i, int(poly.size()));
        }
        // Non-overlapping triangles inside the polygon sum to its area.
        EXPECT_NEAR(TrianglesArea2(poly, idx), std::fabs(SignedArea2(poly)), 1e-3f);
    }
}

TEST(Triangulate, RejectsDegenerateInput) {
    const std::vector<std::vector<Vec2>> cases = {
        {}, {{1, 1}}, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}, {2, 2}}, {{3, 3}, {3, 3}, {3, 3}}};
    std::vector<int> work;
    for (const auto& poly : cases) {
        std::vector<int> idx;
        EXPECT_FALSE(TriangulatePolygon(poly, idx, work));
        EXPECT_TRUE(idx.empty());
    }
}

TEST(Triangulate, ConvexityAndWinding) {
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    EXPECT_TRUE(IsConvex(square));
    EXPECT_FALSE(IsConvex(ell));
    EXPECT_GT(SignedArea2(square), 0);
    std::vector<Vec2> reversed(square.rbegin(), square.rend());
    EXPECT_TRUE(IsConvex(reversed));
    EXPECT_LT(SignedArea2(reversed), 0);
    EXPECT_FLOAT_EQ(SignedArea2(square), 2.0f);
}

}  // namespace
}  // namespace engine
