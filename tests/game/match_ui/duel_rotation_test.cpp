// Turning the screen during a duel, wired as the game wires it: the layer manager notices, the
// data hub's rotation event re-lays the HUD out and re-fits the match camera.
#include <gtest/gtest.h>

#include "engine/ui/ui_screen.h"
#include "game/duel/camera_controller.h"
#include "game/duel/camera_states.h"
#include "game/duel/state_player_controller.h"
#include "game/match_ui/match_ui_templates.h"
#include "game/match_ui/ui_in_game_tow_player.h"
#include "game/ui/ui_canvas_controller.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

class DuelRotationTest : public DuelTest {
  protected:
    void SetUp() override {
        engine::UiScreen::Pin(engine::Vec2{1280, 720});
        RegisterMatchUiTemplates(engine.templates);
        StartDuel(TYPE_MODE::FRIENDS, 1, 2);
        hud = UICanvasController::Instance()->GetLayer<UIInGameTowPlayer>();
        ASSERT_NE(hud, nullptr);
        StatePlayerController* mine = Player(0)->stateController;
        for (int i = 0; i < 60 * 20 && mine->currentState != mine->prepareShotState; ++i)
            Step();
        ASSERT_EQ(mine->currentState, mine->prepareShotState);
        StepSeconds(1.0f);  // the turn-start shrink is over
    }
    void TearDown() override { engine::UiScreen::Pin(std::nullopt); }
    CameraController* Cam() { return Match()->cameraController; }

    UIInGameTowPlayer* hud = nullptr;
};

TEST_F(DuelRotationTest, TurningToPortraitAndBackRefitsTheCameraAndTheHud) {
    ASSERT_EQ(Cam()->currentState, Cam()->moveToPlayerState);
    const float landscapeSize = Cam()->Size();
    EXPECT_NEAR(landscapeSize, 4.0f, 0.01f) << "landscape rests at its minimum size";

    engine::UiScreen::Pin(engine::Vec2{720, 1280});
    StepSeconds(0.5f);
    EXPECT_TRUE(hud->isLandscape) << "the layer manager looks once a second";
    StepSeconds(0.7f);
    EXPECT_FALSE(hud->isLandscape);
    EXPECT_TRUE(hud->views[1]->activeSelf());
    EXPECT_FALSE(hud->views[0]->activeSelf());
    EXPECT_EQ(Cam()->moveToPlayerState->sizeMin, 6.0f);
    EXPECT_GE(Cam()->Size(), 6.0f) << "a narrow screen shows more height";

    engine::UiScreen::Pin(engine::Vec2{1280, 720});
    StepSeconds(2.5f);  // noticed within a second, then shrunk back frame by frame
    EXPECT_TRUE(hud->isLandscape);
    EXPECT_NEAR(Cam()->Size(), landscapeSize, 0.01f);
}

}  // namespace
}  // namespace parabola::testing
