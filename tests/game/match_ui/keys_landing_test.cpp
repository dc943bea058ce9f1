// The keys in a real duel and on its result: keys that aimed and fired leave no ring behind, so
// the pause panel P opens and the result layer come without it; their first key rings the
// layer's landing button and only the next one moves.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_focus.h"
#include "game/match_ui/ui_in_game_tow_player.h"
#include "tests/game/match_ui/result_fixture.h"

namespace parabola {
namespace {

class KeysLandingTest : public testing::ResultTest {
  protected:
    void Key(engine::Key k) {
        engine.input.KeyDown(k);
        Frame();
        engine.input.KeyUp(k);
        Frame();
    }
    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    // Starts a duel and plays its intro with the weapon tutorials already seen.
    void Play() {
        for (int tut = 0; tut < 12; ++tut)
            store.SetInt("keyTutWeapon" + std::to_string(tut), 1);
        Start(TYPE_MODE::AI_OFFLINE);
        auto* layers = UICanvasController::Instance();
        ASSERT_NE(layers, nullptr);
        hud = layers->GetLayer<UIInGameTowPlayer>();
        ASSERT_NE(hud, nullptr);
        StepSeconds(6.0f);
    }
    static std::string Name(engine::Button* b) { return b ? b->gameObject()->name : "none"; }
    const TowPlayerView& Shown() const { return hud->hudViews.landscape(); }
    bool Paused() const { return Shown().objPause && Shown().objPause->activeSelf(); }

    UIInGameTowPlayer* hud = nullptr;
};

TEST_F(KeysLandingTest, ThePausePanelOfAKeyPlayedDuelRingsResumeOnItsFirstKey) {
    Play();
    // The keys pull and fire (Enter), with no button of the HUD for them.
    engine.input.KeyDown(engine::Key::Enter);
    StepSeconds(0.5f);
    engine.input.KeyUp(engine::Key::Enter);
    Frame();
    StepSeconds(1.5f);
    EXPECT_EQ(engine::UiFocus::Focused(), nullptr);
    for (engine::Key first : {engine::Key::Tab, engine::Key::Down, engine::Key::Enter}) {
        SCOPED_TRACE(engine::KeyName(first));
        Key(engine::Key::Pause);
        ASSERT_TRUE(Paused());
        EXPECT_EQ(engine::UiFocus::Focused(), nullptr) << "P shows no ring";
        Key(first);
        EXPECT_EQ(Name(engine::UiFocus::Focused()), Name(Shown().btResume));
        ASSERT_TRUE(Paused()) << "the first Enter presses nothing";
        // The next key moves on; the panel is left from Main menu's ring by P.
        Key(engine::Key::Tab);
        EXPECT_EQ(Name(engine::UiFocus::Focused()), Name(Shown().btMainMenu));
        Key(engine::Key::Pause);
        ASSERT_FALSE(Paused());
        StepSeconds(1.5f);
    }
}

TEST_F(KeysLandingTest, TheResultOfAKeyPlayedDuelRingsItsFirstButtonOnItsFirstKey) {
    Play();
    engine.input.KeyDown(engine::Key::Enter);
    StepSeconds(0.5f);
    engine.input.KeyUp(engine::Key::Enter);
    Frame();
    EndGameController* result = EndAndOpen(1);
    ASSERT_NE(result, nullptr);
    StepSeconds(3.0f);  // the totals have counted up
    ASSERT_EQ(engine::UiFocus::Focused(), nullptr);
    const EndGameView& v = *result->listEndGameView.at(0);
    // The first key rings the first action in reading order, x4 coins; the next moves on.
    Key(engine::Key::Tab);
    EXPECT_EQ(Name(engine::UiFocus::Focused()), Name(v.btnWatchVideoX4));
    Key(engine::Key::Tab);
    EXPECT_EQ(Name(engine::UiFocus::Focused()), Name(v.btnOpenChest));
}

}  // namespace
}  // namespace parabola
