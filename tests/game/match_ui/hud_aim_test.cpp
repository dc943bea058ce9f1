// The HUD and the aiming state together, wired as the duel scene wires them: a press on a HUD
// button is the button's, not the start of an aim.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "game/duel/camera_controller.h"
#include "game/duel/state_player_controller.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/match_ui/match_ui_templates.h"
#include "game/match_ui/ui_in_game_tow_player.h"
#include "game/ui/ui_canvas_controller.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

class HudAimTest : public DuelTest {
  protected:
    void SetUp() override {
        engine::UiScreen::Pin(engine::Vec2{1280, 720});
        RegisterMatchUiTemplates(engine.templates);
    }
    void TearDown() override {
        engine.time.timeScale = 1.0f;
        engine::UiScreen::Pin(std::nullopt);
    }

    // Opens the duel and plays its intro until the local duelist accepts touches.
    void OpenDuel(TYPE_MODE mode) {
        StartDuel(mode, 1, 2);
        auto* layers = UICanvasController::Instance();
        ASSERT_NE(layers, nullptr);
        hud = layers->GetLayer<UIInGameTowPlayer>();
        ASSERT_NE(hud, nullptr) << "the duel opens the HUD as its first layer";
        for (int i = 0; i < 60 * 20 && !Aiming(); ++i)
            Frame();
        ASSERT_TRUE(Aiming()) << "the intro hands the turn to the local duelist";
        StepSeconds(0.6f);  // touches count from half a second into the turn
    }
    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    StatePlayerController* Machine() { return Player(0)->stateController; }
    bool Aiming() { return Match() && Machine()->currentState == Machine()->prepareShotState; }
    bool Fired() { return Machine()->currentState == Machine()->shotState; }
    static engine::Vec2 Centre(engine::Component* c) {
        return c->gameObject()->GetComponent<engine::RectTransform>()->screenRect().center();
    }
    // Press, a drag by `by` pixels over a few frames, release.
    void Drag(engine::Vec2 from, engine::Vec2 by) {
        engine.input.Press(from);
        Frame();
        for (int i = 1; i <= 4; ++i) {
            engine.input.Move(from + by * (float(i) / 4.0f));
            Frame();
        }
        engine.input.Release(from + by);
        Frame();
    }

    bool DragSoundPlayed() const {
        return std::count(feedback.sounds.begin(), feedback.sounds.end(), "PlayerArcherDragArrow") >
               0;
    }

    UIInGameTowPlayer* hud = nullptr;
};

// A pull of (-120, +80) screen pixels (left and down) aims up and to the right: atan2(80, 120).
constexpr float kPullAngle = 33.69f;

TEST_F(HudAimTest, PressOnThePauseButtonPausesAndFiresNothing) {
    OpenDuel(TYPE_MODE::FRIENDS);
    const engine::Vec2 pause = Centre(hud->hudViews.landscape().btPause);
    // A 24-pixel pull inside the button is far more than the smallest aim the game takes.
    Drag(pause, {-12, 20});
    EXPECT_TRUE(hud->hudViews.landscape().objPause->activeSelf()) << "the pause panel opens";
    EXPECT_EQ(engine.time.timeScale, 0.0f);
    EXPECT_TRUE(Aiming());
    EXPECT_FALSE(Fired());
    EXPECT_FALSE(DragSoundPlayed()) << "no aim began on the button";

    // Resumed, a pull started away from the button fires along itself: the press on the button
    // left no press point behind.
    hud->hudViews.landscape().btResume->Click();
    StepSeconds(1.1f);
    Drag(pause + engine::Vec2{0, 300}, {-120, 80});
    EXPECT_FALSE(hud->hudViews.landscape().objPause->activeSelf());
    ASSERT_TRUE(Fired());
    EXPECT_NEAR(Player(0)->parameterPlayer.engleShot, kPullAngle, 0.5f);
}

