// Bone followers keep their objects on points of an animated skeleton: in the frame loop (where
// the followers of one figure follow in one go) each lands where the bone puts it, its x axis
// along the bone's, mirrored or not, and exactly where a follower following alone would.
#include "game/duel/bone_follower.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/skeleton_renderer.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

using engine::Object;
using engine::Vec2;

std::shared_ptr<const engine::SkeletonData> WavingFigure() {
    auto data = std::make_shared<engine::SkeletonData>();
    engine::Skeleton& s = data->skeleton;
    s.AddBone("hip", -1, 0.0f, {0.0f, 1.0f});
    s.AddBone("arm", "hip", 0.6f, {0.1f, 0.4f}, 30.0f);
    s.AddBone("hand", "arm", 0.3f, {0.6f, 0.0f}, -20.0f);
    engine::AnimationClip& wave = data->animations->Add("wave");
    wave.AddRotationKey("arm", 0.0f, 0.0f, engine::Ease::InOutSine)
        .AddRotationKey("arm", 0.5f, 70.0f, engine::Ease::InOutSine)
        .AddRotationKey("arm", 1.0f, 0.0f);
    wave.AddTranslationKey("hip", 0.0f, {}).AddTranslationKey("hip", 1.0f, {0.0f, -0.1f});
    return data;
}

uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

class BoneFollowerTest : public engine::testing::EngineTest {
  protected:
    BoneFollowerTest() {
        root = Make("figure");
        root->transform.localPosition = {2.0f, -1.0f};
        root->transform.localRotation = 10.0f;
        figure = root->AddComponent<engine::SkeletonRenderer>();
        figure->animation.SetData(WavingFigure());
        figure->animation.state().SetAnimation(0, "wave", true);
    }
    ~BoneFollowerTest() override { scene().Clear(); }

    BoneFollower* Follower(Object* parent, const char* bone, Vec2 offset) {
        Object* o = Make(bone, parent);
        auto* f = o->AddComponent<BoneFollower>();
        f->skeleton = figure;
        f->bone = figure->animation.skeleton().FindBone(bone);
        f->offset = offset;
        followers.push_back(f);
        return f;
    }

    Object* root = nullptr;
    engine::SkeletonRenderer* figure = nullptr;
    std::vector<BoneFollower*> followers;
};

TEST_F(BoneFollowerTest, EachFollowerSitsOnItsBoneAsIfItFollowedAlone) {
    // Two on one bone (one of them turned half about y), one with a negative x scale, one
    // hung on another follower, and one that keeps its handedness while the figure is flipped.
    BoneFollower* arm = Follower(root, "arm", {0.3f, 0.0f});
    Follower(root, "arm", {0.6f, 0.05f})->transform().flipY = true;
    Follower(root, "hand", {0.15f, 0.0f})->transform().localScale.x = -1.0f;
    Follower(arm->gameObject(), "hand", {0.3f, 0.0f});
    Follower(root, "hip", {0.0f, -0.5f})->keepHandedness = true;
    for (bool flipped : {false, true}) {
        figure->animation.skeleton().SetFlipX(flipped);
        Step(7);
        const engine::Skeleton& s = figure->animation.skeleton();
        for (BoneFollower* f : followers) {
            SCOPED_TRACE(f->gameObject()->name);
            const engine::Affine2& bone = s.WorldTransform(f->bone);
            const engine::Affine2 world = f->transform().WorldMatrix();
            const Vec2 at = bone.Apply(f->offset);
            EXPECT_NEAR(world.tx, at.x, 1e-4f);
            EXPECT_NEAR(world.ty, at.y, 1e-4f);
            const Vec2 axis = Vec2{world.a, world.b}.Normalized();
            const Vec2 boneAxis = Vec2{bone.a, bone.b}.Normalized();
            EXPECT_NEAR(axis.x, boneAxis.x, 1e-4f);
            EXPECT_NEAR(axis.y, boneAxis.y, 1e-4f);

            // Following alone afterwards changes nothing, bit for bit.
            const engine::Transform before = f->transform();
            f->Follow();
            const engine::Transform& after = f->transform();
            EXPECT_EQ(Bits(after.localPosition.x), Bits(before.localPosition.x));
            EXPECT_EQ(Bits(after.localPosition.y), Bits(before.localPosition.y));
            EXPECT_EQ(Bits(after.localRotation), Bits(before.localRotation));
            EXPECT_EQ(Bits(after.localScale.y), Bits(before.localScale.y));
        }
        // The handed follower is mirrored with the figure.
        EXPECT_EQ(followers.back()->transform().localScale.y < 0.0f, flipped);
    }
}

}  // namespace
}  // namespace parabola
