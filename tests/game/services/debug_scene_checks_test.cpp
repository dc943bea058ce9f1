// The ray check and the skeleton aiming check, each on objects in a running scene.
#include <gtest/gtest.h>

#include <cmath>

#include "content/heroes/hero_figures.h"
#include "content/heroes/hero_skeleton.h"
#include "engine/render/renderer2d.h"
#include "game/services/ray_test.h"
#include "game/services/test_skeleton.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

using engine::Vec2;

class DebugSceneChecks : public engine::testing::EngineTest {};

TEST_F(DebugSceneChecks, RayPutsPoint3TheSameStepBeyondPoint2EveryFrame) {
    struct Case {
        Vec2 p1, p2, p3;
        float length;
    };
    const Case cases[] = {
        {{1, 1}, {4, 5}, {7, 9}, 5.0f},
        {{0, 0}, {-6, 8}, {-12, 16}, 10.0f},
        {{2, -3}, {2, -3}, {2, -3}, 0.0f},  // one point: no direction, point3 on point2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p2.x << "," << c.p2.y);
        engine::Object* a = Make("point1");
        engine::Object* b = Make("point2");
        // point3 under a moved parent: it is placed in the world, not in its parent's frame.
        engine::Object* parent = Make("holder");
        parent->transform.localPosition = {30, -20};
        engine::Object* p3 = Make("point3", parent);
        a->transform.localPosition = c.p1;
        b->transform.localPosition = c.p2;
        auto* test = Make("Test")->AddComponent<parabola::Test>();
        test->point1 = a;
        test->point2 = b;
        test->point3 = p3;
        Step();
        EXPECT_NEAR(p3->transform.position().x, c.p3.x, 1e-4f);
        EXPECT_NEAR(p3->transform.position().y, c.p3.y, 1e-4f);
        EXPECT_NEAR(test->length, c.length, 1e-4f);
        EXPECT_FLOAT_EQ(test->dir.z, 0.0f);
        EXPECT_NEAR(test->ray.origin.x, c.p2.x, 1e-4f);
        EXPECT_NEAR(test->ray.direction.Length(), c.length > 0 ? 1.0f : 0.0f, 1e-4f);
    }
}

TEST_F(DebugSceneChecks, RayFollowsAMovedPointOnTheNextFrame) {
    engine::Object* a = Make("point1");
    engine::Object* b = Make("point2");
    engine::Object* c = Make("point3");
    b->transform.localPosition = {1, 0};
    auto* test = Make("Test")->AddComponent<parabola::Test>();
    test->point1 = a;
    test->point2 = b;
    test->point3 = c;
    Step();
    EXPECT_NEAR(c->transform.position().x, 2.0f, 1e-4f);
    b->transform.localPosition = {0, -3};
    Step();
    EXPECT_NEAR(c->transform.position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(c->transform.position().y, -6.0f, 1e-4f);
}

class SkeletonAim : public DebugSceneChecks {
  protected:
    SkeletonAim() {
        engine::Object* cam = Make("Main Camera");
        camera = cam->AddComponent<engine::CameraComponent>();
        camera->camera.size = 5.0f;  // 72 pixels a unit on 1280x720, world origin at the centre
        figure = Make("Hero");
        figure->transform.localScale = {1.5f, 1.5f};
        renderer = figure->AddComponent<HeroFigureRenderer>();
        renderer->animation.SetData(HeroSkeletonData(1));
        renderer->Play("idle");
        test = figure->AddComponent<TestSkeleton>();
        test->boneName = std::string(kBoneArmRUp);
        test->skeletonAnimation = &renderer->animation;
        test->camera = camera;
        Step();
    }
    static Vec2 Screen(Vec2 world) { return {640.0f + 72.0f * world.x, 360.0f - 72.0f * world.y}; }

    // The angle in degrees between the aim bone's axis in the world and the way to the target.
    float AimError(Vec2 target) const {
        const engine::Skeleton& skeleton = renderer->animation.skeleton();
        const engine::Pose2 pose = skeleton.WorldPose(test->bone());
        const float rad = pose.rotation / engine::kRad2Deg;
        const auto world = figure->transform.WorldMatrix();
        const Vec2 origin = world.Apply(pose.position);
        const Vec2 axis = world.Apply(pose.position + Vec2{std::cos(rad), std::sin(rad)}) - origin;
        const Vec2 want = target - origin;
        const float cross = axis.x * want.y - axis.y * want.x;
        const float dot = axis.x * want.x + axis.y * want.y;
        return std::abs(std::atan2(cross, dot)) * engine::kRad2Deg;
    }

    engine::CameraComponent* camera = nullptr;
    engine::Object* figure = nullptr;
    HeroFigureRenderer* renderer = nullptr;
    TestSkeleton* test = nullptr;
};

TEST_F(SkeletonAim, WhileHeldTheFigureFacesThePointerAndTheBonePointsAtIt) {
    ASSERT_GE(test->bone(), 0);
    struct Case {
        Vec2 target;
        bool mirrored;
    };
    const Case cases[] = {
        {{4.0f, 2.5f}, false},   // ahead and above
        {{-4.0f, 1.0f}, true},   // behind: the figure turns round
        {{-3.0f, -1.5f}, true},  // behind and below the shoulder
        {{3.5f, 0.5f}, false},   // ahead again: it turns back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        engine.input.Press(Screen(c.target));
        Step(2);
        EXPECT_TRUE(test->isAiming());
        EXPECT_EQ(figure->transform.localScale.x < 0.0f, c.mirrored);
        EXPECT_FLOAT_EQ(std::abs(figure->transform.localScale.x), 1.5f);
        EXPECT_LT(AimError(c.target), 2.0f);
    }
}

TEST_F(SkeletonAim, WithoutThePointerOrTheBoneNothingIsTurned) {
    const Vec2 target{-4.0f, 2.0f};
    Step(3);
    EXPECT_FALSE(test->isAiming());
    EXPECT_GT(figure->transform.localScale.x, 0.0f);
    EXPECT_GT(AimError(target), 20.0f);  // the idle arm does not point behind

    // A bone name the skeleton lacks: the figure still turns, no bone is driven.
    engine::Object* other = Make("Other");
    auto* r = other->AddComponent<HeroFigureRenderer>();
    r->animation.SetData(HeroSkeletonData(2));
    auto* t = other->AddComponent<TestSkeleton>();
    t->boneName = "no_such_bone";
    t->skeletonAnimation = &r->animation;
    t->camera = camera;
    engine.input.Press(Screen(target));
    Step(2);
    EXPECT_EQ(t->bone(), -1);
    EXPECT_LT(other->transform.localScale.x, 0.0f);
}

}  // namespace
}  // namespace parabola
