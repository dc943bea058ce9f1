// The message box as the game registers it: a lost connection in an online duel opens the "No
// Internet" popup through the layer manager and the duel stands still; its OK button closes it
// and the checks go on (a page still failing opens it again), and the duel resumes once the page
// answers. The popup's buttons follow what each call asks for.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/object.h"
#include "engine/ui/ui_screen.h"
#include "game/ai/shot_ai_state.h"
#include "game/modes/scene_ai_online_controller.h"
#include "game/services/check_internet.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_canvas_popup.h"
#include "tests/game/ai/ai_duel_fixture.h"
#include "tests/support/local_http_server.h"

namespace parabola::testing {
namespace {

class GamePopupTest : public AiDuelTest {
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
    void StepFor(float seconds) {
        const double end = engine.time.time + seconds;
        while (engine.time.time < end)
            StepFrame();
    }
    UICanvasPopup* StepUntilPopup(float seconds) {
        const double end = engine.time.time + seconds;
        while (!ShownPopup() && engine.time.time < end)
            StepFrame();
        return ShownPopup();
    }
    // The OK of an opened popup, once its open clip has played.
    void PressOk(UICanvasPopup* popup) {
        for (int i = 0; i < 60 && !popup->isLayerAnimOpenDone; ++i)
            StepFrame();
        ASSERT_TRUE(popup->isLayerAnimOpenDone);
        popup->btOk->Click();
    }

    testing_support::LocalHttpServer server;
    CheckInternet* checker = nullptr;
};

TEST_F(GamePopupTest, ALostConnectionFreezesTheDuelUnderTheNoInternetPopupUntilThePageAnswers) {
    server.Route("/ping", {200, "ok", {}, false});
    records.SetInt(match_keys::kNumberWin, 3);  // past the first matches' tutorial
    StartDuel(TYPE_MODE::AI_ONLINE, 4, 9);
    auto* online = dynamic_cast<SceneAIOnlineController*>(Match());
    ASSERT_NE(online, nullptr);
    ASSERT_NE(UICanvasController::Instance(), nullptr) << "the duel's layer manager";
    checker = Make("Connectivity")->AddComponent<CheckInternet>();
    checker->linkCheck = server.Url("/ping");
    online->checkInternet = checker;
    StepFor(3.5f);
    ASSERT_TRUE(online->isConnected);
    // The opponent aims, with an aim that does not end during the test: its aim time shows
    // whether the duel moves.
    auto* shot = AiState<ShotAIState>(AiMachine()->shotState);
    ASSERT_NE(shot, nullptr);
    Player(1)->parameterPlayer.engleShot = 40.0f;
    AiMachine()->TransitionToState(shot);
    shot->timeMoveArrow = 1000.0f;
    StepFor(2.0f);  // past its wind-up
    EXPECT_GT(shot->timeCurrent, 0.5f) << "the duel moves while connected";

    server.Route("/ping", {503, "down", {}, false});
    UICanvasPopup* popup = StepUntilPopup(8.0f);
    ASSERT_NE(popup, nullptr) << "the game's POPUP template opened";
    ASSERT_NE(popup->txtInfo, nullptr);
    EXPECT_EQ(popup->txtTitle->text, "WARNING");
    EXPECT_EQ(popup->txtInfo->text, "No Internet. \nPlease check internet!");
    EXPECT_TRUE(Shown(popup->btOk));
    EXPECT_EQ(popup->txtBtOk->text, "OK");
    EXPECT_FALSE(Shown(popup->btActionCancel));
    EXPECT_FALSE(Shown(popup->btCancel)) << "no corner close";
    EXPECT_TRUE(online->isShowNotice);
    const float frozenAt = shot->timeCurrent;
    StepFor(4.0f);
    EXPECT_EQ(shot->timeCurrent, frozenAt) << "the duel stands still under the popup";

    // OK while the page still fails: the checks go on, and the next failure opens it again.
    const int requests = server.RequestCount();
    PressOk(popup);
    EXPECT_FALSE(online->isShowNotice);
    StepFor(0.5f);
    EXPECT_EQ(ShownPopup(), nullptr) << "closed by its OK";
    popup = StepUntilPopup(6.0f);
    ASSERT_NE(popup, nullptr) << "a check after the OK failed again";
    EXPECT_GT(server.RequestCount(), requests);
    EXPECT_EQ(shot->timeCurrent, frozenAt);

    // The page answers again: OK, and the duel resumes at the next check.
    server.Route("/ping", {200, "ok", {}, false});
    PressOk(popup);
    const double closed = engine.time.time;
    while (!online->isConnected && engine.time.time < closed + 6.0)
        StepFrame();
    EXPECT_TRUE(online->isConnected) << "the checks resumed after the popup closed";
    StepFor(1.0f);
    EXPECT_GT(shot->timeCurrent, frozenAt) << "the duel resumes";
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
