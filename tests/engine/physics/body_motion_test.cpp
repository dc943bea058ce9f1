#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "physics_test_util.h"

namespace engine {
namespace {

using testing::MakeBall;
using testing::MakeBox;
using testing::StepFor;

struct ForceCase {
    float mass;
    Vec2 force;
    int pushes;  // AddForce calls before the step; they add up
};

class ForceOverOneStep : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceOverOneStep, ChangesVelocityByForceOverMassTimesStep) {
    const ForceCase c = GetParam();
    PhysicsWorld world({.gravity = {}});
    Body* body = MakeBall(world, BodyType::Dynamic, {}, 0.3f, "ball", c.mass);
    EXPECT_NEAR(body->Native()->GetMass(), c.mass, c.mass * 1e-5f);
    for (int i = 0; i < c.pushes; ++i)
        body->AddForce(c.force);
    world.FixedStep();
    Vec2 expected = c.force * (c.pushes * kFixedTimeStep / c.mass);
    EXPECT_NEAR(body->Velocity().x, expected.x, 1e-4f + std::fabs(expected.x) * 1e-5f);
    EXPECT_NEAR(body->Velocity().y, expected.y, 1e-4f + std::fabs(expected.y) * 1e-5f);
    // The force lasted one step only.
    world.FixedStep();
    EXPECT_NEAR(body->Velocity().x, expected.x, 1e-4f + std::fabs(expected.x) * 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForceOverOneStep,
                         ::testing::Values(ForceCase{1.0f, {60.0f, 0.0f}, 1},
                                           ForceCase{3.5f, {20000.0f, 0.0f}, 1},
                                           ForceCase{150.0f, {0.0f, -9000.0f}, 1},
                                           ForceCase{2.0f, {30.0f, 30.0f}, 3}));

TEST(BodyMotion, ExplicitMassHoldsAcrossShapesAndTypeSwitches) {
    PhysicsWorld world;
    BodyDef bd;
    bd.type = BodyType::Static;
    bd.mass = 7.0f;
    Body* body = world.CreateBody(bd);
    body->CreateCollider({.size = {1.0f, 2.0f}});
    body->CreateCollider({.shape = ShapeType::Circle, .radius = 0.4f, .offset = {0.0f, 1.2f}});
    body->CreateCollider({.size = {5.0f, 5.0f}, .isTrigger = true});  // weighs nothing
    body->SetType(BodyType::Dynamic);
    EXPECT_NEAR(body->Native()->GetMass(), 7.0f, 1e-4f);
    body->SetMass(2.5f);
    EXPECT_NEAR(body->Native()->GetMass(), 2.5f, 1e-4f);
    body->SetConstraints(Constraints::FreezeRotation);
    EXPECT_NEAR(body->Native()->GetMass(), 2.5f, 1e-4f);
    body->DestroyCollider(body->Colliders()[0].get());
    EXPECT_NEAR(body->Native()->GetMass(), 2.5f, 1e-4f);
    EXPECT_EQ(body->Colliders().size(), 2u);
}

TEST(BodyMotion, ImpulseChangesVelocityAtOnceAndStaticBodiesIgnoreForces) {
    PhysicsWorld world({.gravity = {}});
    Body* ball = MakeBall(world, BodyType::Dynamic, {}, 0.3f, "ball", 4.0f);
    ball->AddImpulse({8.0f, -4.0f});
    EXPECT_NEAR(ball->Velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(ball->Velocity().y, -1.0f, 1e-5f);

    Body* post = MakeBox(world, BodyType::Static, {5, 5}, {1, 1}, "post");
    post->AddForce({1000.0f, 0.0f});
    world.FixedStep();
    // A force given to a static body is spent on that step, not kept for a later switch.
    post->SetType(BodyType::Dynamic);
    world.FixedStep();
    EXPECT_EQ(post->Velocity(), Vec2{});
    EXPECT_EQ(post->Position(), (Vec2{5, 5}));
}

TEST(BodyMotion, FreezeRotationKeepsTheAngleWhileMoving) {
    PhysicsWorld world;
    Body* ground = MakeBox(world, BodyType::Static, {0, -0.5f}, {40, 1}, "ground");
    (void)ground;
    Body* box = MakeBox(world, BodyType::Dynamic, {0, 3}, {1, 1}, "box");
    box->SetRotation(20.0f);
    box->SetConstraints(Constraints::FreezeRotation);
    box->SetAngularVelocity(200.0f);
    box->SetVelocity({3.0f, 0.0f});
    StepFor(world, 120);  // falls on a corner, which would tip a free box over
    EXPECT_NEAR(box->Rotation(), 20.0f, 1e-3f);
    EXPECT_GT(box->Position().x, 0.5f);
    box->ReleaseConstraints();
    StepFor(world, 180);
    EXPECT_GT(std::fabs(box->Rotation() - 20.0f), 5.0f);  // now it settles flat
}

TEST(BodyMotion, FreezeAllHoldsTheBodyButItStillCollides) {
    PhysicsWorld world;
    testing::RecordingListener heard;
    Body* frozen = MakeBox(world, BodyType::Dynamic, {0, 0}, {2, 0.5f}, "frozen");
    frozen->SetConstraints(Constraints::FreezeAll);
    frozen->SetListener(&heard);
    frozen->SetVelocity({5.0f, 5.0f});
    frozen->AddForce({0.0f, 5000.0f});
    Body* falling = MakeBox(world, BodyType::Dynamic, {0, 3}, {0.5f, 0.5f}, "falling");
    falling->SetMass(50.0f);
    StepFor(world, 180);
    EXPECT_NEAR(frozen->Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(frozen->Position().y, 0.0f, 1e-5f);
    EXPECT_NEAR(frozen->Rotation(), 0.0f, 1e-4f);
    EXPECT_NEAR(falling->Position().y, 0.5f, 0.05f);  // resting on top, not through it
    EXPECT_EQ(heard.Count("contact+"), 1);

    frozen->ReleaseConstraints();
    StepFor(world, 30);
    EXPECT_LT(frozen->Position().y, -0.5f);
}

TEST(BodyMotion, TypeSwitchesAndDisabledBodies) {
    PhysicsWorld world;
    Body* ground = MakeBox(world, BodyType::Static, {0, -0.5f}, {20, 1}, "ground");
    Body* box = MakeBox(world, BodyType::Static, {0, 2}, {1, 1}, "box");
    StepFor(world, 30);
    EXPECT_EQ(box->Position(), (Vec2{0, 2}));
    box->SetType(BodyType::Dynamic);
    StepFor(world, 120);
    EXPECT_NEAR(box->Position().y, 0.5f, 0.05f);
    EXPECT_EQ(box->Type(), BodyType::Dynamic);

    // A kinematic body keeps its velocity and ignores gravity.
    box->SetType(BodyType::Kinematic);
    box->SetVelocity({0.0f, 1.0f});
    StepFor(world, 60);
    EXPECT_NEAR(box->Position().y, 1.5f, 0.02f);

    box->SetType(BodyType::Dynamic);
    ground->SetEnabled(false);
    StepFor(world, 60);
    EXPECT_LT(box->Position().y, -1.0f);  // nothing holds it any more
    EXPECT_FALSE(ground->IsEnabled());
}

TEST(BodyMotion, GravityScaleAndWorldGravity) {
    PhysicsWorld world;
    world.SetGravity({0.0f, -20.0f});
    EXPECT_EQ(world.Gravity(), (Vec2{0.0f, -20.0f}));
    Body* light = MakeBall(world, BodyType::Dynamic, {0, 0}, 0.2f, "light");
    Body* floating = MakeBall(world, BodyType::Dynamic, {5, 0}, 0.2f, "floating");
    light->SetGravityScale(0.5f);
    floating->SetGravityScale(0.0f);
    StepFor(world, 60);
    EXPECT_NEAR(light->Velocity().y, -10.0f, 1e-3f);
    EXPECT_EQ(floating->Velocity(), Vec2{});
}

TEST(PhysicsWorldTime, AdvanceRunsFixedStepsAndNothingWhileTimeIsStopped) {
    PhysicsWorld world;
    EXPECT_EQ(world.Advance(kFixedTimeStep), 1);
    EXPECT_EQ(world.Advance(kFixedTimeStep * 0.5f), 0);
    EXPECT_EQ(world.Advance(kFixedTimeStep * 0.5f), 1);
    EXPECT_EQ(world.Step(0.05f, 0.0f), 0);
    EXPECT_EQ(world.Advance(0.0f), 0);
    EXPECT_EQ(world.Advance(-1.0f), 0);
    EXPECT_EQ(world.Step(0.05f, 2.0f), 6);
    EXPECT_EQ(world.Advance(10.0f), 8);  // a long stall does not snowball
    EXPECT_EQ(world.Advance(kFixedTimeStep * 0.25f), 0);

    // A thousand frames of exactly one step each give a thousand steps.
    PhysicsWorld steady;
    int steps = 0;
    for (int i = 0; i < 1000; ++i)
        steps += steady.Step(1.0f / 60.0f);
    EXPECT_EQ(steps, 1000);
    EXPECT_EQ(steady.StepCount(), 1000u);
}

}  // namespace
}  // namespace engine
