/*
 * Checks that blending 2D poses interpolates positions linearly, turns the short way round and
 * clamps the blend factor, for single poses and for whole bone lists.
 */
#include "engine/math/pose_blend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PoseBlend, ShortestAngleAndClampedLerp) {
    struct Case {
        float from, to, t, expected;
    };
    // From 170 to -170 the short way is +20, so halfway is 180, not wrapped to -180. A factor of
    // -1 acts as 0 and 2 as 1, and at 1 the target angle comes back unwrapped: 750, not 30.
    const Case cases[] = {
        {0.0f, 90.0f, 0.5f, 45.0f},           {170.0f, -170.0f, 0.5f, 180.0f},
        {-170.0f, 170.0f, 0.5f, -180.0f},     {10.0f, 350.0f, 0.5f, 0.0f},
        {0.0f, 720.0f + 30.0f, 1.0f, 750.0f}, {20.0f, 80.0f, -1.0f, 20.0f},
        {20.0f, 80.0f, 2.0f, 80.0f},
    };
    for (const Case& c : cases) {
        Pose2 p = BlendPose({{0, 0}, c.from}, {{4, -2}, c.to}, c.t);
        EXPECT_NEAR(p.rotation, c.expected, 1e-3f) << c.from << " -> " << c.to << " @" << c.t;
    }
    Pose2 half = BlendPose({{0, 0}, 0}, {{4, -2}, 0}, 0.25f);
    EXPECT_EQ(half.position, (Vec2{1.0f, -0.5f}));
    EXPECT_NEAR(DeltaAngle(350.0f, 10.0f), 20.0f, 1e-4f);
    EXPECT_NEAR(DeltaAngle(10.0f, 350.0f), -20.0f, 1e-4f);
    // A half turn counts as -180, so differences lie in [-180, 180).
    EXPECT_NEAR(DeltaAngle(0.0f, 180.0f), -180.0f, 1e-4f);
}

TEST(PoseBlend, BoneByBoneAndExtraTargetBonesKept) {
    std::vector<Pose2> from = {{{0, 0}, 0}, {{1, 0}, 90}};
    std::vector<Pose2> to = {{{2, 0}, 90}, {{1, 2}, 0}, {{5, 5}, 45}};
    auto out = BlendPoses(from, to, 0.5f);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].position, (Vec2{1, 0}));
    EXPECT_NEAR(out[0].rotation, 45.0f, 1e-4f);
    EXPECT_EQ(out[1].position, (Vec2{1, 1}));
    EXPECT_NEAR(out[1].rotation, 45.0f, 1e-4f);
    EXPECT_EQ(out[2].position, (Vec2{5, 5}));
    EXPECT_TRUE(BlendPoses({}, {}, 0.5f).empty());
}

}  // namespace
}  // namespace engine
