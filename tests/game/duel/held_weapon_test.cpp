// The held weapon and the aim pose in running duels, with the templates the game registers: a
// duelist holds its weapon on the shot bone while it aims and lets it go at the launch, and its
// aiming arm points along the shot, human or computer, facing either way.
#include <gtest/gtest.h>

#include <cmath>

#include "app/game_module.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/core/object.h"
#include "game/ai/shot_ai_state.h"
#include "game/duel/camera_controller.h"
#include "game/duel/data_player_public.h"
#include "game/duel/prepare_shot_player_state.h"
#include "game/duel/state_player_controller.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

class HeldWeaponTest : public DuelTest {
  protected:
    HeldWeaponTest() {
        for (int t = 0; t < 12; ++t)
            records.SetTutWeapon(t);
        records.SetInt(match_keys::kNumberWin, 9);
        RegisterGameTemplates(engine.templates);
    }
    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    bool InState(int id, State* StatePlayerController::*which) {
        StatePlayerController* m = Player(id)->stateController;
        return m->currentState == m->*which;
    }
    void WaitFor(int id, State* StatePlayerController::*which, int frames = 10 * 60) {
        for (int i = 0; i < frames && !InState(id, which); ++i)
            Frame();
    }
    engine::Vec2 Screen(engine::Vec2 world) {
        return Match()->cameraController->camera->camera.WorldToScreen(world);
    }
    // The world direction of the aiming bone's x axis, the way the arms and weapon point.
    engine::Vec2 ArmDirection(int id) {
        const engine::Skeleton& s = Player(id)->skeletonAnimation->animation.skeleton();
        return s.WorldTransform(Player(id)->dataPlayerStatic->bone())
            .ApplyVector({1, 0})
            .Normalized();
    }
    static float AngleOf(engine::Vec2 v) { return std::atan2(v.y, v.x) * engine::kRad2Deg; }
    static float AngleBetween(engine::Vec2 a, engine::Vec2 b) {
        return std::fabs(std::remainder(AngleOf(a) - AngleOf(b), 360.0f));
    }
    // The held weapon of a duelist: the first child of its shot point.
    engine::Object* HeldWeapon(int id) {
        engine::Object* hand = Player(id)->dataPlayerStatic->transShotBoneFollow;
        return hand && !hand->children().empty() ? hand->children().front() : nullptr;
    }
    bool Holding(int id) {
        engine::Object* w = HeldWeapon(id);
        return w && w->activeInHierarchy();
    }
};

TEST_F(HeldWeaponTest, TheHumanHoldsItsWeaponThroughItsTurnAndLetsGoAtTheRelease) {
    StartDuel(TYPE_MODE::FRIENDS, 1, 5);
    WaitFor(0, &StatePlayerController::prepareShotState);
    ASSERT_TRUE(InState(0, &StatePlayerController::prepareShotState));
    EXPECT_TRUE(Holding(0)) << "held from the start of the turn";
    EXPECT_FALSE(Holding(1)) << "the waiting duelist holds nothing";
    engine::Object* first = HeldWeapon(0);
    StepSeconds(0.6f);
    engine.input.Press(Screen({0, 3}));
    Frame();
    engine.input.Move(Screen({-6, 2}));
    Frame();
    EXPECT_TRUE(Holding(0)) << "held while the pull is shown";
    engine.input.Release(Screen({-6, 2}));
    Frame();
    EXPECT_TRUE(InState(0, &StatePlayerController::shotState) ||
                InState(0, &StatePlayerController::idleState));
    EXPECT_FALSE(Holding(0)) << "the flying projectile takes its place";
    // The other duelist's turn comes: it takes up its own weapon; the first stays empty-handed.
    WaitFor(1, &StatePlayerController::prepareShotState);
    ASSERT_TRUE(InState(1, &StatePlayerController::prepareShotState));
    EXPECT_TRUE(Holding(1));
    EXPECT_FALSE(Holding(0));
    EXPECT_EQ(HeldWeapon(0), first) << "made once and kept";
}

