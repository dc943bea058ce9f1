/*
 * Poses a small bone chain, a stick figure and a one-bone skin, and compares the results with
 * poses worked out by hand. Local poses, the root and the flip are inputs; UpdateWorld turns them
 * into the world transforms that WorldPose, FollowPoint, ExportWorldPoses and Skin::Draw then
 * read, so the tests call it after changing an input and before reading. MakeChain supplies the
 * shared three-bone skeleton, and ExpectPose and ExpectAngle compare within a tolerance. Drawing
 * is checked through a backend that records its calls instead of showing them.
 */
#include "engine/anim/skeleton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/painter.h"
#include "tests/engine/anim/recording_backend.h"
#include "tests/engine/anim/stick_figure_fixture.h"

namespace engine {
namespace {

// Angles equal up to whole turns.
void ExpectAngle(float actual, float expected, const char* what) {
    // The remainder lies between -180 and 180, so 270 against -90 gives 360 and then 0, and a
    // value just under 360 counts as close to 0 rather than a whole turn away.
    float d = std::remainder(actual - expected, 360.0f);
    EXPECT_NEAR(d, 0.0f, 1e-3f) << what << ": " << actual << " vs " << expected;
}

void ExpectPose(const Pose2& p, Vec2 pos, float rot, const char* what) {
    EXPECT_NEAR(p.position.x, pos.x, 1e-4f) << what;
    EXPECT_NEAR(p.position.y, pos.y, 1e-4f) << what;
    ExpectAngle(p.rotation, rot, what);
}

// a -> b -> c, each turned relative to its parent.
Skeleton MakeChain() {
    // With no root and no flip, a stands at (1,0) turned 90. Bone b is 2 along a, so at (1,2)
    // turned 180, and c is 1 along b, so at (0,2) turned 180 - 45 = 135. The expected values below
    // start from these numbers.
    Skeleton s;
    s.AddBone("a", -1, 2.0f, {1.0f, 0.0f}, 90.0f);
    s.AddBone("b", "a", 1.0f, {2.0f, 0.0f}, 90.0f);
    s.AddBone("c", "b", 0.5f, {1.0f, 0.0f}, -45.0f);
    return s;
}

TEST(Skeleton, WorldPoseOfNestedBonesUnderRootAndFlip) {
    struct Case {
        const char* name;
        Affine2 root;
        bool flip;
        Pose2 expected[3];
    };
    // The flip is applied before the root. In "flipped and moved", a goes from (1,0) to (-1,0) and
    // then by (5,1) to (4,1); the other order would put it at (-6,1). Under the root turned 90,
    // b's 180 becomes 270, written here as -90, which ExpectAngle treats as equal.
    const Case cases[] = {
        {"identity", Affine2::Identity(), false, {{{1, 0}, 90}, {{1, 2}, 180}, {{0, 2}, 135}}},
        // Mirroring maps x to -x and an angle r to 180 - r.
        {"flipped", Affine2::Identity(), true, {{{-1, 0}, 90}, {{-1, 2}, 0}, {{0, 2}, 45}}},
        {"flipped and moved",
         Affine2::Translation({5, 1}),
         true,
         {{{4, 1}, 90}, {{4, 3}, 0}, {{5, 3}, 45}}},
        {"root turned 90",
         Affine2::FromTRS({}, 90, {1, 1}),
         false,
         {{{0, 1}, 180}, {{-2, 1}, -90}, {{-2, 0}, -135}}},
        {"root scaled 2",
         Affine2::FromTRS({}, 0, {2, 2}),
         false,
         {{{2, 0}, 90}, {{2, 4}, 180}, {{0, 4}, 135}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Skeleton s = MakeChain();
        s.SetRoot(c.root);
        s.SetFlipX(c.flip);
        s.UpdateWorld();
        for (int i = 0; i < 3; ++i)
            ExpectPose(s.WorldPose(i), c.expected[i].position, c.expected[i].rotation,
                       s.bone(i).name.c_str());
        // The exported poses are the same numbers, in bone order.
        auto poses = s.ExportWorldPoses();
        // A fatal check, because the loop below indexes the vector and would read past its end if
        // it were short.
        ASSERT_EQ(poses.size(), 3u);
        for (int i = 0; i < 3; ++i)
            ExpectPose(poses[size_t(i)], c.expected[i].position, c.expected[i].rotation, "export");
    }
}

TEST(Skeleton, FollowPointAlongBoneAndUnknownName) {
    Skeleton s = MakeChain();
    s.UpdateWorld();
    Pose2 tip;
    // The offset is in the bone's own space: 2 along a, which points up from (1,0), gives (1,2).
    // The rotation returned is the bone's.
    ASSERT_TRUE(s.FollowPoint("a", tip, {2.0f, 0.0f}));
    ExpectPose(tip, {1, 2}, 90, "tip of a is the origin of b");
    // The odd starting value shows that a failed lookup leaves the caller's pose position alone
    // instead of zeroing it.
    Pose2 untouched{{7, 7}, 7};
    EXPECT_FALSE(s.FollowPoint("nope", untouched));
    EXPECT_EQ(untouched.position, Vec2(7, 7));
    EXPECT_EQ(s.FindBone("c"), 2);
    // Names are matched by case, and a name not found gives -1 rather than an index.
    EXPECT_EQ(s.FindBone("C"), -1);
}

TEST(Skeleton, ChangedLocalPosesGiveWhatAFreshSkeletonGives) {
    // Posed again and again (moved only, turned, scaled, moved back), the world transforms are
    // always those of a skeleton posed once from the rest pose.
    struct Change {
        int bone;
        BoneLocal local;
    };
    // The changes build on one another and are not undone between steps. A change to bone 0 must
    // also reach b and c, whose own local poses stay the same.
    const Change changes[] = {
        {0, {{1.5f, 0.2f}, 90.0f, {1.0f, 1.0f}}},   // moved only
        {0, {{1.5f, -0.3f}, 90.0f, {1.0f, 1.0f}}},  // moved only again
        {1, {{2.0f, 0.0f}, 120.0f, {1.0f, 1.0f}}},  // turned
        {2, {{1.0f, 0.5f}, -45.0f, {2.0f, 0.5f}}},  // moved and scaled
        {2, {{1.2f, 0.5f}, -45.0f, {2.0f, 0.5f}}},  // moved only, scaled
        {0, {{1.0f, 0.0f}, 90.0f, {1.0f, 1.0f}}},   // back where it started
    };
    Skeleton posed = MakeChain();
    posed.UpdateWorld();
    for (const Change& change : changes) {
        posed.local(change.bone) = change.local;
        posed.UpdateWorld();
        Skeleton fresh = MakeChain();
        // All three local poses are copied, not just the latest change, since posed still carries
        // the earlier ones.
        for (int i = 0; i < 3; ++i)
            fresh.local(i) = posed.local(i);
        fresh.UpdateWorld();
        for (int i = 0; i < 3; ++i) {
            const Affine2& a = posed.WorldTransform(i);
            const Affine2& b = fresh.WorldTransform(i);
            // Exact equality on purpose: a tolerance would hide small errors that build up over
            // repeated updates, or a moved-only update that rounds differently from a full one.
            EXPECT_EQ(a.a, b.a);
            EXPECT_EQ(a.b, b.b);
            EXPECT_EQ(a.c, b.c);
            EXPECT_EQ(a.d, b.d);
            EXPECT_EQ(a.tx, b.tx);
            EXPECT_EQ(a.ty, b.ty);
        }
    }
}

TEST(Skeleton, AddBoneRefusesDuplicatesAndBadParents) {
    Skeleton s;
    // A parent of -1 makes a root bone, and success returns the new bone's index. The refusals
    // that follow are a repeated name, an empty name, a parent index out of range and an unknown
    // parent name; each returns -1, and the final count shows that none of them left a bone
    // behind.
    EXPECT_EQ(s.AddBone("root", -1, 1, {}), 0);
    EXPECT_EQ(s.AddBone("root", 0, 1, {}), -1);
    EXPECT_EQ(s.AddBone("", 0, 1, {}), -1);
    EXPECT_EQ(s.AddBone("x", 5, 1, {}), -1);
    EXPECT_EQ(s.AddBone("y", "missing", 1, {}), -1);
    EXPECT_EQ(s.boneCount(), 1);
}

TEST(Skeleton, ImportedWorldPosesSurviveTheNextWorldUpdate) {
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "flipped" : "facing right");
        Skeleton s = MakeChain();
        // A root away from the origin makes the import undo both the root and the flip when it
        // goes from world to local poses.
        s.SetRoot(Affine2::Translation({3, -1}));
        s.SetFlipX(flip);
        s.UpdateWorld();
        auto poses = s.ExportWorldPoses();
        // What a ragdoll hands back: every bone moved and turned.
        for (size_t i = 0; i < poses.size(); ++i) {
            // Each bone moves by a different amount: (0,-1), (0.5,-1) and (1,-1), with turns of
            // 30, 60 and 90. The old local offsets therefore no longer fit, and the import has to
            // work out new ones for the children too.
            poses[i].position += Vec2(0.5f * float(i), -1.0f);
            poses[i].rotation += 30.0f * float(i + 1);
        }
        ASSERT_TRUE(s.ImportWorldPoses(poses));
        for (int i = 0; i < 3; ++i)
            ExpectPose(s.WorldPose(i), poses[size_t(i)].position, poses[size_t(i)].rotation,
                       "after import");
        // A flipped skeleton stays mirrored bone by bone.
        EXPECT_EQ(s.WorldTransform(2).Determinant() < 0, flip);
        // This update rebuilds the world transforms from the local poses. Had the import set the
        // world side alone, the old pose would come back here.
        s.UpdateWorld();
        for (int i = 0; i < 3; ++i)
            ExpectPose(s.WorldPose(i), poses[size_t(i)].position, poses[size_t(i)].rotation,
                       "after update");
    }
    Skeleton s = MakeChain();
    // Two poses for three bones: a wrong count is refused.
    std::vector<Pose2> tooFew(2);
    EXPECT_FALSE(s.ImportWorldPoses(tooFew));
}

TEST(Skeleton, RestPoseComesBackAndWorldToParentSpacePlacesABone) {
    Skeleton s = MakeChain();
    s.local(1).rotation = 10.0f;
    s.SetToRestPose();
    EXPECT_EQ(s.local(1).rotation, 90.0f);
    s.SetFlipX(true);
    // WorldToParentSpace below reads the parent's world transform, so the flip has to be worked in
    // first; otherwise the target would be converted through the unflipped parent.
    s.UpdateWorld();
    // Put bone c's origin at a world point through its parent's space.
    Vec2 target{-3.0f, 4.0f};
    s.local(2).position = s.WorldToParentSpace(2, target);
    s.UpdateWorld();
    // The bone's own rotation is passed as the expected one, so this checks the position alone.
    ExpectPose(s.WorldPose(2), target, s.WorldPose(2).rotation, "placed");
}

TEST(StickFigure, StandsOnItsFeetAboutTwoPointSixTall) {
    auto data = testing::MakeStickFigure();
    // Works on a copy, which leaves the skeleton held by data as it was built.
    Skeleton s = data->skeleton;
    s.UpdateWorld();
    Pose2 foot, headTop, hand;
    ASSERT_TRUE(s.FollowPoint("leg_l_down", foot, {testing::kStickLeg, 0}));
    // The head bone starts at the bottom of the head circle, so its top is a whole diameter, two
    // radii, along the bone.
    ASSERT_TRUE(s.FollowPoint("head", headTop, {2 * testing::kStickHeadRadius, 0}));
    ASSERT_TRUE(s.FollowPoint("arm_r_down", hand, {testing::kStickArm, 0}));
    EXPECT_NEAR(foot.position.y, 0.0f, 1e-4f);
    EXPECT_NEAR(headTop.position.y, 2.6f, 1e-4f);
    EXPECT_NEAR(testing::kStickHeight, 2.6f, 1e-6f);
    // Arms hang down beside the body.
    EXPECT_NEAR(hand.position.x, 0.0f, 1e-4f);
    // An upper limit: the hand hangs at least two arm lengths below 1.9, give or take the small
    // tolerance.
    EXPECT_LT(hand.position.y, 1.9f - 2 * testing::kStickArm + 1e-3f);
    EXPECT_EQ(s.boneCount(), 11);
}

TEST(Skin, DrawsPartsInOrderAndMirrorsWithTheSkeleton) {
    Skeleton s;
    s.AddBone("arm", -1, 1.0f, {0, 0});
    Skin skin;
    const Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    // The parts are added out of order, with the last argument setting the draw order: red stroke
    // 0, green polygon 1, blue circle 2. The circle on an unknown bone and the two-point polygon
    // produce no draw call, which leaves three.
    skin.AddCircle("arm", {1, 0}, 0.2f, blue, 2)
        .AddStroke("arm", 0.1f, red, 0)
        .AddPolygon("arm", {{0, 0}, {1, 0}, {0, 1}}, green, 1)
        .AddCircle("missing", {0, 0}, 1, red, 0)
        .AddPolygon("arm", {{0, 0}, {1, 0}}, red, 5);  // too few points: ignored
    Camera cam;
    testing::RecordingBackend backend;
    Painter painter(backend, cam);
    for (bool flip : {false, true}) {
        // Without this the second pass would still hold the first pass's calls and count six.
        backend.calls.clear();
        s.SetFlipX(flip);
        s.UpdateWorld();
        skin.Draw(painter, s);
        ASSERT_EQ(backend.calls.size(), 3u);
        EXPECT_EQ(backend.calls[0].color, red);
        EXPECT_EQ(backend.calls[1].color, green);
        EXPECT_EQ(backend.calls[2].color, blue);
        // The circle sits at the bone's tip, on the side the figure faces.
        Vec2 centre = cam.ScreenToWorld(backend.calls[2].points[0]);
        EXPECT_NEAR(centre.x, flip ? -1.0f : 1.0f, 1e-3f);
        // The backend records the radius in pixels; dividing by the pixels per unit brings it back
        // to world units.
        EXPECT_NEAR(backend.calls[2].size / cam.pixelsPerUnit(), 0.2f, 1e-3f);
        Vec2 lineEnd = cam.ScreenToWorld(backend.calls[0].points[1]);
        EXPECT_NEAR(lineEnd.x, flip ? -1.0f : 1.0f, 1e-3f);
    }
    // The painter's model is left as it was.
    EXPECT_EQ(painter.model().tx, 0.0f);
    EXPECT_EQ(painter.model().a, 1.0f);
}

}  // namespace
}  // namespace engine
