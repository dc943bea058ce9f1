// The lobby's free chest and free video countdowns and its daily reward offer, on the lobby the
// game builds, with the wall clock moved by the test and the game restarted on its store file.
#include <gtest/gtest.h>

#include <chrono>

#include "game/lobby/try_hero_controller.h"
#include "tests/game/lobby/lobby_fixture.h"

namespace parabola {
namespace {

using namespace std::chrono_literals;
using testing::LobbyTest;

TEST_F(LobbyTest, TakenFreeChestCountsDownFourHoursAcrossARestart) {
    OpenLobby();
    ASSERT_EQ(profile->dataPlayer.amountFreeChest, 1);  // a new player's chest
    EXPECT_FALSE(Shown(view->txtCounter));
    EXPECT_TRUE(Shown(view->objChestFree));

    Tap(view->btnOpenChest);  // the chest layer is not in the game yet: logged, not opened
    EXPECT_EQ(profile->dataPlayer.amountFreeChest, 0);
    EXPECT_TRUE(Shown(view->txtCounter));
    EXPECT_FALSE(Shown(view->objChestFree));
    EXPECT_EQ(view->txtCounter->text, "Free chest ready in : 04:00:00");
    Play(1);
    EXPECT_EQ(view->txtCounter->text, "Free chest ready in : 03:59:59");
    EXPECT_EQ(lobby->lobbyViews[1]->txtCounter->text, "Free chest ready in : 03:59:59");
    Tap(view->btnOpenChest);  // nothing to take while it counts
    EXPECT_EQ(profile->dataPlayer.amountFreeChest, 0);

    now += 1h;
    RestartGame();
    Play(1);
    EXPECT_EQ(view->txtCounter->text, "Free chest ready in : 02:59:58");

    now += 5h;  // long overdue: one chest, not two
    RestartGame();
    EXPECT_EQ(profile->dataPlayer.amountFreeChest, 1);
    EXPECT_FALSE(Shown(view->txtCounter));
    EXPECT_TRUE(Shown(view->objChestFree));
    Play(2);
    EXPECT_EQ(profile->dataPlayer.amountFreeChest, 1);
}

TEST_F(LobbyTest, FreeChestComesBackWhileTheLobbyIsOpen) {
    OpenLobby();
    Tap(view->btnOpenChest);
    ASSERT_EQ(profile->dataPlayer.amountFreeChest, 0);
    now += 4h - 2s;
    Play(1);
    EXPECT_EQ(view->txtCounter->text, "Free chest ready in : 00:00:01");
    Play(3);
    EXPECT_EQ(profile->dataPlayer.amountFreeChest, 1);
    EXPECT_FALSE(Shown(view->txtCounter));
    EXPECT_TRUE(Shown(view->objChestFree));
}

TEST_F(LobbyTest, FreeVideoPaysThenCountsThreeMinutesThenPaysAgain) {
    OpenLobby();
    const int before = profile->GetCoin();
    Tap(view->btnWatchVideo);
    Frame();
    EXPECT_EQ(profile->GetCoin(), before + 200);
    EXPECT_FALSE(view->btnWatchVideo->interactable);
    EXPECT_TRUE(Shown(view->txtWatchCounter));
    EXPECT_EQ(view->txtWatchCounter->text, "Free in : 00:03:00");
    Play(1);
    EXPECT_EQ(view->txtWatchCounter->text, "Free in : 00:02:59");

    now += 1min;
    RestartGame();  // the countdown kept running while the game was closed
    EXPECT_FALSE(view->btnWatchVideo->interactable);
    Play(1);
    EXPECT_EQ(view->txtWatchCounter->text, "Free in : 00:01:58");

    now += 118s;
    Play(2);
    EXPECT_TRUE(view->btnWatchVideo->interactable);
    EXPECT_FALSE(Shown(view->txtWatchCounter));
    Tap(view->btnWatchVideo);
    Frame();
    EXPECT_EQ(profile->GetCoin(), before + 400);
}

TEST_F(LobbyTest, DailyRewardIsOfferedOnTheFirstLobbyOfEachDayAcrossRestarts) {
    keepDailyReward = true;
    OpenLobby();
    EXPECT_EQ(lobby->offeredPopup(), UICanvasKey::DAILY_REWARD);
    ASSERT_NE(DailyReward(), nullptr);
    CloseDailyReward();  // not claimed

    ReopenLobby();  // back from a match, the same day
    EXPECT_EQ(lobby->offeredPopup(), UICanvasKey::NONE);
    EXPECT_EQ(DailyReward(), nullptr);
    now += 3h;
    RestartGame();
    EXPECT_EQ(lobby->offeredPopup(), UICanvasKey::NONE) << "once a day, restarts included";

    now += 24h;
    RestartGame();
    EXPECT_EQ(lobby->offeredPopup(), UICanvasKey::DAILY_REWARD);
    EXPECT_EQ(profile->dataPlayer.dayPlay, 2);
    CloseDailyReward();
    RestartGame();
    EXPECT_EQ(lobby->offeredPopup(), UICanvasKey::NONE);
}

TEST_F(LobbyTest, DailyRewardTakesTheShowBeforeTheTryAHeroOffer) {
    OpenLobby();
    now += 24h;
    keepDailyReward = true;
    RestartGame([this](UserProfileController&) {
        hub->isPlayedInGame = true;
        store.SetInt("KEY_TIME_CHECK_TRY_HERO", 1);  // the offer's turn
    });
    // Only one popup per show, and the later rule was not even asked.
    EXPECT_EQ(lobby->offeredPopup(), UICanvasKey::DAILY_REWARD);
    EXPECT_EQ(layers->GetLayer<TryHeroController>(), nullptr);
    EXPECT_EQ(store.GetInt("KEY_TIME_CHECK_TRY_HERO"), 1);
    CloseDailyReward();
    ReopenLobby();
    EXPECT_EQ(lobby->offeredPopup(), UICanvasKey::TRY_NEW_HERO);
}

}  // namespace
}  // namespace parabola
