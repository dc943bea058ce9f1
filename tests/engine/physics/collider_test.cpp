/*
 * Checks the world bounds and containment of colliders built from descriptions, then what happens
 * when a contact listener destroys a collider while contacts are being delivered. The first part
 * puts one body at (10, 5) for each case and compares the box it reads with one worked out by
 * hand. The second sinks a body with two colliders slightly into a ground box and reads back what
 * a recording listener on each body heard.
 */
#include <gtest/gtest.h>

#include "physics_test_util.h"

namespace engine {
namespace {

struct ShapeCase {
    const char* label;
    ColliderDef def;
    Aabb expected;  // world bounds with the body at (10, 5), unrotated
};

class ColliderShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShapes, BoundsMatchTheDescription) {
    const ShapeCase& c = GetParam();
    PhysicsWorld world;
    Body* body = world.CreateBody({.position = {10, 5}});
    Collider* collider = body->CreateCollider(c.def);
    ASSERT_NE(collider->Native(), nullptr);
    Aabb box = collider->Bounds();
    // Box2D pads polygons by a skin of 0.01.
    EXPECT_NEAR(box.min.x, c.expected.min.x, 0.015f) << c.label;
    EXPECT_NEAR(box.min.y, c.expected.min.y, 0.015f) << c.label;
    EXPECT_NEAR(box.max.x, c.expected.max.x, 0.015f) << c.label;
    EXPECT_NEAR(box.max.y, c.expected.max.y, 0.015f) << c.label;
    Vec2 centre = (c.expected.min + c.expected.max) * 0.5f;
    // For the triangle the centre (11, 5.5) is (1, 0.5) on the body, exactly on the slanted edge
    // from (2, 0) to (0, 1), so a point on an edge has to count as inside.
    EXPECT_TRUE(collider->Contains(centre)) << c.label;
    EXPECT_FALSE(collider->Contains(c.expected.max + Vec2{0.1f, 0.1f})) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderShapes,
    ::testing::Values(
        ShapeCase{"box", {.size = {2, 1}, .offset = {1, 0}}, {{10, 4.5f}, {12, 5.5f}}},
        ShapeCase{"turned box", {.size = {2, 1}, .angle = 90}, {{9.5f, 4}, {10.5f, 6}}},
        ShapeCase{"circle",
                  {.shape = ShapeType::Circle, .radius = 0.5f, .offset = {0, 1}},
                  {{9.5f, 5.5f}, {10.5f, 6.5f}}},
        ShapeCase{
            "capsule", {.shape = ShapeType::Capsule, .size = {2, 0.5f}}, {{9, 4.75f}, {11, 5.25f}}},
        ShapeCase{"short capsule is a circle",
                  {.shape = ShapeType::Capsule, .size = {0.4f, 0.5f}},
                  {{9.75f, 4.75f}, {10.25f, 5.25f}}},
        ShapeCase{"triangle",
                  {.shape = ShapeType::Polygon, .vertices = {{0, 0}, {2, 0}, {0, 1}}},
                  {{10, 5}, {12, 6}}},
        ShapeCase{
            "flat outline falls back to its box",
            {.shape = ShapeType::Polygon, .size = {1, 1}, .vertices = {{0, 0}, {1, 0}, {2, 0}}},
            {{9.5f, 4.5f}, {10.5f, 5.5f}}}),
    [](const auto& info) {
        std::string name = info.param.label;
        for (char& ch : name) {
            // GoogleTest accepts only letters, digits and underscores here, so "turned box"
            // becomes "turned_box". The cast matters because isalnum is undefined for negative
            // char values.
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST(Collider, DestroyedDuringDeliveryHearsNothingMoreAndGoesAfterIt) {
    PhysicsWorld world;
    Body* ground = testing::MakeBox(world, BodyType::Static, {0, -0.5f}, {20, 1}, "ground");
    // The ground's top is at y 0 and the rock's colliders reach down to 0.2 - 0.25 = -0.05, so
    // both overlap it from the start and the first step has two contacts to report.
    Body* rock = world.CreateBody({.type = BodyType::Dynamic, .position = {0, 0.2f}});
    rock->CreateCollider({.size = {0.5f, 0.5f}, .offset = {-0.3f, 0}, .name = "left"});
    rock->CreateCollider({.size = {0.5f, 0.5f}, .offset = {0.3f, 0}, .name = "right"});
    testing::RecordingListener groundHeard, rockHeard;
    ground->SetListener(&groundHeard);
    rock->SetListener(&rockHeard);
    groundHeard.onContact = [&](const ContactInfo& c) {
        // Runs inside the delivery for "left", while the contact of "right" from the same step is
        // still to come. That one must then reach neither listener.
        if (c.other->Name() == "left") rock->DestroyCollider(rock->FindCollider("right"));
    };
    world.FixedStep();
    ASSERT_EQ(groundHeard.Count("contact+"), 1);
    EXPECT_EQ(groundHeard.log[0].other, "left");
    ASSERT_EQ(rockHeard.log.size(), 1u);
    EXPECT_EQ(rockHeard.log[0].self, "left");
    ASSERT_EQ(rock->Colliders().size(), 1u);
    EXPECT_EQ(rock->FindCollider("right"), nullptr);
    testing::StepFor(world, 30);
    // "left" stays on the ground and the end of "right" is not reported, so no contact end is
    // expected even after more stepping.
    EXPECT_EQ(groundHeard.Count("contact-"), 0);
    EXPECT_NEAR(rock->Mass(), 1.0f, 1e-6f);
    EXPECT_GT(rock->Position().y, 0.0f);
}

}  // namespace
}  // namespace engine
