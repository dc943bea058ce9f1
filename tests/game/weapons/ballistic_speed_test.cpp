// The launch speed for a shot at a point: the ideal flight at that speed passes through the
// target, above, level with or below the launch point, and no speed is offered where none
// exists.
#include "game/weapons/ballistic_speed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace parabola {
namespace {

// The height of the ideal flight at the target's x for a launch at speed v (time of flight
// from the horizontal distance, then the fall).
float HeightAt(engine::Vec2 from, engine::Vec2 to, float angleDeg, float v, float g) {
    const float a = angleDeg * std::numbers::pi_v<float> / 180.0f;
    const float dx = std::fabs(to.x - from.x);
    const float t = dx / (v * std::cos(a));
    return from.y + v * std::sin(a) * t - 0.5f * g * t * t;
}

TEST(BallisticSpeed, TheIdealFlightPassesThroughTheTarget) {
    const float g = 9.81f;
    const struct {
        engine::Vec2 from, to;
        float angle;
    } cases[] = {{{0, 0}, {12, 0}, 45},  {{0, 0}, {-12, 0}, 30}, {{0, 0}, {8, 3}, 50},
                 {{5, 2}, {-9, -4}, 10}, {{0, 0}, {20, -6}, 64}, {{0, 0}, {6, 5}, 60}};
    for (const auto& c : cases) {
        const auto v = SpeedToReach(c.from, c.to, c.angle, g);
        ASSERT_TRUE(v.has_value()) << c.angle;
        EXPECT_NEAR(HeightAt(c.from, c.to, c.angle, *v, g), c.to.y, 1e-3f) << c.angle;
    }
}

TEST(BallisticSpeed, AStrongerPullNeedsLessSpeedForTheSameShot) {
    // The same shot under a weaker gravity is slower, and a nearer target is slower still.
    const auto earth = SpeedToReach({0, 0}, {10, 0}, 45, 9.81f);
    const auto light = SpeedToReach({0, 0}, {10, 0}, 45, 4.0f);
    const auto near = SpeedToReach({0, 0}, {5, 0}, 45, 9.81f);
    ASSERT_TRUE(earth && light && near);
    EXPECT_LT(*light, *earth);
    EXPECT_LT(*near, *earth);
}

TEST(BallisticSpeed, NoFiniteSpeedReachesATargetOnOrAboveTheLaunchLine) {
    EXPECT_FALSE(SpeedToReach({0, 0}, {4, 8}, 30, 9.81f)) << "above the line";
    EXPECT_FALSE(SpeedToReach({0, 0}, {4, 4}, 45, 9.81f)) << "on the line";
    EXPECT_FALSE(SpeedToReach({0, 0}, {0, -3}, 45, 9.81f)) << "straight below";
    EXPECT_FALSE(SpeedToReach({0, 0}, {4, 0}, 90, 9.81f)) << "straight up";
    EXPECT_FALSE(SpeedToReach({0, 0}, {4, 0}, 45, 0.0f)) << "no gravity";
}

}  // namespace
}  // namespace parabola
