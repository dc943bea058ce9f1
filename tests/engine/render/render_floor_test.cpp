/*
 * Draws the same rendering load twice into one offscreen backend and checks that the frames match
 * pixel for pixel, whether or not its texts are cached.
 */
#include "engine/render/render_floor.h"

#include <gtest/gtest.h>

#include "engine/render/sdl_render_backend.h"

namespace engine {
namespace {

TEST(RenderFloor, DrawsTheSameLoadEveryTime) {
    auto b = SdlRenderBackend::CreateOffscreen(320, 180);
    ASSERT_NE(b, nullptr);
    const Color clear{0, 0, 0, 255};
    b->BeginFrame(clear);
    DrawRenderFloorLoad(b->sdlRenderer());
    const auto first = b->ReadPixels();
    b->BeginFrame(clear);
    DrawRenderFloorLoad(b->sdlRenderer());  // texts now come from the cache
    const auto second = b->ReadPixels();
    EXPECT_TRUE(first == second);
    size_t drawn = 0;
    for (Color c : first)
        drawn += c != clear;
    // Two blank frames would match as well, so more than half the pixels must have changed.
    EXPECT_GT(drawn, first.size() / 2);
    DrawRenderFloorLoad(nullptr);  // harmless
}

}  // namespace
}  // namespace engine
