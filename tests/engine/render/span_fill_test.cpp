/*
 * Checks the polygon filler by its direct output: for each coverage level from 1 to kLevels, a
 * list of pixel rectangles. A test calls Fill with an outline and a clip, then inspects the lists
 * or turns them into a per-pixel map with Coverage and looks pixels up with At. Some tests reuse
 * one SpanFill for several shapes, so each Fill has to replace the previous result.
 */
#include "engine/render/span_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Coverage per pixel, from the level lists; fails the test if a pixel is emitted twice.
std::map<std::pair<int, int>, float> Coverage(const SpanFill& fill) {
    std::map<std::pair<int, int>, float> cov;
    for (int l = 1; l <= SpanFill::kLevels; ++l)
        for (const SDL_Rect& r : fill.level(l))
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    // The level lists must not overlap: a pixel found in two of them would have
                    // two coverages, and the later one would overwrite the first in this map.
                    EXPECT_EQ(cov.count({x, y}), 0u) << "pixel " << x << "," << y << " twice";
                    // Level l stands for l / kLevels of a pixel, so the top level is exactly 1.
                    cov[{x, y}] = float(l) / float(SpanFill::kLevels);
                }
    return cov;
}

// A pixel missing from the map was not emitted, which counts as no coverage.
float At(const std::map<std::pair<int, int>, float>& cov, int x, int y) {
    auto it = cov.find({x, y});
    return it == cov.end() ? 0.0f : it->second;
}

// Large enough that the shapes filled with it are not cut off.
const SDL_Rect kScreen{0, 0, 200, 200};

TEST(SpanFill, WholePixelRectangleIsOneFullRunPerRowAndNothingElse) {
    SpanFill fill;
    const std::vector<Vec2> rect = {{10, 20}, {30, 20}, {30, 25}, {10, 25}};
    fill.Fill(rect, kScreen);
    // Edges on whole pixel borders leave no partly covered pixels, so the levels below the top
    // stay empty.
    for (int l = 1; l < SpanFill::kLevels; ++l)
        EXPECT_TRUE(fill.level(l).empty()) << "level " << l;
    const auto& full = fill.level(SpanFill::kLevels);
    // From y = 20 to 25 there are five rows, each running from x = 10 to 30.
    ASSERT_EQ(full.size(), 5u);
    for (const SDL_Rect& r : full) {
        EXPECT_EQ(r.x, 10);
        EXPECT_EQ(r.w, 20);
        EXPECT_EQ(r.h, 1);
    }
}

TEST(SpanFill, EdgesThroughPixelMiddlesAreHalfCovered) {
    SpanFill fill;
    // Left and right edges halfway through columns 10 and 19; top and bottom on pixel rows.
    const std::vector<Vec2> rect = {{10.5f, 4}, {19.5f, 4}, {19.5f, 8}, {10.5f, 8}};
    fill.Fill(rect, kScreen);
    const auto cov = Coverage(fill);
    // The shape takes the right half of column 10 and the left half of column 19. The tolerance of
    // 0.07 leaves room for coverage being held in whole levels.
    for (int y = 4; y < 8; ++y) {
        EXPECT_NEAR(At(cov, 10, y), 0.5f, 0.07f);
        EXPECT_NEAR(At(cov, 19, y), 0.5f, 0.07f);
        EXPECT_FLOAT_EQ(At(cov, 15, y), 1.0f);
        EXPECT_FLOAT_EQ(At(cov, 9, y), 0.0f);
        EXPECT_FLOAT_EQ(At(cov, 20, y), 0.0f);
    }
    EXPECT_FLOAT_EQ(At(cov, 15, 3), 0.0f);
    EXPECT_FLOAT_EQ(At(cov, 15, 8), 0.0f);
}

