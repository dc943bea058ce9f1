// The online duel's connection loop against a local page: losing the connection freezes the
// match within one check interval and shows one notice; closing it restarts the checks and the
// match goes on at the next good answer.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/object.h"
#include "game/ai/shot_ai_state.h"
#include "game/modes/scene_ai_online_controller.h"
#include "tests/game/ai/ai_duel_fixture.h"
#include "tests/support/local_http_server.h"

namespace parabola::testing {
namespace {

class OnlineConnectionTest : public AiDuelTest {
  protected:
    void SetUp() override {
        server.Route("/ping", {200, "ok", {}, false});
        records.SetInt(match_keys::kNumberWin, 3);
        StartDuel(TYPE_MODE::AI_ONLINE, 4, 9);
        online = dynamic_cast<SceneAIOnlineController*>(Match());
        ASSERT_NE(online, nullptr);
        checker = Make("Connectivity")->AddComponent<CheckInternet>();
        checker->linkCheck = server.Url("/ping");
        online->checkInternet = checker;
        online->openNotice = [this](std::function<void(bool)> onClose) {
            ++notices;
            closeNotice = std::move(onClose);
        };
    }
    // One frame; a check in flight is let finish (in real time) before game time moves on, so
    // the answer lands in the next frame.
    void StepFrame() {
        Step();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        while (checker->IsChecking() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(1, 0.0f);
        }
    }
    void StepFor(float seconds) {
        const double end = engine.time.time + seconds;
        while (engine.time.time < end)
            StepFrame();
    }
    // Puts the AI in its firing state with an aim that does not finish during the test.
    ShotAIState* LongAim() {
        auto* shot = AiState<ShotAIState>(AiMachine()->shotState);
        Player(1)->parameterPlayer.engleShot = 40.0f;
        AiMachine()->TransitionToState(shot);
        shot->timeMoveArrow = 1000.0f;
        return shot;
    }

    testing_support::LocalHttpServer server;
    SceneAIOnlineController* online = nullptr;
    CheckInternet* checker = nullptr;
    int notices = 0;
    std::function<void(bool)> closeNotice;
};

TEST_F(OnlineConnectionTest, LosingTheConnectionFreezesOnceAndClosingTheNoticeResumes) {
    StepFor(3.5f);
    EXPECT_TRUE(online->isConnected);
    EXPECT_GE(server.RequestCount(), 1);
    ShotAIState* shot = LongAim();
    StepFor(2.0f);
    const float aimedBefore = shot->timeCurrent;
    EXPECT_GT(aimedBefore, 0.5f) << "the AI aims while connected";

    server.Route("/ping", {503, "down", {}, false});
    const double lost = engine.time.time;
    while (online->isConnected && engine.time.time < lost + 10.0)
        StepFrame();
    EXPECT_FALSE(online->isConnected);
    EXPECT_LE(engine.time.time - lost, 3.0 + 2.0 / 60.0) << "frozen within one check interval";
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(online->isShowNotice);

    const float frozenAt = shot->timeCurrent;
    const int requestsWhenLost = server.RequestCount();
    StepFor(7.0f);
    EXPECT_EQ(shot->timeCurrent, frozenAt) << "no state advances without a connection";
    EXPECT_EQ(notices, 1) << "one notice";
    EXPECT_EQ(server.RequestCount(), requestsWhenLost) << "no checks while the notice is open";

    server.Route("/ping", {200, "ok", {}, false});
    ASSERT_TRUE(closeNotice);
    closeNotice(true);
    EXPECT_FALSE(online->isShowNotice);
    StepFor(2.8f);
    EXPECT_FALSE(online->isConnected) << "the first check after closing comes 3 s later";
    const double closed = engine.time.time;
    while (!online->isConnected && engine.time.time < closed + 5.0)
        StepFrame();
    EXPECT_TRUE(online->isConnected);
    StepFor(0.5f);
    EXPECT_GT(shot->timeCurrent, frozenAt) << "the match goes on";
    EXPECT_EQ(notices, 1);
}

TEST_F(OnlineConnectionTest, AnUnreachablePageIsALostConnection) {
    server.Route("/ping", {404, "", {}, false});
    StepFor(3.5f);
    EXPECT_FALSE(online->isConnected);
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace parabola::testing
