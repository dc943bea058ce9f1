// The keys on the lobby's real layers: a layer the keys come to without the ring (opened by the
// pointer) shows it on its first key where the layer lands, on its main action, and only the
// next key moves it.
#include <gtest/gtest.h>

#include "engine/ui/ui_focus.h"
#include "game/lobby/setting_controller.h"
#include "game/ui/ui_canvas_popup.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace parabola {
namespace {

class LobbyKeysTest : public testing::LobbyTest {
  protected:
    void Key(engine::Key k) {
        engine.input.KeyDown(k);
        Frame();
        engine.input.KeyUp(k);
        Frame();
    }
    // Frames until an opening layer has played its animation.
    void Open() {
        for (int i = 0; i < 40; ++i)
            Frame();
    }
    static std::string Name(engine::Button* b) { return b ? b->gameObject()->name : "none"; }
};

TEST_F(LobbyKeysTest, TheFirstKeyOnEachLayerRingsItsMainActionAndTheNextMoves) {
    OpenLobby();  // the daily reward was closed by the pointer: no ring
    ASSERT_EQ(engine::UiFocus::Focused(), nullptr);
    engine::Button* play = view->btnGoToVsComputer;  // the first mode, PLAY against the computer
    Key(engine::Key::Tab);
    EXPECT_EQ(Name(engine::UiFocus::Focused()), Name(play));
    Key(engine::Key::Tab);
    EXPECT_NE(engine::UiFocus::Focused(), play);

    // The settings, opened by a tap: the first key rings the music switch (Enter presses
    // nothing unseen), the next goes on to the sound.
    const int music = hub->prefs.GetSettingOnMusic();
    for (engine::Key first : {engine::Key::Enter, engine::Key::Down, engine::Key::BackTab}) {
        SCOPED_TRACE(engine::KeyName(first));
        Tap(view->btnSetting);
        Open();
        auto* settings = layers->GetLayer<SettingController>();
        ASSERT_TRUE(Shown(settings));
        const SettingView& sv = settings->listSettingView.landscape();
        ASSERT_EQ(engine::UiFocus::Focused(), nullptr) << "the tap put the ring away";
        Key(first);
        EXPECT_EQ(Name(engine::UiFocus::Focused()), Name(sv.btnMusic));
        EXPECT_EQ(hub->prefs.GetSettingOnMusic(), music);
        Key(engine::Key::Tab);
        EXPECT_EQ(Name(engine::UiFocus::Focused()), Name(sv.btnSound));
        Tap(sv.btnBack);
        Open();
    }

    // A message popup over the lobby: its OK, not the corner close.
    ASSERT_EQ(engine::UiFocus::Focused(), nullptr);
    UICanvasPopup::OpenPopup(
        "Title", "A message", [](bool) {}, true);  // OK and a close
    Open();
    auto* popup = layers->GetLayer<UICanvasPopup>();
    ASSERT_TRUE(Shown(popup));
    Key(engine::Key::Right);
    EXPECT_EQ(Name(engine::UiFocus::Focused()), Name(popup->btOk));
    Key(engine::Key::Right);
    EXPECT_NE(engine::UiFocus::Focused(), popup->btOk);
}

}  // namespace
}  // namespace parabola
