// Aiming: the pull gives angle and force, the duelist faces the shot, the read-out and dots
// follow, and touches are refused early in the turn, while paused (the HUD buttons:
// match_ui/hud_aim_test).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/skeleton_renderer.h"
#include "engine/render/renderer2d.h"
#include "game/duel/camera_controller.h"
#include "game/duel/data_player_public.h"
#include "game/duel/prepare_shot_player_state.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager_ingame.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

class PrepareShotTest : public DuelTest {
  protected:
    PrepareShotTest() {
        for (int t = 0; t < 12; ++t)
            records.SetTutWeapon(t);
        records.SetInt(match_keys::kNumberWin, 9);
        StartDuel(TYPE_MODE::AI_OFFLINE, 1, 2);
        // The match's own intro plays out (its zoom would move the pointer's world point
        // under a drag), then the local duelist's turn starts.
        for (int i = 0; i < 6 * 60 && !Aiming(); ++i)
            Frame();
    }
    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    PlayerController* Mine() { return Player(0); }
    PrepareShotPlayerState* Aim() {
        return static_cast<PrepareShotPlayerState*>(Mine()->stateController->prepareShotState);
    }
    bool Aiming() {
        return Mine()->stateController->currentState == Mine()->stateController->prepareShotState;
    }
    engine::Vec2 Screen(engine::Vec2 world) {
        return Match()->cameraController->camera->camera.WorldToScreen(world);
    }
    // A press at `from`, a drag to `to` and (optionally) a release there, in world units.
    void Drag(engine::Vec2 from, engine::Vec2 to, bool release = true) {
        engine.input.Press(Screen(from));
        Frame();
        engine.input.Move(Screen(to));
        Frame();
        if (release) {
            engine.input.Release(Screen(to));
            Frame();
        }
    }
    void WaitForTouches() { StepSeconds(0.55f); }
};

TEST_F(PrepareShotTest, TouchesWithinHalfASecondOfTheTurnStartAreIgnored) {
    ASSERT_TRUE(Aiming());
    Drag({0, 2}, {-3, 1});
    EXPECT_TRUE(Aiming());
    EXPECT_FALSE(Aim()->isDoingDrag);
    EXPECT_EQ(Aim()->distance, 0.0f);
}

TEST_F(PrepareShotTest, ReleaseFiresWithThePullsAngleAndForce) {
    WaitForTouches();
    Drag({0, 2}, {-3, 0});  // pull back and down: shoot right and up
    EXPECT_EQ(Mine()->stateController->currentState, Mine()->stateController->shotState);
    const float angle = std::atan2(2.0f, 3.0f) * 180.0f / 3.14159265f;
    EXPECT_NEAR(Mine()->parameterPlayer.engleShot, angle, 0.05f);
    EXPECT_NEAR(Mine()->parameterPlayer.magnitudeForce, std::sqrt(13.0f) * 0.4f, 1e-3f);
    EXPECT_FALSE(Mine()->skeletonAnimation->animation.skeleton().flipX());
}

// The pointer may pull further than full force; the force stops at the maximum there, as the
// keys' does, and so does the shot.
TEST_F(PrepareShotTest, LongPullIsCappedAtFullForceLikeTheKeysAndStopsTheDotsAtFullLength) {
    WaitForTouches();
    Drag({0, 2}, {-7, 2}, false);  // 7 units in landscape would be force 2.8
    EXPECT_NEAR(Aim()->distance, DataConfig::FORCE_MAX, 1e-3f);
    EXPECT_LE(Aim()->distance, DataConfig::FORCE_MAX * 1.0001f);
    DataPlayerPublic* d = Mine()->dataPlayerStatic;
    EXPECT_EQ(ReadOutText(d->txtForce), "100%");
    EXPECT_EQ(ReadOutText(d->txtAngle), "0");
    const engine::Vec2 origin = d->transShotBoneFollow->transform.position();
    ASSERT_EQ(d->transTest.size(), 5u);
    EXPECT_NEAR((d->transTest[4]->transform.position() - origin).Length(), 6.25f * 4 / 5, 1e-3f);
    EXPECT_NEAR((d->transTest[0]->transform.position() - origin).Length(), 0.5f, 1e-3f);
    for (engine::Object* dot : d->transTest)
        EXPECT_TRUE(dot->activeSelf());
    // Much further still: the same full force, and the shot leaves with it.
    engine.input.Move(Screen({-20, 2}));
    Frame();
    EXPECT_NEAR(Aim()->distance, DataConfig::FORCE_MAX, 1e-3f);
    EXPECT_NEAR(Aim()->angleZReal, 0.0f, 0.05f);
    engine.input.Release(Screen({-20, 2}));
    Frame();
    EXPECT_EQ(Mine()->stateController->currentState, Mine()->stateController->shotState);
    EXPECT_NEAR(Mine()->parameterPlayer.magnitudeForce, DataConfig::FORCE_MAX, 1e-3f);
}

