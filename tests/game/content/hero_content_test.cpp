// The hero content: every figure has the clips and bones the duel relies on, the colliders
// follow the body-part order, looks are distinct and drawings stay where they belong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "content/heroes/hero_animations.h"
#include "content/heroes/hero_colliders.h"
#include "content/heroes/hero_figures.h"
#include "content/heroes/hero_look.h"
#include "content/heroes/hero_portrait.h"
#include "content/heroes/hero_skeleton.h"
#include "content/heroes/weapon_shapes.h"
#include "engine/render/painter.h"
#include "game/foundation/body_parts.h"

namespace parabola {
namespace {

using engine::Vec2;

// Records how much is drawn and the screen box it covers.
class BoundsBackend final : public engine::RenderBackend {
  public:
    // With the 720 below, this puts the screen centre at (640, 360), the point the projectile test
    // measures from.
    int width() const override { return 1280; }
    int height() const override { return 720; }
    void BeginFrame(engine::Color) override {}
    void EndFrame() override {}
    // The vertices are enough, since a polygon never reaches outside the box around its corners.
    // Each vertex adds one to calls, so calls is a sign that something was drawn and not a number
    // of shapes.
    void FillPolygon(std::span<const Vec2> pts, engine::Color) override {
        for (Vec2 p : pts)
            Grow(p, 0.0f);
    }
    void FillCircle(Vec2 c, float r, engine::Color) override { Grow(c, r); }
    // Half the width is added around both ends in every direction, so the box may be slightly
    // larger than the line but never smaller.
    void DrawLine(Vec2 a, Vec2 b, float w, engine::Color, bool) override {
        Grow(a, w * 0.5f);
        Grow(b, w * 0.5f);
    }
    // Text leaves both the box and the count alone, so a drawing made of text alone would look
    // empty to these tests.
    void DrawText(std::string_view, Vec2, const engine::TextStyle&) override {}
    Vec2 MeasureText(std::string_view, const engine::TextStyle&) override { return {}; }
    void SetClip(std::optional<engine::RectI>) override {}
    bool SaveScreenshot(const std::string&) override { return false; }

    int calls = 0;
    // The box starts inside out, so the first point replaces both corners. With nothing drawn it
    // stays that way, which is why the tests assert calls before they read it.
    Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};