TEST(SpanFill, TotalCoverageMatchesTheAreaOfVariedShapes) {
    std::vector<Vec2> circle;
    for (int i = 0; i < 48; ++i) {
        const float t = 2.0f * kPi * float(i) / 48.0f;
        circle.push_back({100.0f + 31.3f * std::cos(t), 90.0f + 31.3f * std::sin(t)});
    }
    const std::vector<std::vector<Vec2>> shapes = {
        {{5.2f, 5.7f}, {60.9f, 12.1f}, {20.4f, 70.3f}},                    // triangle
        {{50, 50}, {150, 50}, {150, 60}, {60, 60}, {60, 150}, {50, 150}},  // L
        {{150, 60}, {60, 60}, {60, 150}, {50, 150}, {50, 50}, {150, 50}},  // L, other winding
        circle,
        {{0.3f, 100}, {100, 100.6f}, {100, 101.1f}, {0.3f, 100.5f}},  // thin sliver
    };
    SpanFill fill;
    for (const auto& shape : shapes) {
        // Sums the cross products of neighbouring corners, wrapping from the last to the first,
        // which gives twice the signed area. The sign follows the winding, so fabs is applied
        // before halving.
        float area2 = 0.0f;
        for (size_t i = 0; i < shape.size(); ++i)
            area2 += Cross(shape[i], shape[(i + 1) % shape.size()]);
        fill.Fill(shape, kScreen);
        float sum = 0.0f;
        for (const auto& [pixel, c] : Coverage(fill))
            sum += c;
        const float area = std::fabs(area2) * 0.5f;
        // The fixed 2 pixels matter for small shapes: the sliver covers about 99.7 * 0.5 = 50
        // pixels, where 3 percent alone would allow only 1.5.
        EXPECT_NEAR(sum, area, 0.03f * area + 2.0f) << "shape with " << shape.size() << " corners";
    }
}

TEST(SpanFill, ConcaveNotchStaysEmpty) {
    SpanFill fill;
    // A U with its notch at x = 10 to 20, from y = 10 down. Row 20 therefore needs two separate
    // runs, while row 5 is unbroken.
    const std::vector<Vec2> u = {{0, 0},   {30, 0},  {30, 30}, {20, 30},
                                 {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    fill.Fill(u, kScreen);
    const auto cov = Coverage(fill);
    EXPECT_FLOAT_EQ(At(cov, 15, 20), 0.0f);  // in the notch
    EXPECT_FLOAT_EQ(At(cov, 5, 20), 1.0f);   // left arm
    EXPECT_FLOAT_EQ(At(cov, 25, 20), 1.0f);  // right arm
    EXPECT_FLOAT_EQ(At(cov, 15, 5), 1.0f);   // base
}

TEST(SpanFill, NothingLandsOutsideTheClip) {
    SpanFill fill;
    const std::vector<Vec2> big = {{-50, -50}, {500, -40}, {480, 400}, {-30, 420}};
    const SDL_Rect clip{20, 30, 40, 10};
    fill.Fill(big, clip);
    const auto cov = Coverage(fill);
    // The quad encloses the whole clip, so exactly 40 * 10 = 400 pixels must come out. With the
    // bounds checks below, this also proves that none is missing.
    EXPECT_EQ(cov.size(), size_t(clip.w * clip.h));
    for (const auto& [pixel, c] : cov) {
        EXPECT_GE(pixel.first, clip.x);
        EXPECT_LT(pixel.first, clip.x + clip.w);
        EXPECT_GE(pixel.second, clip.y);
        EXPECT_LT(pixel.second, clip.y + clip.h);
    }
}

TEST(SpanFill, DegenerateInputDrawsNothing) {
    SpanFill fill;
    const std::vector<std::vector<Vec2>> cases = {
        {},
        {{1, 1}, {5, 5}},
        {{0, 3}, {9, 3}, {4, 3}},  // no height
        {{0, 0}, {NAN, 4}, {4, 4}},
    };
    // Partial levels are checked along with the full one, since a stray sliver would show up
    // there.
    for (const auto& c : cases) {
        fill.Fill(c, kScreen);
        for (int l = 1; l <= SpanFill::kLevels; ++l)
            EXPECT_TRUE(fill.level(l).empty());
    }
}

}  // namespace
}  // namespace engine