TEST_F(HeldWeaponTest, TheHumansArmPointsAlongThePullWhicheverWayItFaces) {
    StartDuel(TYPE_MODE::FRIENDS, 1, 5);
    WaitFor(0, &StatePlayerController::prepareShotState);
    StepSeconds(2.0f);  // the camera settles, so screen points stay on their world points
    auto* aim = static_cast<PrepareShotPlayerState*>(Player(0)->stateController->prepareShotState);
    // Up and right, down and right, steeply up and left, and level left (facing round).
    for (engine::Vec2 to : {engine::Vec2{-4, 1}, {-3, 3.5f}, {0.5f, 0}, {4, 3}}) {
        engine.input.Press(Screen({0, 3}));
        Frame();
        engine.input.Move(Screen(to));
        Frame();
        Frame();  // one frame posed by the figure's own update
        // Where the release would send the shot.
        const float a = aim->angleZReal * engine::kDeg2Rad;
        const engine::Vec2 shot{std::cos(a), std::sin(a)};
        EXPECT_EQ(shot.x < 0.0f, Player(0)->skeletonAnimation->animation.skeleton().flipX());
        EXPECT_LT(AngleBetween(ArmDirection(0), shot), 1.5f)
            << "pull to " << to.x << "," << to.y << ": arm at " << AngleOf(ArmDirection(0))
            << ", shot at " << aim->angleZReal;
        // The aim point lies along the shot from the aiming origin, the force's length away.
        const engine::Skeleton& s = Player(0)->skeletonAnimation->animation.skeleton();
        const engine::Vec2 point = s.SkeletonToWorld().Apply(aim->aimPoint);
        const engine::Vec2 origin = Player(0)->dataPlayerStatic->pointOrgin->transform.position();
        EXPECT_NEAR((point - origin).Length(), aim->distance, 0.05f);
        EXPECT_LT(AngleBetween(point - origin, shot), 1.5f);
    }
}

TEST_F(HeldWeaponTest, TheComputerHoldsItsWeaponWhileItAimsAndItsArmEndsAtTheElevation) {
    records.SetInt(match_keys::kNumberWin, 3);
    StartDuel(TYPE_MODE::AI_OFFLINE, 4, 9);
    StepSeconds(4.0f);  // past the intro
    StatePlayerController* machine = Player(1)->stateController;
    auto* shot = static_cast<ShotAIState*>(machine->shotState);
    for (float elevation : {15.0f, 40.0f, 60.0f}) {
        Player(1)->parameterPlayer.engleShot = elevation;
        Player(1)->parameterPlayer.positionTarget = Player(0)->transform().position();
        const double start = engine.time.time;
        machine->TransitionToState(shot);
        Frame();
        EXPECT_TRUE(Holding(1)) << "taken up as the aim starts";
        float lastArm = 0.0f, offPoint = 0.0f;
        for (int i = 0; i < 600 && shot->timeLaunched < start; ++i) {
            // The arm points at the aim point from its own root, the shoulder.
            const engine::Skeleton& sk = Player(1)->skeletonAnimation->animation.skeleton();
            const engine::Vec2 point = sk.SkeletonToWorld().Apply(shot->skeletonSpacePoint);
            const engine::Vec2 shoulder =
                sk.WorldPose(Player(1)->dataPlayerStatic->bone()).position;
            lastArm = AngleOf(ArmDirection(1));
            if (shot->countUpdate > 0.0f)  // posed from the sweep's first step on
                offPoint = std::max(offPoint, AngleBetween(ArmDirection(1), point - shoulder));
            Frame();
        }
        ASSERT_GE(shot->timeLaunched, start) << "never launched";
        EXPECT_LT(offPoint, 0.5f) << "the arm follows the aim point";
        // Facing left, towards the local duelist: the aim line from the aiming origin rose to
        // the elevation above the leftward horizontal; the arm, pivoting at the shoulder a
        // little off that origin, sees the same point a degree or so steeper.
        EXPECT_NEAR(shot->aimAngle, elevation, 0.5f);
        EXPECT_NEAR(180.0f - lastArm, elevation, 2.5f);
        EXPECT_FALSE(Holding(1)) << "gone from the hand at the launch";
        StepSeconds(0.6f);
        EXPECT_FALSE(Holding(1)) << "and not back while it waits";
    }
}

}  // namespace
}  // namespace parabola::testing