TEST_F(HudAimTest, OnlineTheChatButtonOpensItsPanelAndFiresNothing) {
    OpenDuel(TYPE_MODE::AI_ONLINE);
    ASSERT_FALSE(hud->hudViews.landscape().btPause->gameObject()->activeSelf())
        << "online has no pause";
    const engine::Vec2 chat = Centre(hud->hudViews.landscape().btOpenChat);
    Drag(chat, {6, -8});
    EXPECT_TRUE(hud->hudViews.landscape().panelChat->activeSelf());
    EXPECT_FALSE(DragSoundPlayed());
    // Closed again, a pull started away from the button fires along itself.
    hud->hudViews.landscape().btClosePanelChat->Click();
    Frame();
    Drag(chat + engine::Vec2{0, 300}, {-120, 80});
    ASSERT_TRUE(Fired());
    EXPECT_NEAR(Player(0)->parameterPlayer.engleShot, kPullAngle, 0.5f);
}

TEST_F(HudAimTest, AfterTurningThePortraitButtonGuards) {
    OpenDuel(TYPE_MODE::FRIENDS);
    const engine::Vec2 landscapePause = Centre(hud->hudViews.landscape().btPause);
    engine::UiScreen::Pin(engine::Vec2{720, 1280});
    StepSeconds(1.2f);  // the layer manager looks at the screen once a second
    ASSERT_FALSE(hud->isLandscape);
    const engine::Vec2 pause = Centre(hud->hudViews.portrait().btPause);
    ASSERT_GT((pause - landscapePause).Length(), 50.0f) << "the portrait button sits elsewhere";
    Drag(pause, {10, 20});
    EXPECT_TRUE(hud->hudViews.portrait().objPause->activeSelf());
    EXPECT_FALSE(DragSoundPlayed());
}

TEST_F(HudAimTest, LosingTheFocusMidPullPausesOnceAndNeverResumesByItself) {
    OpenDuel(TYPE_MODE::FRIENDS);
    int pauses = 0;
    EventManagerIngame::instance->SendPauseGame.Add(this, 1, [&pauses] { ++pauses; });
    const engine::Vec2 open = Centre(hud->hudViews.landscape().btPause) + engine::Vec2{0, 300};
    engine.input.Press(open);
    Frame();
    engine.input.Move(open + engine::Vec2{-120, 80});
    Frame();
    engine.input.LoseFocus();
    Frame();
    EXPECT_TRUE(hud->hudViews.landscape().objPause->activeSelf()) << "the pause panel opens";
    EXPECT_EQ(engine.time.timeScale, 0.0f);
    EXPECT_FALSE(Fired()) << "a pull cut by the focus loss fires nothing";
    // A second loss (minimised after switching away) and a long wait: still one pause, still
    // paused.
    engine.input.LoseFocus();
    Frame();
    for (int i = 0; i < 180; ++i)
        Frame();
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(engine.time.timeScale, 0.0f);
    EXPECT_TRUE(hud->hudViews.landscape().objPause->activeSelf());
    EXPECT_TRUE(Aiming());
    EventManagerIngame::instance->SendPauseGame.Remove(this, 1);
}

TEST_F(HudAimTest, ThePauseKeyPausesAndResumes) {
    OpenDuel(TYPE_MODE::FRIENDS);
    engine.input.KeyDown(engine::Key::Pause);
    Frame();
    EXPECT_TRUE(hud->hudViews.landscape().objPause->activeSelf());
    EXPECT_EQ(engine.time.timeScale, 0.0f);
    engine.input.KeyUp(engine::Key::Pause);
    Frame();
    EXPECT_TRUE(hud->hudViews.landscape().objPause->activeSelf()) << "letting go changes nothing";
    engine.input.KeyDown(engine::Key::Pause);
    Frame();
    EXPECT_FALSE(hud->hudViews.landscape().objPause->activeSelf());
    EXPECT_EQ(engine.time.timeScale, 1.0f);
}

TEST_F(HudAimTest, OnlineLosingTheFocusPausesNothing) {
    OpenDuel(TYPE_MODE::AI_ONLINE);
    engine.input.LoseFocus();
    Frame();
    EXPECT_EQ(engine.time.timeScale, 1.0f);
    EXPECT_FALSE(hud->hudViews.landscape().objPause->activeSelf());
}

}  // namespace
}  // namespace parabola::testing
