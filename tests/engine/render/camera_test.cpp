/*
 * Checks that the camera's screen-to-world mapping and its inverse agree for landscape, square and
 * portrait viewports, and that position and size place the view.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Camera, ScreenWorldRoundTripsAndAxes) {
    struct Case {
        Vec2 pos;
        float size;
        int w, h;
    };
    const Case cases[] = {
        {{0, 0}, 5, 1280, 720}, {{3.5f, -2}, 7.5f, 720, 1280}, {{-10, 4}, 1, 100, 100}};
    for (const auto& c : cases) {
        Camera cam;
        cam.position = c.pos;
        cam.size = c.size;
        cam.viewportWidth = c.w;
        cam.viewportHeight = c.h;
        // Two opposite corners and an arbitrary point. In the 100 by 100 case (17, 411) lies below
        // the viewport, so the mapping must hold off screen too.
        for (Vec2 s : {Vec2{0, 0}, Vec2{float(c.w), float(c.h)}, Vec2{17, 411}}) {
            Vec2 back = cam.WorldToScreen(cam.ScreenToWorld(s));
            EXPECT_NEAR(back.x, s.x, 1e-3f);
            EXPECT_NEAR(back.y, s.y, 1e-3f);
        }
        // The centre of the screen is the camera position; the top edge is size above it.
        Vec2 centre = cam.ScreenToWorld({c.w * 0.5f, c.h * 0.5f});
        EXPECT_NEAR(centre.x, c.pos.x, 1e-4f);
        EXPECT_NEAR(cam.ScreenToWorld({0, 0}).y, c.pos.y + c.size, 1e-4f);
        // For the square view at x = -10 with size 1 the left edge is at -11.
        EXPECT_NEAR(cam.ScreenToWorld({0, 0}).x, c.pos.x - c.size * cam.aspect(), 1e-4f);
    }
}

}  // namespace
}  // namespace engine
