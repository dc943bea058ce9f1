// The autopilot's look along its flight: whether a platform is in the way, checked against
// real flights in the physics world, and how a blocked shot is lifted over the obstacle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/physics_world.h"
#include "game/ai/autopilot.h"
#include "game/ai/shot_rules.h"
#include "game/duel/match_records.h"
#include "game/foundation/string_helper.h"
#include "tests/game/duel/platform_world.h"

namespace parabola {
namespace {

constexpr float kG = 9.81f;
constexpr float kRadius = 0.35f;

struct TouchListener : engine::PhysicsListener {
    bool touchedPlatform = false;
    void OnContactEnter(const engine::ContactInfo& c) override {
        if (c.other && c.other->CompareTag(StringHelper::TAG_FLATFROM)) touchedPlatform = true;
    }
};

class AutopilotPathTest : public ::testing::Test {
  protected:
    AutopilotPathTest() {
        Platform({-30.0f, -5.0f}, {30.0f, 0.0f});  // ground
        Platform({3.0f, 0.0f}, {4.0f, 4.0f});      // a wall between the duelists
    }

    void Platform(engine::Vec2 min, engine::Vec2 max) { testing::AddPlatform(world, min, max); }

    // Flies a ball from `from` until it is level with the aim or has fallen far; whether it
    // touched a platform on the way.
    bool RealFlightTouches(engine::Vec2 from, engine::Vec2 velocity, float aimX) {
        engine::BodyDef bd;
        bd.type = engine::BodyType::Dynamic;
        bd.position = from;
        bd.bullet = true;
        engine::Body* ball = world.CreateBody(bd);
        engine::ColliderDef cd;
        cd.shape = engine::ShapeType::Circle;
        cd.radius = kRadius;
        ball->CreateCollider(cd);
        TouchListener listener;
        ball->SetListener(&listener);
        ball->SetVelocity(velocity);
        for (int i = 0; i < 720 && !listener.touchedPlatform && ball->Position().x < aimX; ++i)
            world.FixedStep();
        const bool touched = listener.touchedPlatform;
        world.DestroyBody(ball);
        world.FixedStep();
        return touched;
    }

    engine::PhysicsWorld world;
};

TEST_F(AutopilotPathTest, ThePredictionAgreesWithRealFlightsOverAndIntoAWall) {
    const engine::Vec2 from{0.0f, 1.6f}, aim{9.0f, 1.4f};
    int clear = 0, blocked = 0;
    for (int a = 10; a <= 80; a += 5) {
        const auto speed = SpeedToReach(from, aim, float(a), kG);
        ASSERT_TRUE(speed.has_value());
        const float r = float(a) * 0.017453292f;
        const engine::Vec2 v{std::cos(r) * *speed, std::sin(r) * *speed};
        const bool predicted = FlightClearOfPlatforms(world, from, v, aim, kG, kRadius + 0.1f);
        const bool touched = RealFlightTouches(from, v, aim.x);
        // A path called clear must fly clear; the margin may refuse a close shave.
        EXPECT_FALSE(predicted && touched) << a << " degrees";
        (predicted ? clear : blocked) += 1;
    }
    EXPECT_GT(clear, 0);    // the high lobs clear the wall
    EXPECT_GT(blocked, 0);  // the flat shots meet it
}

TEST(AutopilotShotPathTest, ABlockedShotMeantToHitTakesTheNearestClearElevation) {
    const ConfigAI config;
    InMemoryMatchRecords records;
    records.SetInt(match_keys::kNumberWin, 40);
    engine::Random random(3);
    const engine::Vec2 from{-6.0f, 1.0f}, target{6.0f, 0.0f};
    const float rate = 6.8f, forceMax = 2.5f;
    // Anything flatter than 60 degrees meets the wall; the drawn elevations are 30 to 65.
    const AutopilotPathClear overTheWall = [](engine::Vec2 v) {
        return std::atan2(v.y, std::fabs(v.x)) >= 60.0f * 0.017453292f - 1e-4f;
    };
    int meant = 0, lifted = 0;
    for (int i = 0; i < 200; ++i) {
        const AutopilotShot shot = DecideAutopilotShot(config, records, random, from, target, kG,
                                                       rate, forceMax, 0.0f, overTheWall);
        if (!shot.meantToHit) continue;
        ++meant;
        const float elevation = shot.engleShot;  // the target is to the right
        EXPECT_GE(elevation, 60.0f - 1e-3f);
        lifted += std::fabs(elevation - 60.0f) < 1e-3f;  // a flatter drawn one, lifted
        const auto speed = SpeedToReach(from, target, elevation, kG);
        ASSERT_TRUE(speed.has_value());
        EXPECT_NEAR(shot.magnitudeForce * rate, *speed, 1e-3f);
        EXPECT_LE(shot.magnitudeForce, forceMax);
    }
    EXPECT_GT(lifted, 0);
    EXPECT_GT(meant, lifted);  // drawn ones steep enough already stay as drawn
}

}  // namespace
}  // namespace parabola
