/*
 * Checks how a polyline is cut into dashes and what it asks to draw. Spans are read directly as
 * ranges of distance along the line, while drawing goes through a Painter into a recording backend
 * whose calls are then inspected.
 */
#include "engine/anim/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/render/painter.h"
#include "tests/engine/anim/recording_backend.h"

namespace engine {
namespace {

LineRenderer Straight(float length) {
    LineRenderer line;
    line.points = {{0, 0}, {length, 0}};
    return line;
}

TEST(LineRenderer, DashesFollowTheOffsetInTileAndStretchModes) {
    struct Case {
        const char* name;
        LineTextureMode mode;
        float dash, gap, offset;
        std::vector<Vec2> spans;
    };
    // A positive offset slides the pattern towards the line's start, a negative one away from it.
    // Stretch measures in fractions of the whole length: on 10 units, 0.25 is a 2.5 dash and the
    // 0.1 offset is 1, so the first dash covers -1 to 1.5 and is clipped to 0 to 1.5. A zero gap
    // means a solid line even with a zero dash.
    const Case cases[] = {
        {"solid", LineTextureMode::Tile, 0, 0, 0.3f, {{0, 10}}},
        {"tile", LineTextureMode::Tile, 1, 1, 0, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}}},
        {"tile shifted",
         LineTextureMode::Tile,
         1,
         1,
         0.5f,
         {{0, 0.5f}, {1.5f, 2.5f}, {3.5f, 4.5f}, {5.5f, 6.5f}, {7.5f, 8.5f}, {9.5f, 10}}},
        {"a whole period",
         LineTextureMode::Tile,
         1,
         1,
         2,
         {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}}},
        {"negative offset", LineTextureMode::Tile, 3, 2, -1, {{1, 4}, {6, 9}}},
        {"stretch", LineTextureMode::Stretch, 0.25f, 0.25f, 0.1f, {{0, 1.5f}, {4, 6.5f}, {9, 10}}},
        {"all gap", LineTextureMode::Tile, 0, 1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LineRenderer line = Straight(10);
        line.textureMode = c.mode;
        line.dashLength = c.dash;
        line.gapLength = c.gap;
        line.textureOffset = c.offset;
        auto spans = line.VisibleSpans();
        // Must stop here on a mismatch, since the loop below indexes both lists with one counter.
        ASSERT_EQ(spans.size(), c.spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_NEAR(spans[i].x, c.spans[i].x, 1e-4f) << i;
            EXPECT_NEAR(spans[i].y, c.spans[i].y, 1e-4f) << i;
        }
    }
}

TEST(LineRenderer, DrawsPiecesAlongCornersWithWidthAndColourGradient) {
    Camera cam;
    testing::RecordingBackend backend;
    Painter painter(backend, cam);
    LineRenderer line;
    line.points = {{0, 0}, {2, 0}, {2, 2}};
    line.startWidth = 0.4f;
    line.endWidth = 0.0f;
    line.startColor = {0, 0, 0, 255};
    line.endColor = {200, 0, 0, 255};
    line.Draw(painter);
    ASSERT_EQ(backend.Count(testing::DrawCall::Line), 2u);
    // First piece covers 0..2 of 4: its middle is a quarter along the line.
    EXPECT_NEAR(backend.calls[0].size / cam.pixelsPerUnit(), 0.3f, 1e-3f);
    // Each piece takes the colour at its middle: red reaches 200 over a length of 4, so middles at
    // 1 and 3 give 50 and 150.
    EXPECT_EQ(backend.calls[0].color.r, 50);
    EXPECT_EQ(backend.calls[1].color.r, 150);
    // The backend records screen pixels, so the point is mapped back to world units before
    // comparing.
    Vec2 corner = cam.ScreenToWorld(backend.calls[1].points[0]);
    EXPECT_NEAR(corner.x, 2.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 0.0f, 1e-3f);

    // A dash that spans the corner is split there.
    backend.calls.clear();
    line.textureMode = LineTextureMode::Tile;
    line.dashLength = 1.0f;
    line.gapLength = 1.0f;
    line.textureOffset = 0.5f;  // dashes at 1.5..2.5 and 3.5..4
    line.Draw(painter);
    EXPECT_EQ(backend.Count(testing::DrawCall::Line), 4u);  // 0..0.5, 1.5..2, 2..2.5, 3.5..4

    backend.calls.clear();
    LineRenderer dot;
    // A single point, or two equal ones, has no length, so no call may reach the backend.
    dot.points = {{1, 1}};
    dot.Draw(painter);
    dot.points = {{1, 1}, {1, 1}};
    dot.Draw(painter);
    EXPECT_TRUE(backend.calls.empty());
}

}  // namespace
}  // namespace engine
