/*
 * Steps small physics worlds and checks what their listeners hear and where the bodies end up.
 * Bodies come mainly from MakeBox, FixedStep or StepFor advances time, and the recorded events are
 * compared with the expected ones afterwards. The cases cover contacts refused through
 * AllowContact, the order in which events arrive, bodies created or destroyed from inside
 * callbacks, colliders switched off mid-run, and filtering by group and layer. A listener has to
 * be attached before the step whose events it should record.
 */
#include <gtest/gtest.h>

#include "engine/physics/projectile.h"
#include "physics_test_util.h"

namespace engine {
namespace {

using testing::MakeBox;
using testing::RecordingListener;
using testing::StepFor;

// A shooter standing in the projectile's path and a wall behind it.
class OwnShooter : public ::testing::Test {
  protected:
    void SetUp() override {
        // Sizes are full extents: the shooter fills x 1.5 to 2.5 and the wall 7.5 to 8.5, while
        // the 0.6 long arrow starts with its tip at 0.3.
        shooter = MakeBox(world, BodyType::Static, {2, 0}, {1, 3}, "BoxBody");
        wall = MakeBox(world, BodyType::Static, {8, 0}, {1, 6}, "wall");
        shot = world.CreateBody(ProjectileBodyDef({0, 0}));
        shot->CreateCollider({.size = {0.6f, 0.2f}, .name = "arrow", .tag = "Weapon"});
        // Without gravity the flight stays level, so a test can demand a y velocity of 0 at each
        // step.
        shot->SetGravityScale(0.0f);
        shot->SetListener(&shotHeard);
        shooter->SetListener(&shooterHeard);
    }