  private:
    void Grow(Vec2 p, float r) {
        ++calls;
        min = {std::min(min.x, p.x - r), std::min(min.y, p.y - r)};
        max = {std::max(max.x, p.x + r), std::max(max.y, p.y + r)};
    }
};

engine::Camera UnitCamera() {
    engine::Camera cam;  // 72 pixels per unit, origin at the screen centre
    // The size is half the visible height in units: 720 / (2 * 5) gives the 72 pixels.
    cam.size = 5.0f;
    return cam;
}

// A bone runs along its own x axis, so (length, 0) is its far end. The index is used without a
// check, so the bone must exist, and UpdateWorld must have run since the last change of pose.
float TipY(const engine::Skeleton& s, std::string_view bone) {
    int i = s.FindBone(bone);
    return s.FollowPoint(i, {s.bone(i).length, 0.0f}).position.y;
}

// The parameter is a hero id, which starts at 1, and not an index into the looks table.
class EveryHero : public ::testing::TestWithParam<int> {};

TEST_P(EveryHero, FigureHasEveryClipBoneAndSkinPart) {
    auto data = BuildHeroSkeletonData(GetParam());
    ASSERT_NE(data, nullptr);
    for (std::string_view name : RequiredHeroAnimationNames()) {
        const auto* clip = data->animations->Find(name);
        // Fatal, because the clip is dereferenced on the next line.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->duration(), 0.0f) << name;
    }
    EXPECT_GE(data->skeleton.FindBone(kAimBoneName), 0);
    for (const auto& c : BodyColliders())
        EXPECT_GE(data->skeleton.FindBone(c.bone), 0) << c.name;
    for (const auto& f : FollowPoints())
        EXPECT_GE(data->skeleton.FindBone(f.bone), 0) << f.field;
    // An empty skin would let the loop below pass without checking a single part.
    ASSERT_FALSE(data->skin.empty());
    for (const auto& part : data->skin.parts())
        EXPECT_GE(data->skeleton.FindBone(part.bone), 0) << part.bone;
}

TEST_P(EveryHero, LoopingClipsEndWhereTheyStartAndFeetStayOnTheGround) {
    auto data = BuildHeroSkeletonData(GetParam());
    // A copy is posed, so the figure's own skeleton stays at rest.
    engine::Skeleton s = data->skeleton;
    auto poseAt = [&](const engine::AnimationClip& clip, float t) {
        // Starts from rest so that nothing of the previous pose leaks into this one. The world
        // poses are refreshed only after the clip is applied, since they are what gets exported.
        s.SetToRestPose();
        clip.Apply(s, t);
        s.UpdateWorld();
        std::vector<engine::Pose2> poses = s.ExportWorldPoses();
        return poses;
    };
    for (std::string_view name : {"idle", "aim", "idle-fear", "idle-menu", "idle-angry",
                                  "idle_laugh", "idle_laugh_2", "idle_menu_2", "victory"}) {
        const auto& clip = *data->animations->Find(name);
        // Each call returns its own list, so the first pose survives the second call, which moves
        // the same skeleton again.
        auto a = poseAt(clip, 0.0f), b = poseAt(clip, clip.duration());
        // Only positions are compared, but a bone that ends at another angle also shows wherever
        // it carries a child away from the joint.
        for (size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(a[i].position.x, b[i].position.x, 1e-3f) << name << " bone " << i;
            EXPECT_NEAR(a[i].position.y, b[i].position.y, 1e-3f) << name << " bone " << i;
        }
    }
    // Standing clips keep the lower foot planted while the body breathes or crouches.
    for (std::string_view name : {"idle", "aim", "idle-fear", "attack-1"}) {
        const auto& clip = *data->animations->Find(name);
        // Samples at eighths of the clip: 0, 0.125, 0.25 and so on for a clip of one second. The
        // duration must be above zero, or t would never advance.
        for (float t = 0.0f; t <= clip.duration(); t += clip.duration() / 8.0f) {
            poseAt(clip, t);
            // The lower tip is taken because one foot may lift as long as the other stays down.
            float foot = std::min(TipY(s, kBoneLegLDown), TipY(s, kBoneLegRDown));
            EXPECT_NEAR(foot, 0.0f, 0.05f) << name << " at " << t;
        }
    }
}

// Range leaves out its end, so the extra 1 is what includes the last hero.
INSTANTIATE_TEST_SUITE_P(Heroes, EveryHero, ::testing::Range(1, kHeroCount + 1));

TEST(HeroSkeleton, StandsAboutTwoPointSixTallWithFeetOnTheGround) {
    engine::Skeleton s;
    BuildHeroSkeleton(s);
    s.UpdateWorld();
    EXPECT_NEAR(TipY(s, kBoneLegLDown), 0.0f, 1e-4f);
    EXPECT_NEAR(TipY(s, kBoneLegRDown), 0.0f, 1e-4f);
    float headTop = TipY(s, kBoneHead);
    // The fixed limits catch a change of kHeroHeight itself; the comparison with the constant
    // further down only proves that skeleton and constant agree.
    EXPECT_GT(headTop, 2.4f);
    EXPECT_LT(headTop, 2.8f);
    EXPECT_NEAR(headTop, kHeroHeight, 1e-4f);
}

TEST(HeroSkeleton, TurningTheAimBoneSwingsBothArmsAndTheWeapon) {
    engine::Skeleton s;
    BuildHeroSkeleton(s);
    s.UpdateWorld();
    const int aim = s.FindBone(kAimBoneName);
    // Reads both hands and the weapon from the current world poses, so it has to be called again
    // after each UpdateWorld.
    auto tips = [&] {
        return std::vector<Vec2>{s.FollowPoint(s.FindBone(kBoneArmRDown), {kHeroArm, 0}).position,
                                 s.FollowPoint(s.FindBone(kBoneArmLDown), {kHeroArm, 0}).position,
                                 s.WorldPose(s.FindBone(kBoneWeapon)).position};
    };
    auto before = tips();
    s.local(aim).rotation += 90.0f;  // arms hanging down swing to point forward
    // Changing a local rotation does not move the world poses until this runs.
    s.UpdateWorld();
    auto after = tips();
    Vec2 shoulder = s.WorldPose(aim).position;
    for (size_t i = 0; i < before.size(); ++i) {
        // A point hanging at (0, -d) from the shoulder lands on (d, 0) after a quarter turn. So
        // each tip must start more than half a unit below the shoulder and end level with it, more
        // than half a unit ahead.
        EXPECT_LT(before[i].y, shoulder.y - 0.5f) << i;
        EXPECT_NEAR(after[i].y, shoulder.y, 1e-3f) << i;
        EXPECT_GT(after[i].x, shoulder.x + 0.5f) << i;
    }
}

TEST(HeroAnimations, FinishLeavesTheFigureLyingOnTheGround) {
    auto data = BuildHeroSkeletonData(1);
    engine::Skeleton s = data->skeleton;
    const auto& clip = *data->animations->Find("finish");
    // The skeleton is a fresh copy, so no reset is needed before applying the last moment of the
    // clip.
    clip.Apply(s, clip.duration());
    s.UpdateWorld();
    // One head radius along the head bone is the middle of the head. It must be low but still
    // above the ground, so a figure sunk into the floor fails too.
    float headCentre = s.FollowPoint(s.FindBone(kBoneHead), {kHeroHeadRadius, 0}).position.y;
    EXPECT_LT(headCentre, 0.8f);
    EXPECT_GT(headCentre, 0.0f);
    EXPECT_LT(s.WorldPose(s.FindBone(kBoneHip)).position.y, 0.5f);
}

TEST(HeroColliders, BodyPartsComeInTypeHitOrderThenTheStandingBox) {
    struct Expected {
        TypeHit hit;
        std::string_view name;
        std::string_view bone;
    };
    // The right leg's names cross over on purpose: the weapons read them that way.
    const Expected table[] = {
        {TypeHit::HEAD, "BoxHead", kBoneHead},
        {TypeHit::BODY, "BoxBody", kBoneBody},
        {TypeHit::HAND_L_UP, "BoxHandLeftUp", kBoneArmLUp},
        {TypeHit::HAND_L_DOWN, "BoxHandLeftDown", kBoneArmLDown},
        {TypeHit::HAND_R_UP, "BoxHandRightUp", kBoneArmRUp},
        {TypeHit::HAND_R_DOWN, "BoxHandRightDown", kBoneArmRDown},
        {TypeHit::FOOT_L_UP, "BoxFoodLeftUp", kBoneLegLUp},
        {TypeHit::FOOT_L_DOWN, "BoxFoodLeftDown", kBoneLegLDown},
        {TypeHit::FOOT_R_UP, "BoxFoodRigtDown", kBoneLegRUp},
        {TypeHit::FOOT_R_DOWN, "BoxFoodRigtUp", kBoneLegRDown},
    };
    auto list = BodyColliders();
    // Ten body parts and the standing box make 11. The assertion also guards the indexing by
    // TypeHit below.
    ASSERT_GE(list.size(), 11u);
    for (const auto& e : table) {
        // The hit type is the position in the list, so inserting a collider among the body parts
        // would shift every later one.
        const auto& c = list[size_t(e.hit)];
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(c.bone, e.bone) << e.name;
        EXPECT_EQ(c.typeHit, int(e.hit)) << e.name;
        // The shape decides which field carries the dimensions: size for a box, radius otherwise.
        if (c.shape == ColliderShape::Box) {
            EXPECT_GT(c.size.x, 0.0f) << e.name;
            EXPECT_GT(c.size.y, 0.0f) << e.name;
        } else {
            EXPECT_GT(c.radius, 0.0f) << e.name;
        }
    }
    // The standing box has to stay last. Its -1 marks it as no body part and must not be used as
    // an index.
    const auto& stand = list[kStandColliderIndex];
    EXPECT_EQ(kStandColliderIndex, int(list.size()) - 1);
    EXPECT_EQ(stand.typeHit, -1);
    std::set<std::string_view> names;
    // insert reports false for a name already in the set, so a duplicate is named in the failure.
    for (const auto& c : list)
        EXPECT_TRUE(names.insert(c.name).second) << c.name;
    // The standing box stays on while a shot leaves: it must sit at the feet, well below the
    // hand that throws.
    engine::Skeleton s;
    BuildHeroSkeleton(s);
    s.UpdateWorld();
    // The middle of the box's top edge: half the height above its centre in the bone's own space,
    // then carried into the world.
    Vec2 standTop =
        s.FollowPoint(s.FindBone(stand.bone), stand.center + Vec2{0, stand.size.y * 0.5f}).position;
    EXPECT_LT(standTop.y, 0.5f);
    EXPECT_GE(s.FollowPoint(s.FindBone(stand.bone), stand.center).position.y, 0.0f);
}

TEST(HeroLooks, EveryHeroHasItsOwnPaletteAndBarColour) {
    const auto& looks = AllHeroLooks();
    ASSERT_EQ(int(looks.size()), kHeroCount);
    for (size_t i = 0; i < looks.size(); ++i) {
        // Position and id are one apart: the look at index 0 has id 1.
        EXPECT_EQ(int(looks[i].id), int(i) + 1);
        EXPECT_FALSE(looks[i].accessories.empty()) << i;
        // Starting after i visits each pair once and never compares a look with itself.
        for (size_t j = i + 1; j < looks.size(); ++j) {
            EXPECT_FALSE(looks[i].palette == looks[j].palette) << i << " and " << j;
            EXPECT_FALSE(looks[i].healthBar == looks[j].healthBar) << i << " and " << j;
        }
    }
    std::set<int> weapons;
    for (const auto& l : looks)
        weapons.insert(int(l.weapon));
    // The set drops duplicates, so its size reaches kHeroCount only if no two heroes share a
    // weapon.
    EXPECT_EQ(int(weapons.size()), kHeroCount);
    // Ids outside the table fall back instead of reading past it.
    EXPECT_EQ(&HeroLookById(0), &looks.front());
    EXPECT_EQ(&HeroLookById(kHeroCount + 1), &looks.front());
    // Lookup by index falls back differently: -1 gives the last look, while an id out of range
    // gives the first.
    EXPECT_EQ(&HeroLookByIndex(-1), &looks.back());
}

TEST(HeroDrawings, ProjectilesDrawAroundTheirCentre) {
    engine::Camera cam = UnitCamera();
    // Weapons count from 0 here, unlike hero ids.
    for (int w = 0; w < kHeroCount; ++w) {
        BoundsBackend backend;
        engine::Painter painter(backend, cam);
        DrawProjectile(painter, static_cast<IndexWeapon>(w));
        ASSERT_GT(backend.calls, 0) << w;
        // Within the stated radius (with some glow), around the screen centre.
        float reach = ProjectileRadius(w) * 1.5f * cam.pixelsPerUnit();
        // The reach is in pixels: a radius of 0.2 gives 0.2 * 1.5 * 72 = 21.6. Each side is
        // checked alone, so a small drawing that sits off centre can still fail.
        Vec2 c{640.0f, 360.0f};
        EXPECT_GT(backend.min.x, c.x - reach) << w;
        EXPECT_LT(backend.max.x, c.x + reach) << w;
        EXPECT_GT(backend.min.y, c.y - reach) << w;
        EXPECT_LT(backend.max.y, c.y + reach) << w;
    }
}

TEST(HeroDrawings, PortraitsStayInsideTheirSquare) {
    engine::Camera cam = UnitCamera();
    // The -1 has to draw something as well, since calls is asserted for every index.
    for (int i : {0, 7, 13, 20, 21, -1}) {
        BoundsBackend backend;
        engine::Painter painter(backend, cam);
        DrawHeroPortrait(painter, i, {1.0f, -1.0f}, 2.0f);
        ASSERT_GT(backend.calls, 0);
        // A square of side 2 centred on (1, -1) runs from (0, 0) to (2, -2). World y points up and
        // screen y down, so that is (640, 360) to (784, 504) in pixels.
        Vec2 lo = cam.WorldToScreen({0.0f, 0.0f}), hi = cam.WorldToScreen({2.0f, -2.0f});
        // Half a pixel of slack absorbs rounding at the edges.
        EXPECT_GE(backend.min.x, lo.x - 0.5f) << i;
        EXPECT_LE(backend.max.x, hi.x + 0.5f) << i;
        EXPECT_GE(backend.min.y, lo.y - 0.5f) << i;
        EXPECT_LE(backend.max.y, hi.y + 0.5f) << i;
    }
}

}  // namespace
}  // namespace parabola