TEST_F(PrepareShotTest, PullPastTheVerticalTurnsTheDuelistRound) {
    // The cases sit a hundredth of a unit either side of the axis: let the camera finish its
    // glide to the duelist first, so a screen point stays on its world point between frames.
    StepSeconds(2.0f);
    struct Case {
        engine::Vec2 to;  // from (0, 2)
        bool flipped;
        float displayed;
    };
    const Case cases[] = {
        {{3, 2.01f}, true, 0.0f},  // pull straight left, just above the axis
        {{3, 1.99f}, true, 0.0f},  // and just below it
        {{0, 0}, false, 90.0f},    // pull straight down: shoot up
        {{-2, 0}, false, 45.0f},
    };
    for (const Case& c : cases) {
        engine.input.Press(Screen({0, 2}));
        Frame();
        engine.input.Move(Screen(c.to));
        Frame();
        EXPECT_EQ(Mine()->skeletonAnimation->animation.skeleton().flipX(), c.flipped);
        EXPECT_NEAR(Aim()->angleZ, c.displayed, 0.5f);
        EXPECT_NEAR(std::abs(Aim()->angleZReal), c.flipped ? 180.0f : c.displayed, 0.5f);
    }
}

TEST_F(PrepareShotTest, TinyDragChangesNothing) {
    WaitForTouches();
    Drag({0, 2}, {-2, 1}, false);
    const float angle = Aim()->angleZReal, force = Aim()->distance;
    // Back to within 0.1 of the press point: the last longer sample stands.
    engine.input.Move(Screen({0.05f, 2.0f}));
    Frame();
    EXPECT_EQ(Aim()->angleZReal, angle);
    EXPECT_EQ(Aim()->distance, force);
}

TEST_F(PrepareShotTest, PauseFreezesAimingAndResumingWaitsASecond) {
    WaitForTouches();
    Drag({0, 2}, {-2, 1}, false);
    EventManagerIngame::instance->SendPauseGame.Raise();
    const float force = Aim()->distance;
    engine.input.Move(Screen({-4, 1}));
    Frame();
    EXPECT_EQ(Aim()->distance, force);
    engine.input.Release(Screen({-4, 1}));
    Frame();
    EXPECT_TRUE(Aiming()) << "a release while paused does not fire";
    EventManagerIngame::instance->SendResumeGame.Raise();
    StepSeconds(0.9f);
    EXPECT_TRUE(Aim()->isPause);
    StepSeconds(0.2f);
    EXPECT_FALSE(Aim()->isPause);
    // The drag is still in progress: the next press continues it and its release fires.
    Drag({-4, 1}, {-4, 0});
    EXPECT_EQ(Mine()->stateController->currentState, Mine()->stateController->shotState);
}

TEST_F(PrepareShotTest, KeysHoldToPullSteerTheAimAndFireOnRelease) {
    WaitForTouches();
    engine.input.KeyDown(engine::Key::Enter);
    Frame();
    // The first key aim points up toward the opponent (on the right), short of full force.
    ASSERT_TRUE(Aiming());
    EXPECT_NEAR(Aim()->angleZReal, 30.0f, 0.5f);
    EXPECT_GT(Aim()->distance, 0.5f);
    EXPECT_LT(Aim()->distance, DataConfig::FORCE_MAX);
    EXPECT_TRUE(Mine()->dataPlayerStatic->transTest[4]->activeSelf()) << "the dots show";
    // Up raises the shot, holding right for long reaches full force and no more.
    const float before = Aim()->angleZReal;
    engine.input.KeyDown(engine::Key::Up);
    for (int i = 0; i < 10; ++i)
        Frame();
    engine.input.KeyUp(engine::Key::Up);
    EXPECT_GT(Aim()->angleZReal, before + 3.0f);
    engine.input.KeyDown(engine::Key::Right);
    for (int i = 0; i < 180; ++i)
        Frame();
    engine.input.KeyUp(engine::Key::Right);
    Frame();
    EXPECT_NEAR(Aim()->distance, DataConfig::FORCE_MAX, 1e-3f);
    EXPECT_EQ(ReadOutText(Mine()->dataPlayerStatic->txtForce), "100%");
    EXPECT_TRUE(Aiming()) << "nothing fires while the key is held";
    const float angle = Aim()->angleZReal;
    engine.input.KeyUp(engine::Key::Enter);
    Frame();
    EXPECT_EQ(Mine()->stateController->currentState, Mine()->stateController->shotState);
    EXPECT_NEAR(Mine()->parameterPlayer.engleShot, angle, 0.05f);
    EXPECT_NEAR(Mine()->parameterPlayer.magnitudeForce, DataConfig::FORCE_MAX, 1e-3f);
}