    PhysicsWorld world;
    Body* shooter = nullptr;
    Body* wall = nullptr;
    Body* shot = nullptr;
    RecordingListener shotHeard;
    RecordingListener shooterHeard;
};

TEST_F(OwnShooter, VetoedContactPassesThroughWithoutBounceOrEvent) {
    const Body* own = shooter;
    // The veto compares body addresses, so it refuses the shooter alone and leaves the wall solid.
    shotHeard.allow = [own](const Collider&, const Collider& other) {
        return &other.GetBody() != own;
    };
    shot->SetVelocity({20.0f, 0.0f});
    // At 20 units/s a step covers 1/3 unit, so 15 steps bring the centre to x 5 and the tip to
    // 5.3, well before the wall at 7.5.
    for (int i = 0; i < 15; ++i) {  // through the shooter, short of the wall
        world.FixedStep();
        // Checked after each step, because a slowdown or bounce inside the shooter could go
        // unnoticed in the final position.
        ASSERT_NEAR(shot->Velocity().x, 20.0f, 1e-4f);
        ASSERT_NEAR(shot->Velocity().y, 0.0f, 1e-4f);
    }
    EXPECT_GT(shot->Position().x, 3.0f);
    EXPECT_TRUE(shotHeard.log.empty());
    EXPECT_TRUE(shooterHeard.log.empty());

    StepFor(world, 15);  // the wall still stops it
    // An assert, since the next lines read log[0] and must not run on an empty log.
    ASSERT_EQ(shotHeard.Count("contact+"), 1);
    EXPECT_EQ(shotHeard.log[0].other, "wall");
    EXPECT_NEAR(shotHeard.log[0].normal.x, 1.0f, 1e-3f);  // from the arrow towards the wall
    EXPECT_LT(shot->Position().x, 7.5f);
}

TEST_F(OwnShooter, WithoutTheVetoTheShooterStopsIt) {
    shot->SetVelocity({20.0f, 0.0f});
    // Only 1.2 units separate the tip from the shooter, so the hit comes at about the fourth of
    // the 15 steps.
    StepFor(world, 15);
    EXPECT_LT(shot->Position().x, 1.5f);
    ASSERT_EQ(shooterHeard.Count("contact+"), 1);
    EXPECT_EQ(shooterHeard.log[0].other, "arrow");
    // The normal points from self to other; seen from the shooter the arrow lies to the left,
    // hence -1.
    EXPECT_NEAR(shooterHeard.log[0].normal.x, -1.0f, 1e-3f);
    EXPECT_EQ(shotHeard.Count("contact+"), 1);
}

TEST(Contact, EventsOfOneStepArriveInBodyCreationOrder) {
    PhysicsWorld world;
    Body* ground = MakeBox(world, BodyType::Static, {0, -0.5f}, {20, 1}, "ground");
    std::vector<std::string> order;
    // The ground and the boxes share one recorder, so a single list keeps the sequence across
    // different bodies.
    struct Recorder : PhysicsListener {
        std::vector<std::string>* order;
        void OnContactEnter(const ContactInfo& c) override {
            order->push_back(c.self->Name() + ">" + c.other->Name());
        }
    };
    Recorder rec;
    rec.order = &order;
    ground->SetListener(&rec);
    // Created right to left so Box2D's own order would differ from creation order.
    for (const char* name : {"c", "a", "b"}) {
        // The formula puts c at x -6, a at 0 and b at -3. Equal heights let them land in the same
        // step, and the 3 unit spacing keeps the 0.5 wide boxes from touching each other.
        Body* box = MakeBox(world, BodyType::Dynamic,
                            {static_cast<float>(name[0] - 'a') * -3.0f, 1.0f}, {0.5f, 0.5f}, name);
        box->SetListener(&rec);
    }
    StepFor(world, 60);
    // The ground was created first, so it hears each pair before the box does; the pairs
    // themselves follow c, a, b. Comparing the whole list also fails on a repeated enter event.
    std::vector<std::string> expected = {"ground>c", "c>ground", "ground>a",
                                         "a>ground", "ground>b", "b>ground"};
    EXPECT_EQ(order, expected);
}

TEST(Contact, BodiesDestroyedOrCreatedInACallbackAreAppliedSafely) {
    PhysicsWorld world;
    Body* ground = MakeBox(world, BodyType::Static, {0, -0.5f}, {20, 1}, "ground");
    Body* rock = MakeBox(world, BodyType::Dynamic, {0, 1}, {0.5f, 0.5f}, "rock");
    RecordingListener groundHeard, rockHeard;
    ground->SetListener(&groundHeard);
    rock->SetListener(&rockHeard);
    // Saved now because the rock is gone by the time the test looks it up.
    uint32_t rockId = rock->Id();
    Body* spawned = nullptr;
    groundHeard.onContact = [&](const ContactInfo& c) {
        // The spawned box lands later and triggers this callback again; without the check it would
        // be destroyed and replaced on each landing.
        if (c.other->GetBody().Id() != rockId) return;
        world.DestroyBody(&c.other->GetBody());
        // This call still reads c.other, so a destroyed body and its collider must stay readable
        // until the callback returns.
        world.DestroyBody(&c.other->GetBody());  // twice is harmless
        spawned = MakeBox(world, BodyType::Dynamic, {0, 3}, {0.5f, 0.5f}, "spawned");
    };
    StepFor(world, 120);
    // The ground (older body) heard first and destroyed the rock: the rock hears nothing.
    EXPECT_EQ(groundHeard.Count("contact+"), 2);  // the rock, then the spawned box
    EXPECT_TRUE(rockHeard.log.empty());
    EXPECT_EQ(world.FindBody(rockId), nullptr);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(world.BodyCount(), 2u);  // ground and the last spawned box
}

// AllowContact runs inside Box2D's step, so changes made there wait for the step's end.
TEST(Contact, ChangesRequestedInsideTheStepAreQueuedUntilAfterIt) {
    PhysicsWorld world;
    Body* ground = MakeBox(world, BodyType::Static, {0, -0.5f}, {20, 1}, "ground");
    // Its bottom edge is at 0.2 - 0.25 = -0.05, already inside the ground, so the very first step
    // asks AllowContact.
    Body* rock = MakeBox(world, BodyType::Dynamic, {0, 0.2f}, {0.5f, 0.5f}, "rock");
    RecordingListener groundHeard;
    ground->SetListener(&groundHeard);
    Body* made = nullptr;
    bool sawLocked = false;
    uint32_t rockId = rock->Id();
    groundHeard.allow = [&](const Collider&, const Collider& other) {
        sawLocked = world.IsLocked();
        // AllowContact may be asked more than once, and the changes should be requested only the
        // first time.
        if (!made) {
            made = MakeBox(world, BodyType::Dynamic, {5, 5}, {1, 1}, "made");
            made->SetVelocity({1.0f, 0.0f});
            made->SetType(BodyType::Kinematic);
            other.GetBody().SetGravityScale(0.0f);
            world.DestroyBody(&other.GetBody());
            // In the locked world MakeBox returns a usable Body with no Box2D body behind it yet;
            // the velocity and type set above must be kept until there is one.
            EXPECT_EQ(made->Native(), nullptr);
            EXPECT_EQ(world.FindBody(rockId), nullptr);  // dead at once, removed after
        }
        return false;
    };
    world.FixedStep();
    EXPECT_TRUE(sawLocked);
    EXPECT_FALSE(world.IsLocked());
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made->Native(), nullptr);
    EXPECT_EQ(made->Type(), BodyType::Kinematic);
    EXPECT_EQ(made->Velocity(), (Vec2{1.0f, 0.0f}));
    EXPECT_EQ(made->Colliders().size(), 1u);
    EXPECT_NE(made->Colliders()[0]->Native(), nullptr);
    // The ground and the made box remain; the rock has left the count.
    EXPECT_EQ(world.BodyCount(), 2u);
    EXPECT_TRUE(groundHeard.log.empty());
    world.FixedStep();
    // Being kinematic it ignores gravity, and one step at 1 unit/s moves it 1/60. Had it taken
    // part in the first step too, it would be at 5 + 2/60.
    EXPECT_NEAR(made->Position().x, 5.0f + 1.0f / 60.0f, 1e-4f);  // made after step one
}

TEST(Contact, DisabledColliderStopsCollidingAndReportsExit) {
    PhysicsWorld world;
    Body* ground = MakeBox(world, BodyType::Static, {0, -0.5f}, {20, 1}, "ground");
    Body* rock = MakeBox(world, BodyType::Dynamic, {0, 1}, {0.5f, 0.5f}, "rock");
    RecordingListener heard;
    rock->SetListener(&heard);
    StepFor(world, 60);
    EXPECT_EQ(heard.Count("contact+"), 1);
    // The ground's collider is switched off, yet the exit is expected at the rock's listener: the
    // other side of the pair must be told as well.
    ground->Colliders()[0]->SetEnabled(false);
    StepFor(world, 30);
    EXPECT_EQ(heard.Count("contact-"), 1);
    EXPECT_LT(rock->Position().y, 0.0f);
}

TEST(Contact, NegativeGroupsNeverCollideLayersFollowTheMatrix) {
    PhysicsWorld world;
    int birds = world.AddLayer("Birds");
    MakeBox(world, BodyType::Static, {0, -0.5f}, {20, 1}, "ground");
    Body* bird = MakeBox(world, BodyType::Dynamic, {0, 1}, {0.5f, 0.5f}, "bird", false, birds);
    BodyDef bd;
    bd.type = BodyType::Dynamic;
    // Both bones share this negative group and the ground does not, so they ignore each other but
    // still land.
    bd.group = -3;
    bd.position = {4, 1};
    Body* boneA = world.CreateBody(bd);
    boneA->CreateCollider({.size = {0.5f, 0.5f}});
    // Only 0.4 above the first bone, with boxes 0.5 high, so the two overlap from the start.
    bd.position = {4, 1.4f};
    Body* boneB = world.CreateBody(bd);
    boneB->CreateCollider({.size = {0.5f, 0.5f}});
    // Set after the colliders exist, so the change has to reach them too. Layer 0 is the one
    // MakeBox gives the ground by default.
    world.SetLayersCollide(birds, 0, false);
    StepFor(world, 60);
    // The slab reaches from y 0 down to -1, so the bird's centre has passed right through it.
    EXPECT_LT(bird->Position().y, -1.0f);            // falls through the ground
    EXPECT_NEAR(boneA->Position().y, 0.25f, 0.05f);  // lands on the ground
    EXPECT_NEAR(boneB->Position().y, 0.25f, 0.05f);  // and its group mate inside it
    // Equal x shows that the overlapping bones never pushed each other sideways.
    EXPECT_NEAR(boneA->Position().x, boneB->Position().x, 1e-3f);
}

}  // namespace
}  // namespace engine
