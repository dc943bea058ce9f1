/*
 * Drives a physics world in fixed steps and checks which enter ("trigger+") and exit ("trigger-")
 * events reach the listeners of both bodies. The fixture holds a static target at the origin and a
 * kinematic trigger parked at x = 10; a test moves, switches or destroys one of them, steps the
 * world, then reads the logs. Each change is followed by a step before its effect is checked. Two
 * further tests build their own world, for several colliders on one body and for a dynamic body
 * falling through a static trigger.
 */
#include <gtest/gtest.h>

#include "physics_test_util.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::RecordingListener;
using testing::StepFor;

// A blast area: a kinematic trigger opened over a static target. Box2D alone reports nothing
// here, since it makes no contacts between two non-dynamic bodies.
class TriggerOverStatic : public ::testing::Test {
  protected:
    void SetUp() override {
        target = MakeBox(world, BodyType::Static, {0, 0}, {1, 2}, "BoxBody");
        target->SetListener(&targetHeard);
        // Parked ten units off, so the boxes start apart and a test decides itself when the
        // overlap begins.
        area = MakeBox(world, BodyType::Kinematic, {10, 0}, {2, 2}, "area", true);
        area->SetListener(&areaHeard);
    }

    PhysicsWorld world;
    // Both bodies are made in and destroyed through world; the fixture holds plain pointers and
    // frees nothing.
    Body* target = nullptr;
    Body* area = nullptr;
    RecordingListener targetHeard;
    RecordingListener areaHeard;
};

TEST_F(TriggerOverStatic, MovingOverReportsEnterOnceToBothAndExitWhenLeaving) {
    StepFor(world, 5);
    EXPECT_TRUE(areaHeard.log.empty());
    // Half a unit off centre still overlaps the target. The overlap then lasts for several steps,
    // so a log of exactly one entry shows that staying inside does not repeat the enter.
    area->SetPosition({0.5f, 0.0f});
    StepFor(world, 10);
    ASSERT_EQ(areaHeard.log.size(), 1u);
    EXPECT_EQ(areaHeard.log[0].kind, "trigger+");
    EXPECT_EQ(areaHeard.log[0].self, "area");
    EXPECT_EQ(areaHeard.log[0].other, "BoxBody");
    ASSERT_EQ(targetHeard.log.size(), 1u);
    EXPECT_EQ(targetHeard.log[0].self, "BoxBody");
    EXPECT_EQ(targetHeard.log[0].other, "area");

    area->SetPosition({10.0f, 0.0f});
    StepFor(world, 3);
    ASSERT_EQ(areaHeard.log.size(), 2u);
    EXPECT_EQ(areaHeard.log[1].kind, "trigger-");
    EXPECT_EQ(targetHeard.Count("trigger-"), 1);
}

TEST_F(TriggerOverStatic, KinematicVelocityCarriesTheTriggerIn) {
    // Here velocity moves the body instead of SetPosition, so the overlap begins and ends in the
    // middle of the run.
    area->SetVelocity({-6.0f, 0.0f});
    StepFor(world, 120);  // crosses the target and leaves it on the other side
    EXPECT_EQ(areaHeard.Count("trigger+"), 1);
    EXPECT_EQ(areaHeard.Count("trigger-"), 1);
}

TEST_F(TriggerOverStatic, TriggerSwitchedOnOverATargetAlreadyInsideReportsEnter) {
    Collider* trigger = area->Colliders()[0].get();
    // Disabled before the move, so the overlap already exists when the trigger is switched on and
    // enabling alone has to raise the enter.
    trigger->SetEnabled(false);
    area->SetPosition({0.0f, 0.0f});
    StepFor(world, 5);
    EXPECT_TRUE(areaHeard.log.empty());
    trigger->SetEnabled(true);
    StepFor(world, 5);
    EXPECT_EQ(areaHeard.Count("trigger+"), 1);
    EXPECT_EQ(targetHeard.Count("trigger+"), 1);
    // Switching the collider off while it overlaps counts as leaving, and one step is enough to
    // report it.
    trigger->SetEnabled(false);
    StepFor(world, 1);
    EXPECT_EQ(areaHeard.Count("trigger-"), 1);
}

TEST_F(TriggerOverStatic, LayerMatrixAndDisabledBodiesKeepTriggersQuiet) {
    int areas = world.AddLayer("Areas");
    area->Colliders()[0]->SetLayer(areas);
    // The target's collider was never given a layer of its own, so the pair to switch off is the
    // new layer and 0.
    world.SetLayersCollide(areas, 0, false);
    area->SetPosition({0.0f, 0.0f});
    StepFor(world, 3);
    EXPECT_TRUE(areaHeard.log.empty());

    // With the layers allowed again, the disabled target alone has to keep the overlap silent. The
    // enter comes once both obstacles are gone.
    world.SetLayersCollide(areas, 0, true);
    target->SetEnabled(false);
    StepFor(world, 3);
    EXPECT_TRUE(areaHeard.log.empty());
    target->SetEnabled(true);
    StepFor(world, 3);
    EXPECT_EQ(areaHeard.Count("trigger+"), 1);
}

TEST_F(TriggerOverStatic, DestroyedPartiesHearNothingMore) {
    area->SetPosition({0.0f, 0.0f});
    // One step logs the enter on both sides, so the counts below must stay as they were before
    // DestroyBody.
    StepFor(world, 1);
    world.DestroyBody(target);
    StepFor(world, 3);
    EXPECT_EQ(areaHeard.Count("trigger+"), 1);
    EXPECT_EQ(areaHeard.Count("trigger-"), 0);  // nothing is sent naming a dead collider
    EXPECT_EQ(targetHeard.log.size(), 1u);
}

TEST(Trigger, OneAreaOverSeveralCollidersOfOneBodyReportsEachInBodyThenColliderOrder) {
    PhysicsWorld world;
    BodyDef bd;
    bd.type = BodyType::Static;
    Body* duelist = world.CreateBody(bd);
    // The three colliders differ only in name, and their creation order is the order the log must
    // follow.
    for (const char* part : {"BoxBody", "BoxHead", "BoxHandLeftUp"}) {
        duelist->CreateCollider({.size = {0.4f, 0.4f}, .name = part});
    }
    Body* area = MakeBox(world, BodyType::Kinematic, {0, 0}, {3, 3}, "area", true);
    RecordingListener heard;
    area->SetListener(&heard);
    world.FixedStep();
    ASSERT_EQ(heard.log.size(), 3u);
    EXPECT_EQ(heard.log[0].other, "BoxBody");
    EXPECT_EQ(heard.log[1].other, "BoxHead");
    EXPECT_EQ(heard.log[2].other, "BoxHandLeftUp");
}

TEST(Trigger, DynamicBodyFallingThroughAStaticTriggerIsReportedWithoutBeingStopped) {
    PhysicsWorld world;
    Body* zone = MakeBox(world, BodyType::Static, {0, 0}, {4, 1}, "zone", true);
    RecordingListener heard;
    zone->SetListener(&heard);
    Body* rock = MakeBox(world, BodyType::Dynamic, {0, 3}, {0.5f, 0.5f}, "rock");
    StepFor(world, 90);
    // The rock starts at y = 3, so ending below -2 means it passed the zone around the origin
    // instead of resting on it.
    EXPECT_LT(rock->Position().y, -2.0f);
    EXPECT_EQ(heard.Count("trigger+"), 1);
    EXPECT_EQ(heard.Count("trigger-"), 1);
}

}  // namespace
}  // namespace engine