TEST_F(PrepareShotTest, KeysDoNothingEarlyInTheTurnOrWhilePausedAndATapFiresNothing) {
    struct Case {
        const char* what;
        bool wait, pause, tapOnly;
    };
    const Case cases[] = {
        {"early in the turn", false, false, false},
        {"paused", true, true, false},
        {"pressed and let go in one frame", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.wait) WaitForTouches();
        if (c.pause) EventManagerIngame::instance->SendPauseGame.Raise();
        engine.input.KeyDown(engine::Key::Enter);
        if (c.tapOnly) engine.input.KeyUp(engine::Key::Enter);
        Frame();
        if (!c.tapOnly) {
            engine.input.KeyUp(engine::Key::Enter);
            Frame();
        }
        EXPECT_TRUE(Aiming());
        EXPECT_EQ(Aim()->distance, 0.0f);
        if (c.pause) EventManagerIngame::instance->SendResumeGame.Raise();
        StepSeconds(1.1f);
        EXPECT_TRUE(Aiming()) << "nothing fires later either";
    }
    // A pointer pull still works after the key taps.
    Drag({0, 2}, {-3, 0});
    EXPECT_EQ(Mine()->stateController->currentState, Mine()->stateController->shotState);
}

}  // namespace
}  // namespace parabola::testing

namespace parabola::testing {
namespace {

engine::Color LabelColor(const engine::ShapeRenderer* text) {
    for (const auto& shape : text->shapes)
        if (std::holds_alternative<engine::ShapeRenderer::Label>(shape.geometry))
            return shape.color;
    return {};
}

TEST_F(DuelTest, TutorialGuideTurnsTheReadOutGreenOnTheIdealFullShot) {
    for (int t = 0; t < 12; ++t)
        records.SetTutWeapon(t);
    records.SetInt(match_keys::kNumberWin, 0);
    StartDuel(TYPE_MODE::AI_OFFLINE, 1, 2);
    ASSERT_TRUE(Match()->isTutorial);
    EventManagerIngame::instance->SendIntroCameraDone.Raise();
    Step();
    StepSeconds(0.55f);
    auto* aim = static_cast<PrepareShotPlayerState*>(Player(0)->stateController->prepareShotState);
    auto& cam = Match()->cameraController->camera->camera;
    DataPlayerPublic* d = Player(0)->dataPlayerStatic;
    const float rad = 17.5f * 3.14159265f / 180.0f;
    struct Case {
        float length;  // pull length, world units
        bool green;
    };
    for (const Case& c : {Case{7.0f, true}, Case{4.0f, false}}) {
        engine.input.Press(cam.WorldToScreen({0, 2}));
        Step();
        engine.input.BeginFrame();
        engine.input.Move(cam.WorldToScreen(engine::Vec2{0, 2} -
                                            engine::Vec2{std::cos(rad), std::sin(rad)} * c.length));
        Step();
        engine.input.BeginFrame();
        EXPECT_EQ(static_cast<int>(aim->angleZ), 17);
        const engine::Color want =
            c.green ? engine::Color::Hex(0x5BD35B) : engine::Color::Hex(0xFFFFFF);
        EXPECT_EQ(LabelColor(d->txtAngle), want) << c.length;
        EXPECT_EQ(LabelColor(d->txtForce), want) << c.length;
        ASSERT_EQ(aim->listTransDirection.size(), 5u);
        EXPECT_TRUE(aim->listTransDirection[4]->activeSelf());
    }
}

}  // namespace
}  // namespace parabola::testing
