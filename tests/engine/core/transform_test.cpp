/*
 * Checks how a child's world pose follows from its parent's position, rotation, scale and half
 * turn, and that it can be set and kept in world terms. A table of parent poses gives the expected
 * point, which is also taken back through the inverse. The second test moves one child between
 * parents of different handedness and expects the same world pose each time.
 */
#include "engine/core/transform.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using TransformTest = testing::EngineTest;

// Compares each axis by itself, as rotation through sine and cosine does not give exact values.
void ExpectNear(Vec2 a, Vec2 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
}

TEST_F(TransformTest, ChildWorldPointUnderRotationScaleAndMirroring) {
    struct Case {
        const char* what;
        float rot;
        Vec2 scale;
        bool flipY;
        Vec2 expected;  // world position of a child at local (1, 0.5) under a parent at (2, 3)
    };
    // For "rotated 90" the offset (1, 0.5) turns into (-0.5, 1), and adding (2, 3) gives (1.5, 4).
    // The last row fixes the order: rotation comes first and the half turn then negates x, giving
    // (0.5, 1) and so (2.5, 4). The other order would give (1.5, 2).
    const Case cases[] = {
        {"plain", 0, {1, 1}, false, {3, 3.5f}},
        {"rotated 90", 90, {1, 1}, false, {1.5f, 4}},
        {"scaled", 0, {2, 2}, false, {4, 4}},
        {"negative x scale mirrors", 0, {-1, 1}, false, {1, 3.5f}},
        {"half turn about y mirrors", 0, {1, 1}, true, {1, 3.5f}},
        {"half turn then rotation", 90, {1, 1}, true, {2.5f, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Object* parent = Make("p");
        parent->transform.localPosition = {2, 3};
        parent->transform.localRotation = c.rot;
        parent->transform.localScale = c.scale;
        parent->transform.flipY = c.flipY;
        Object* child = Make("c", parent);
        child->transform.localPosition = {1, 0.5f};
        ExpectNear(child->transform.position(), c.expected);
        // The expected point is where the child itself sits, so in the child's own space it must
        // be the origin.
        ExpectNear(child->transform.InverseTransformPoint(c.expected), {0, 0});
        EXPECT_EQ(parent->transform.IsMirrored(), c.scale.x < 0 || c.flipY);
    }
}

TEST_F(TransformTest, WorldSettersAndReparentingKeepTheWorldPose) {
    Object* parent = Make("p");
    parent->transform.localPosition = {5, -1};
    parent->transform.localRotation = 30;
    parent->transform.flipY = true;
    Object* child = Make("c", parent);
    // The parent is turned and flipped, so the setters have to work out local values that differ
    // from the world ones given here.
    child->transform.SetPosition({1, 2});
    child->transform.SetRotation(45);
    ExpectNear(child->transform.position(), {1, 2});
    EXPECT_NEAR(child->transform.rotation(), 45, 1e-3f);

    // Passing true keeps the world pose, so the local values are recomputed for the new parent, or
    // for none.
    child->SetParent(nullptr, true);
    ExpectNear(child->transform.position(), {1, 2});
    EXPECT_NEAR(child->transform.rotation(), 45, 1e-3f);

    Object* other = Make("o");
    // A mirroring scale of size 2 means that both the local offset and the local angle have to
    // change for the world pose to hold.
    other->transform.localScale = {-2, 2};
    child->SetParent(other, true);
    ExpectNear(child->transform.position(), {1, 2});
    EXPECT_NEAR(child->transform.rotation(), 45, 1e-3f);
}

}  // namespace
}  // namespace engine
