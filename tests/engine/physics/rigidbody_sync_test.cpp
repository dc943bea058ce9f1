// Bodies on objects: a kinematic body goes where its object is, under whatever parent, even
// while its pose waits to be taken; a dynamic body carries its object along, and goes where code
// puts the object, but not back to an object nobody moved.
#include <gtest/gtest.h>

#include "engine/physics/physics_scene.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class RigidbodySyncTest : public testing::EngineTest {
  protected:
    ~RigidbodySyncTest() override { scene().Clear(); }

    Rigidbody2D* BodyOn(Object* o, BodyType type) {
        auto* rb = o->AddComponent<Rigidbody2D>(BodyDef{.type = type, .name = o->name});
        ColliderDef box;
        box.size = {0.2f, 0.2f};
        rb->AddCollider(box);
        return rb;
    }
    static void ExpectOnItsObject(const Rigidbody2D* rb) {
        SCOPED_TRACE(rb->gameObject()->name);
        const Vec2 at = rb->transform().position();
        EXPECT_NEAR(rb->body()->Position().x, at.x, 1e-4f);
        EXPECT_NEAR(rb->body()->Position().y, at.y, 1e-4f);
        EXPECT_NEAR(rb->body()->Rotation(), rb->transform().rotation(), 1e-3f);
    }
};

TEST_F(RigidbodySyncTest, KinematicBodiesFollowTheirObjectsUnderEachParent) {
    Object* a = Make("a");
    Object* b = Make("b");
    Rigidbody2D* bodies[] = {
        BodyOn(Make("a1", a), BodyType::Kinematic), BodyOn(Make("a2", a), BodyType::Kinematic),
        BodyOn(Make("b1", b), BodyType::Kinematic), BodyOn(Make("alone"), BodyType::Kinematic)};
    bodies[0]->transform().localPosition = {1.0f, 0.0f};
    bodies[1]->transform().localPosition = {0.0f, 2.0f};
    bodies[1]->transform().localRotation = 30.0f;
    bodies[2]->transform().localPosition = {-1.0f, 0.5f};
    for (int frame = 0; frame < 4; ++frame) {
        // Both parents move and turn differently every frame, and so does a child.
        a->transform.localPosition = {3.0f * float(frame), 1.0f};
        a->transform.localRotation = 20.0f * float(frame);
        b->transform.localPosition = {-2.0f, -1.0f * float(frame)};
        b->transform.localRotation = -45.0f;
        b->transform.localScale = {1.0f + 0.5f * float(frame), 1.0f};
        bodies[3]->transform().localPosition = {0.0f, float(frame)};
        Step();
        for (const Rigidbody2D* rb : bodies)
            ExpectOnItsObject(rb);
    }
}

TEST_F(RigidbodySyncTest, ADynamicBodyGoesWhereCodePutsItsObjectOnly) {
    Object* o = Make("falling");
    Rigidbody2D* rb = BodyOn(o, BodyType::Dynamic);
    Step(10);
    ExpectOnItsObject(rb);
    EXPECT_LT(o->transform.position().y, -0.01f);  // it falls and carries the object

    o->transform.localPosition = {5.0f, 5.0f};  // moved by code: the body goes there
    Step();
    EXPECT_NEAR(rb->body()->Position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->body()->Position().y, 5.0f, 0.1f);
    ExpectOnItsObject(rb);

    // Moved by hand while the object stays put: the object follows the body, not the other way.
    rb->body()->SetTransform({-3.0f, 2.0f}, 0.0f);
    Step();
    EXPECT_NEAR(rb->body()->Position().x, -3.0f, 1e-4f);
    EXPECT_NEAR(rb->body()->Position().y, 2.0f, 0.1f);
    ExpectOnItsObject(rb);
}

TEST_F(RigidbodySyncTest, AWaitingBodyTakesItsPoseBeforeSomethingCanMeetIt) {
    PhysicsScene::Of(scene()).world.SetGravity({0.0f, 0.0f});
    Object* wall = Make("wall");
    Rigidbody2D* held = BodyOn(wall, BodyType::Kinematic);
    Object* box = Make("box");
    box->transform.localPosition = {20.0f, 0.0f};
    Rigidbody2D* moving = BodyOn(box, BodyType::Dynamic);
    // Moved by code while nothing is near: the wall's body waits, reading as where it goes.
    for (int frame = 0; frame < 5; ++frame) {
        wall->transform.localPosition = {0.01f * float(frame), 0.0f};
        Step();
        EXPECT_TRUE(held->body()->PosePending());
        ExpectOnItsObject(held);
    }
    // It jumps while the box flies at it: the box meets it where it went, not where it waited.
    wall->transform.localPosition = {5.0f, 0.0f};
    moving->body()->SetVelocity({-12.0f, 0.0f});
    Step(90);
    EXPECT_FALSE(held->body()->PosePending());
    EXPECT_NEAR(box->transform.position().x, 5.2f, 0.05f);
}

}  // namespace
}  // namespace engine
