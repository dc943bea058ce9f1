/*
 * Checks ray casts and overlap queries against a row of three static boxes, and the layer table
 * that supplies their masks. The fixture builds a fresh world for each test, with a trigger first
 * and two solids on layers of their own behind it. What a query returns therefore shows whether
 * distance, mask and trigger option were each applied. The layer table is also tested alone, up to
 * the point where it is full.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collision_layers.h"
#include "physics_test_util.h"

namespace engine {
namespace {

using testing::MakeBox;

// Along +x from the origin: a trigger at x 2, a solid "near" at x 4 on layer Near, a solid
// "far" at x 8 on layer Far.
class RaycastScene : public ::testing::Test {
  protected:
    void SetUp() override {
        // The layers come first because the boxes are made with their indexes. The order of the
        // boxes matters too: the overlap test expects zone, near, far as the order of creation.
        nearLayer = world.AddLayer("Near");
        farLayer = world.AddLayer("Far");
        MakeBox(world, BodyType::Static, {2, 0}, {1, 1}, "zone", true);
        nearBox = MakeBox(world, BodyType::Static, {4, 0}, {1, 1}, "near", false, nearLayer);
        MakeBox(world, BodyType::Static, {8, 0}, {1, 1}, "far", false, farLayer);
    }
    std::string HitName(uint32_t mask, QueryTriggers triggers, float distance = 20.0f) {
        auto hit = world.Raycast({0, 0}, {1, 0}, distance, mask, triggers);
        // The ray gives at most one hit, the nearest, so a name also proves that whatever stands
        // before it was skipped.
        return hit ? hit->collider->Name() : "none";
    }

    PhysicsWorld world;
    int nearLayer = 0;
    int farLayer = 0;
    Body* nearBox = nullptr;
};

TEST_F(RaycastScene, MasksAndTriggerOption) {
    const auto& layers = world.Layers();
    struct Case {
        uint32_t mask;
        QueryTriggers triggers;
        float distance;
        const char* expected;
    };
    // The boxes are 1 wide, so their left faces are at x 1.5, 3.5 and 7.5. A ray of length 3 stops
    // short of 3.5 and finds nothing on Near or Far. A mask of 0 selects no layer, so even the
    // trigger is missed with Collide.
    const Case cases[] = {
        {kAllLayers, QueryTriggers::Ignore, 20.0f, "near"},
        {kAllLayers, QueryTriggers::Collide, 20.0f, "zone"},
        {layers.MaskOf({"Far"}), QueryTriggers::Ignore, 20.0f, "far"},
        {layers.MaskOf({"Far"}), QueryTriggers::Collide, 20.0f, "far"},  // zone is on Default
        {layers.MaskOf({"Default", "Far"}), QueryTriggers::Collide, 20.0f, "zone"},
        {layers.MaskOf({"Near", "Far"}), QueryTriggers::Ignore, 3.0f, "none"},  // too short
        {0u, QueryTriggers::Collide, 20.0f, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HitName(c.mask, c.triggers, c.distance), c.expected)
            << "mask " << c.mask << " distance " << c.distance;
    }
}

TEST_F(RaycastScene, HitGeometryAndDisabledColliders) {
    // The length is in world units whatever the direction's length: the near face is at 4 - 0.5 =
    // 3.5, and the fraction is 3.5 / 20 = 0.175. Without scaling (2, 0) to unit length the ray
    // would be 40 long and the fraction half of that. The trigger at x 2 is passed over, so ray
    // casts ignore triggers by default.
    auto hit = world.Raycast({0, 0}, {2, 0}, 20.0f);  // direction need not be unit
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 3.5f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit->distance, 3.5f, 0.02f);
    EXPECT_NEAR(hit->fraction, 3.5f / 20.0f, 1e-3f);

    nearBox->Colliders()[0]->SetEnabled(false);
    EXPECT_EQ(HitName(kAllLayers, QueryTriggers::Ignore), "far");
    // The collider is switched on again before the body is switched off, so the second check
    // depends on the body's switch alone.
    nearBox->Colliders()[0]->SetEnabled(true);
    nearBox->SetEnabled(false);
    EXPECT_EQ(HitName(kAllLayers, QueryTriggers::Ignore), "far");

    // No direction, no length, and a ray pointing away from all the boxes each give an empty
    // result.
    EXPECT_FALSE(world.Raycast({0, 0}, {0, 0}, 5.0f));
    EXPECT_FALSE(world.Raycast({0, 0}, {1, 0}, 0.0f));
    EXPECT_FALSE(world.Raycast({0, 0}, {-1, 0}, 50.0f));
    // Ends that round to one point, or a start that is not a number: no hit, and no abort.
    EXPECT_FALSE(world.Raycast({1000.0f, 0}, {1, 0}, 1e-6f));
    EXPECT_FALSE(world.Raycast({std::nanf(""), 0}, {1, 0}, 5.0f));
}

TEST_F(RaycastScene, OverlapsReturnCollidersInCreationOrder) {
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs)
            out.push_back(c->Name());
        return out;
    };
    // The circle covers x 1.8 to 4.2, which reaches the zone's right face at 2.5 and near's left
    // face at 3.5. Unlike the ray cast, an overlap returns triggers unless told to ignore them.
    EXPECT_EQ(names(world.OverlapCircle({3, 0}, 1.2f)), (std::vector<std::string>{"zone", "near"}));
    EXPECT_EQ(names(world.OverlapCircle({3, 0}, 1.2f, kAllLayers, QueryTriggers::Ignore)),
              (std::vector<std::string>{"near"}));
    // The area covers all three boxes; the zone drops out because its layer, Default, is not in
    // the mask.
    EXPECT_EQ(names(world.OverlapAabb({{1, -1}, {9, 1}}, world.Layers().MaskOf({"Near", "Far"}))),
              (std::vector<std::string>{"near", "far"}));
    EXPECT_TRUE(world.OverlapCircle({3, 5}, 1.0f).empty());
    EXPECT_TRUE(world.OverlapCircle({3, 0}, 0.0f).empty());

    // Into a kept list: the same colliders, and nothing left over from the list's last use.
    std::vector<Collider*> kept;
    world.OverlapCircle({3, 0}, 1.2f, kept);
    EXPECT_EQ(names(kept), (std::vector<std::string>{"zone", "near"}));
    world.OverlapCircle({3, 0}, 1.2f, kept, kAllLayers, QueryTriggers::Ignore);
    EXPECT_EQ(names(kept), (std::vector<std::string>{"near"}));
    // A radius of 0 finds nothing but must still empty the list, or the caller would read the last
    // query's colliders.
    world.OverlapCircle({3, 0}, 0.0f, kept);
    EXPECT_TRUE(kept.empty());
}

TEST(CollisionLayers, NamesAndSymmetricMatrix) {
    CollisionLayers layers;
    EXPECT_EQ(layers.IndexOf("Default"), 0);
    int player = layers.Add("Player");
    EXPECT_EQ(player, 1);
    // Adding a known name returns its index and takes no new slot; an empty name is refused with
    // -1.
    EXPECT_EQ(layers.Add("Player"), 1);
    EXPECT_EQ(layers.Add(""), -1);
    EXPECT_EQ(layers.IndexOf("Nope"), -1);
    EXPECT_TRUE(layers.Collides(0, player));
    // Set in one order and read in both: a single call has to change both halves of the matrix.
    // Player against itself is a separate entry and stays on.
    layers.SetCollides(player, 0, false);
    EXPECT_FALSE(layers.Collides(0, player));
    EXPECT_FALSE(layers.Collides(player, 0));
    EXPECT_TRUE(layers.Collides(player, player));
    EXPECT_EQ(layers.CollisionMask(0) & (1u << player), 0u);
    EXPECT_FALSE(layers.Collides(-1, 0));
    EXPECT_FALSE(layers.Collides(0, 32));
    // Default and Player hold 0 and 1, so the loop takes every index that is left and the next Add
    // has to fail.
    for (int i = 2; i < CollisionLayers::kMaxLayers; ++i) {
        EXPECT_EQ(layers.Add("L" + std::to_string(i)), i);
    }
    EXPECT_EQ(layers.Add("OneTooMany"), -1);
    EXPECT_EQ(layers.NameOf(31), "L31");
    EXPECT_EQ(layers.NameOf(40), "");
    // An unknown name adds no bit instead of spoiling the mask. The shifts use 1u because bit 31
    // is the sign bit of an int.
    EXPECT_EQ(layers.MaskOf({"Player", "L31", "Nope"}), (1u << 1) | (1u << 31));
}

}  // namespace
}  // namespace engine
