/*
 * Checks projectile flight against closed formulas. Each parameterised case launches a body in an
 * otherwise obstacle-free world, steps it and compares its path either with the exact stepped
 * solution and the ideal parabola, or with a second body launched the other way. The remaining
 * tests solve for a launch speed that must hit a target, and check that forces applied for one
 * step give the predicted speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/projectile.h"
#include "physics_test_util.h"

namespace engine {
namespace {

constexpr float kDt = kFixedTimeStep;

// Box2D integrates velocity first, then position (semi-implicit Euler): after n steps
// p = p0 + v0 n dt + g dt^2 n (n + 1) / 2. That stays within g dt t / 2 of the continuous
// parabola, about 0.08 units after one second.
Vec2 SteppedFlight(Vec2 p0, Vec2 v0, Vec2 g, int n) {
    float t = n * kDt;
    // Step k moves the body by k g dt^2 through gravity, so two steps give 1 + 2 = 3 of these,
    // which is n (n + 1) / 2 for n = 2.
    return p0 + v0 * t + g * (kDt * kDt * n * (n + 1) * 0.5f);
}
Vec2 Parabola(Vec2 p0, Vec2 v0, Vec2 g, float t) {
    return p0 + v0 * t + g * (0.5f * t * t);
}

struct FlightCase {
    float angle;  // degrees
    float speed;
    float gravityY;
};

class ProjectileFlight : public ::testing::TestWithParam<FlightCase> {};

TEST_P(ProjectileFlight, LaunchByVelocityFollowsTheBallisticFormula) {
    const FlightCase c = GetParam();
    PhysicsWorld world({.gravity = {0.0f, c.gravityY}});
    Vec2 p0{-20.0f, 3.0f};
    Body* shot = world.CreateBody(ProjectileBodyDef(p0));
    shot->CreateCollider({.size = {0.6f, 0.1f}, .name = "arrow"});
    Vec2 v0 = FromAngle(c.angle) * c.speed;
    shot->SetVelocity(v0);
    Vec2 g{0.0f, c.gravityY};
    for (int n = 1; n <= 90; ++n) {
        world.FixedStep();
        Vec2 p = shot->Position();
        Vec2 expected = SteppedFlight(p0, v0, g, n);
        ASSERT_NEAR(p.x, expected.x, 2e-3f) << "step " << n;
        ASSERT_NEAR(p.y, expected.y, 2e-3f) << "step " << n;
        float t = n * kDt;
        Vec2 ideal = Parabola(p0, v0, g, t);
        // The allowed gap is g dt t / 2 plus rounding: for 9.81 after 90 steps that is about 0.12
        // units.
        ASSERT_NEAR(p.y, ideal.y, std::fabs(c.gravityY) * kDt * t * 0.5f + 2e-3f);
        // Nothing accelerates the shot along x, so there the two formulas agree and only the
        // rounding margin is needed.
        ASSERT_NEAR(p.x, ideal.x, 2e-3f);
    }
}

TEST_P(ProjectileFlight, ForceOverOneStepEqualsTheMatchingVelocityLaunch) {
    const FlightCase c = GetParam();
    PhysicsWorld world({.gravity = {0.0f, c.gravityY}});
    Vec2 p0{0.0f, 0.0f};
    Body* pushed = world.CreateBody(ProjectileBodyDef(p0));
    pushed->CreateCollider({.shape = ShapeType::Circle, .radius = 0.1f});
    // Started 50 units higher so that the two shots cannot touch; the offset is subtracted again
    // before comparing.
    Body* launched = world.CreateBody(ProjectileBodyDef({0.0f, 50.0f}));
    launched->CreateCollider({.shape = ShapeType::Circle, .radius = 0.1f});

    // The force that yields the wanted speed within a single step, v = F dt / m solved for F.
    float force = c.speed * kProjectileMass / kDt;
    pushed->AddForce(FromAngle(c.angle) * force);
    launched->SetVelocity(FromAngle(c.angle) * SpeedFromStepForce(force));
    for (int n = 0; n < 60; ++n) {
        world.FixedStep();
        Vec2 a = pushed->Position();
        Vec2 b = launched->Position() - Vec2{0.0f, 50.0f};
        ASSERT_NEAR(a.x, b.x, 1e-3f);
        ASSERT_NEAR(a.y, b.y, 1e-3f);
    }
    // Still the launch speed after 60 steps, so the force acted for one step only. Gravity leaves
    // x alone, which is why x is compared.
    EXPECT_NEAR(pushed->Velocity().x, FromAngle(c.angle).x * c.speed, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shots, ProjectileFlight,
                         ::testing::Values(FlightCase{45.0f, 20.0f, -9.81f},
                                           FlightCase{30.0f, 60.0f, -9.81f},
                                           FlightCase{75.0f, 35.0f, -9.81f},
                                           FlightCase{-10.0f, 90.0f, -9.81f},
                                           FlightCase{160.0f, 25.0f, -20.0f}));

// The launch-speed formula the computer's shots use must land where it aims, which needs the
// world gravity to be the gravity the projectile falls by.
TEST(ProjectileFlight, AimedSpeedLandsOnTargetAtTheSameHeight) {
    PhysicsWorld world;
    for (float angleDeg : {30.0f, 45.0f, 60.0f}) {
        Vec2 p0{-10.0f, 0.0f};
        Vec2 target{12.0f, 0.0f};
        float d = Distance(p0, target);
        float g = world.Gravity().Length();
        float a = angleDeg * kDeg2Rad;
        // Squared, this is v^2 = d g / (2 sin a cos a), the speed whose range on level ground is
        // d. It holds for angles strictly between 0 and 90 degrees.
        float speed =
            d * std::sqrt(g) * std::sqrt(1.0f / std::cos(a)) / std::sqrt(2 * d * std::sin(a));
        Body* shot = world.CreateBody(ProjectileBodyDef(p0));
        shot->CreateCollider({.shape = ShapeType::Circle, .radius = 0.05f});
        shot->SetVelocity(FromAngle(angleDeg) * speed);
        Vec2 prev = shot->Position();
        // Runs until the shot drops below its launch height, with 600 steps as a limit should it
        // never come down.
        for (int i = 0; i < 600 && shot->Position().y >= 0.0f; ++i) {
            prev = shot->Position();
            world.FixedStep();
        }
        Vec2 now = shot->Position();
        ASSERT_LT(now.y, 0.0f);
        // Interpolates where the path crosses y 0: from 0.1 to -0.3 it takes a quarter of the last
        // step. The divisor is positive, since prev.y is at least 0 and now.y is below it.
        float landX = prev.x + (now.x - prev.x) * (prev.y / (prev.y - now.y));
        // The stepped flight comes down about one step earlier than the ideal one, so the shot
        // falls short by roughly one step of horizontal travel.
        EXPECT_NEAR(landX, target.x, 0.25f) << angleDeg;
        world.DestroyBody(shot);
    }
}

TEST(ProjectileFlight, WeaponForcesStayUnderTheStepCap) {
    for (float force : {5000.0f, 10000.0f, 15000.0f, 20000.0f}) {
        float speed = SpeedFromStepForce(force);
        EXPECT_GT(speed, 20.0f);
        EXPECT_LT(speed * kFixedTimeStep, 2.0f);  // Box2D moves a body at most 2 units a step
        // No gravity, so the velocity comes from the force alone.
        PhysicsWorld world({.gravity = {}});
        Body* shot = world.CreateBody(ProjectileBodyDef({}));
        shot->CreateCollider({.size = {0.5f, 0.2f}});
        shot->AddForce({force, 0.0f});
        world.FixedStep();
        EXPECT_NEAR(shot->Velocity().x, speed, speed * 1e-4f);
        EXPECT_TRUE(shot->IsBullet());
    }
}

}  // namespace
}  // namespace engine
