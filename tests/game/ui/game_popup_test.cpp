// The message box as the game registers it: a lost connection in an online duel opens the "No
// Internet" popup through the layer manager, its OK button closes it and lets the checks resume,
// and the popup's buttons follow what each call asks for.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/object.h"
#include "engine/ui/ui_screen.h"
#include "game/modes/scene_ai_online_controller.h"
#include "game/services/check_internet.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_canvas_popup.h"
#include "tests/game/duel/duel_fixture.h"
#include "tests/support/local_http_server.h"

namespace parabola::testing {
namespace {

class GamePopupTest : public DuelTest {
  protected:
    void SetUp() override {
        engine::UiScreen::Pin(engine::Vec2{1280, 720});
        RegisterGameTemplates(engine.templates);
    }
    void TearDown() override { engine::UiScreen::Pin(std::nullopt); }

    // One frame; a check in flight is let finish (in real time) before game time moves on.
    void StepFrame() {
        Step();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (checker && checker->IsChecking() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(1, 0.0f);
        }
    }
    UICanvasPopup* ShownPopup() {
        UICanvasController* m = UICanvasController::Instance();
        return m ? m->GetLayer<UICanvasPopup>() : nullptr;
    }
    static bool Shown(engine::Button* b) { return b && b->gameObject()->activeInHierarchy(); }

    testing_support::LocalHttpServer server;
    CheckInternet* checker = nullptr;
};

TEST_F(GamePopupTest, ALostConnectionOpensTheNoInternetPopupAndItsOkResumesTheChecks) {
    server.Route("/ping", {503, "down", {}, false});
    StartDuel(TYPE_MODE::AI_ONLINE, 4, 9);
    auto* online = dynamic_cast<SceneAIOnlineController*>(Match());
    ASSERT_NE(online, nullptr);
    ASSERT_NE(UICanvasController::Instance(), nullptr) << "the duel's layer manager";
    checker = Make("Connectivity")->AddComponent<CheckInternet>();
    checker->linkCheck = server.Url("/ping");
    online->checkInternet = checker;

    const double start = engine.time.time;
    while (!ShownPopup() && engine.time.time < start + 8.0)
        StepFrame();
    UICanvasPopup* popup = ShownPopup();
    ASSERT_NE(popup, nullptr) << "the game's POPUP template opened";
    ASSERT_NE(popup->txtInfo, nullptr);
    EXPECT_EQ(popup->txtTitle->text, "WARNING");
    EXPECT_EQ(popup->txtInfo->text, "No Internet. \nPlease check internet!");
    EXPECT_TRUE(Shown(popup->btOk));
    EXPECT_EQ(popup->txtBtOk->text, "OK");
    EXPECT_FALSE(Shown(popup->btActionCancel));
    EXPECT_FALSE(Shown(popup->btCancel)) << "no corner close";
    EXPECT_TRUE(online->isShowNotice);

    // Let the open clip finish, then confirm.
    for (int i = 0; i < 60; ++i)
        StepFrame();
    EXPECT_TRUE(popup->isLayerAnimOpenDone);
    server.Route("/ping", {200, "ok", {}, false});
    popup->btOk->Click();
    EXPECT_FALSE(online->isShowNotice);
    const double closed = engine.time.time;
    while (!online->isConnected && engine.time.time < closed + 6.0)
        StepFrame();
    EXPECT_TRUE(online->isConnected) << "the checks resumed after the popup closed";
    EXPECT_EQ(ShownPopup(), nullptr);
}

TEST_F(GamePopupTest, TheGamesPopupShowsTheButtonsEachCallAsksFor) {
    StartDuel(TYPE_MODE::FRIENDS, 4, 9);
    ASSERT_NE(UICanvasController::Instance(), nullptr);
    std::vector<bool> answers;
    UICanvasPopup::OpenPopup(
        "Leave?", "Leave the match?", "Yes", "No", [&answers](bool yes) { answers.push_back(yes); },
        true);
    UICanvasPopup::OpenPopup("Leave?", "Leave the match?", "Yes", "No", nullptr, true);
    Step(40);
    UICanvasPopup* popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    int popups = 0;
    for (AbsUICanvas* l : UICanvasController::Instance()->layersDict[popup->position])
        popups += dynamic_cast<UICanvasPopup*>(l) != nullptr;
    EXPECT_EQ(popups, 1) << "the same message twice makes one popup";
    EXPECT_TRUE(Shown(popup->btOk));
    EXPECT_TRUE(Shown(popup->btActionCancel));
    EXPECT_EQ(popup->txtBtCancel->text, "No");
    EXPECT_TRUE(Shown(popup->btCancel));
    // With a second action shown, the corner close answers nothing.
    popup->btCancel->Click();
    Step(40);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_EQ(UICanvasController::Instance()->layerCachesDict[UICanvasKey::POPUP].size(), 1u);

    // Reused from the cache: a message without buttons starts from an empty row.
    UICanvasPopup::OpenPopup("Note", "Just so you know", false);
    Step(40);
    popup = ShownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->gButtonGroup->activeSelf());
    EXPECT_FALSE(Shown(popup->btOk));
    EXPECT_FALSE(Shown(popup->btCancel));
}

}  // namespace
}  // namespace parabola::testing
