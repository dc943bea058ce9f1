/*
 * Builds a ten-bone stick figure and checks how the ragdoll behaves when applied, knocked about,
 * held by its root and removed. StickFigure supplies the description, Apply turns each bone into a
 * body in the world, and the tests then step that world and read poses, speeds and joint gaps
 * back. One ragdoll can be active once only: Remove has to come before another Apply. Several
 * tests rely on the bone order, where index 0 is the root and parents come before their children.
 */
#include "engine/physics/ragdoll.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "physics_test_util.h"

namespace engine {
namespace {

// A standing stick figure about 2.6 units tall with its feet `lift` above y = 0.
RagdollDef StickFigure(float lift) {
    auto bone = [](const char* name, int parent, Vec2 origin, float rotation, float length,
                   float thickness, float share, float lo, float hi) {
        RagdollBone b;
        b.name = name;
        b.parent = parent;
        b.pose = {origin, rotation};
        b.length = length;
        b.thickness = thickness;
        b.massShare = share;
        b.minAngle = lo;
        b.maxAngle = hi;
        return b;
    };
    Vec2 hip{0.0f, 1.2f + lift};
    Vec2 neck = hip + Vec2{0.0f, 0.8f};
    // Each joint lies where the parent bone ends: the upper arm starts at the neck, points to -110
    // degrees and is 0.45 long. The same angle and length appear again in the bone list, and both
    // places must change together or the figure starts with gaps in its joints.
    Vec2 elbowL = neck + FromAngle(-110.0f) * 0.45f;
    Vec2 elbowR = neck + FromAngle(-70.0f) * 0.45f;
    Vec2 kneeL = hip + FromAngle(-100.0f) * 0.6f;
    Vec2 kneeR = hip + FromAngle(-80.0f) * 0.6f;
    RagdollDef def;
    def.totalMass = 12.0f;
    def.tag = "Player";
    // The second value is the parent's index in this list, -1 for the root. The mass shares are
    // relative weights: they add up to 10.4, while the finished bodies must weigh totalMass, 12,
    // together.
    def.bones = {
        bone("body", -1, hip, 90.0f, 0.8f, 0.3f, 2.0f, 0, 0),
        bone("head", 0, neck, 90.0f, 0.45f, 0.4f, 1.2f, -30, 30),
        bone("armUpL", 0, neck, -110.0f, 0.45f, 0.12f, 0.9f, -200, 60),
        bone("armDownL", 2, elbowL, -100.0f, 0.45f, 0.1f, 0.7f, 0, 140),
        bone("armUpR", 0, neck, -70.0f, 0.45f, 0.12f, 0.9f, -200, 60),
        bone("armDownR", 4, elbowR, -80.0f, 0.45f, 0.1f, 0.7f, 0, 140),
        bone("legUpL", 0, hip, -100.0f, 0.6f, 0.15f, 1.1f, -280, -100),
        bone("legDownL", 6, kneeL, -95.0f, 0.6f, 0.12f, 0.9f, -140, 0),
        bone("legUpR", 0, hip, -80.0f, 0.6f, 0.15f, 1.1f, -260, -80),
        bone("legDownR", 8, kneeR, -85.0f, 0.6f, 0.12f, 0.9f, -140, 0),
    };
    return def;
}

class RagdollOnGround : public ::testing::TestWithParam<Vec2> {
  protected:
    void SetUp() override {
        // 400 units wide, so that even the hardest knock does not carry the figure over the edge.
        testing::MakeBox(world, BodyType::Static, {0, -0.5f}, {400, 1}, "ground");
    }
    PhysicsWorld world;
};

// Knocked back, the figure tumbles and comes to rest: the same still-for-half-a-second rule
// the game waits on before the duelist stands up again.
TEST_P(RagdollOnGround, SettlesWithinAFewSecondsAndStaysInOnePiece) {
    Ragdoll ragdoll(world);
    ASSERT_TRUE(ragdoll.Apply(StickFigure(0.3f)));
    ragdoll.SetRootVelocity(GetParam());
    // The lowest point starts far above the ground so that the first pose read replaces it.
    float still = 0.0f, worstGap = 0.0f, lowest = 10.0f;
    int step = 0;
    for (; step < 6 * 60 && still < 0.5f; ++step) {
        world.FixedStep();
        // The first 30 steps do not count, because a figure dropped without a knock starts at
        // speed 0 and would seem to be at rest. After that one step above 0.5 units/s resets the
        // timer, so the half second must be unbroken.
        if (step >= 30) still = ragdoll.RootSpeed() <= 0.5f ? still + kFixedTimeStep : 0.0f;
        worstGap = std::max(worstGap, ragdoll.MaxJointGap());
        for (const Pose2& p : ragdoll.BonePoses())
            lowest = std::min(lowest, p.position.y);
    }
    EXPECT_GE(still, 0.5f) << "still moving after " << step << " steps, speed "
                           << ragdoll.RootSpeed();
    // Joints give a little for a step or two on the hardest hits (about 0.11 at 30 units/s),
    // well under a limb's thickness, and close up again once at rest.
    EXPECT_LT(worstGap, 0.15f);
    EXPECT_LT(ragdoll.MaxJointGap(), 0.02f);
    EXPECT_GT(lowest, -0.1f);  // nothing sank through the ground
    if (GetParam().x != 0.0f) {
        // The product is positive only when the figure lies on the side it was knocked towards; a
        // knock of -15 needs x below about -0.03.
        EXPECT_GT(ragdoll.EstimatedPosition().x * GetParam().x, 0.5f);  // knocked that way
    }
}

INSTANTIATE_TEST_SUITE_P(KnockBacks, RagdollOnGround,
                         ::testing::Values(Vec2{0, 0}, Vec2{10, 20}, Vec2{-15, 30}, Vec2{5, 10},
                                           Vec2{-5, 5}));

TEST(Ragdoll, AppliesAtThePoseAndReadsItBack) {
    PhysicsWorld world;
    Ragdoll ragdoll(world);
    // The world is never stepped here, so the poses read back must be those of the description.
    RagdollDef def = StickFigure(2.0f);
    def.layer = world.AddLayer("Ragdoll");
    ASSERT_TRUE(ragdoll.Apply(def));
    EXPECT_FALSE(ragdoll.Apply(def));  // already active
    ASSERT_EQ(ragdoll.BoneCount(), def.bones.size());
    std::vector<Pose2> poses = ragdoll.BonePoses();
    ASSERT_EQ(poses.size(), def.bones.size());
    float mass = 0.0f;
    for (size_t i = 0; i < poses.size(); ++i) {
        EXPECT_NEAR(Distance(poses[i].position, def.bones[i].pose.position), 0.0f, 1e-5f);
        EXPECT_NEAR(poses[i].rotation, def.bones[i].pose.rotation, 1e-3f);
        Body* body = ragdoll.BoneBody(i);
        ASSERT_NE(body, nullptr);
        mass += body->Mass();
        Collider* c = body->Colliders()[0].get();
        EXPECT_EQ(c->Name(), def.bones[i].name);
        EXPECT_EQ(c->Tag(), "Player");
        EXPECT_EQ(c->Layer(), def.layer);
    }
    EXPECT_NEAR(mass, def.totalMass, 1e-4f);
    EXPECT_EQ(ragdoll.FindBone("head"), 1);
    EXPECT_EQ(ragdoll.FindBone("tail"), -1);
    EXPECT_EQ(ragdoll.EstimatedPosition(), def.bones[0].pose.position);
}

TEST(Ragdoll, KinematicRootHoldsWhileLimbsHang) {
    PhysicsWorld world;
    Ragdoll ragdoll(world);
    RagdollDef def = StickFigure(5.0f);
    ASSERT_TRUE(ragdoll.Apply(def));
    ragdoll.SetRootKinematic(true);
    testing::StepFor(world, 120);
    EXPECT_NEAR(Distance(ragdoll.EstimatedPosition(), def.bones[0].pose.position), 0.0f, 1e-4f);
    EXPECT_LT(ragdoll.MaxJointGap(), 0.02f);
    ragdoll.SetRootKinematic(false);
    ragdoll.SetVelocity({0.0f, -3.0f});
    // Bone 7 is a lower leg, two joints away from the root, so this shows that SetVelocity reaches
    // the limbs as well.
    EXPECT_NEAR(ragdoll.BoneBody(7)->Velocity().y, -3.0f, 1e-5f);
    testing::StepFor(world, 10);
    // Ten steps at 3 units/s cover exactly 0.5. Falling further takes gravity, which proves that
    // the root is dynamic again.
    EXPECT_LT(ragdoll.EstimatedPosition().y, def.bones[0].pose.position.y - 0.5f);
}

TEST(Ragdoll, RemoveFreesTheBodiesAndAllowsAnotherApply) {
    PhysicsWorld world;
    {
        // The inner scope ends the ragdoll's life before the world's, so the body count can be
        // read after its destructor has run.
        Ragdoll ragdoll(world);
        ASSERT_TRUE(ragdoll.Apply(StickFigure(0.0f)));
        // One body per bone, and nothing else in this world.
        EXPECT_EQ(world.BodyCount(), 10u);
        ragdoll.Remove();
        EXPECT_FALSE(ragdoll.IsActive());
        EXPECT_EQ(world.BodyCount(), 0u);
        // After removal the getters fall back to zero and empty results.
        EXPECT_EQ(ragdoll.RootSpeed(), 0.0f);
        EXPECT_TRUE(ragdoll.BonePoses().empty());
        ASSERT_TRUE(ragdoll.Apply(StickFigure(0.0f)));
        testing::StepFor(world, 5);
    }
    EXPECT_EQ(world.BodyCount(), 0u);  // the destructor removed it too
}

TEST(Ragdoll, RejectsBrokenDescriptions) {
    PhysicsWorld world;
    // Breaks a single parent link in an otherwise valid figure, so a rejection can only be due to
    // that link.
    auto withParent = [](int bone, int parent) {
        RagdollDef def = StickFigure(0.0f);
        def.bones[bone].parent = parent;
        return def;
    };
    // The rule behind these cases: bone 0 has parent -1, and each later bone names a parent with a
    // smaller index than its own.
    const RagdollDef broken[] = {
        RagdollDef{},       // no bones
        withParent(3, 3),   // its own parent
        withParent(3, 7),   // parent listed later
        withParent(3, -1),  // a second root
        withParent(0, 2),   // root with a parent
        withParent(5, -4),
    };
    for (const RagdollDef& def : broken) {
        Ragdoll ragdoll(world);
        EXPECT_FALSE(ragdoll.Apply(def));
        // A refused description must leave no bodies behind in the world.
        EXPECT_EQ(world.BodyCount(), 0u);
    }
}

}  // namespace
}  // namespace engine
