// The regenerating counter and the lobby's two countdowns while the game runs and across
// restarts: in-game completion, catch-up on the grid of periods, refused periods, damaged due
// moments, a clock moved while running, and the developer's clock offset.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "game/profile/pref_keys.h"
#include "game/profile/user_profile_controller.h"
#include "tests/game/profile/timer_fixture.h"
#include "tests/support/log_capture.h"

namespace parabola {
namespace {

using namespace std::chrono_literals;

class CounterRegenTest : public testing::TimerTest {
  protected:
    CounterRegenTest() { StartGame(); }
};

TEST_F(CounterRegenTest, FreeVideoComesBackAfterThreeMinutesOfPlay) {
    OpenLobby();
    int done = 0;
    std::vector<long long> shown;
    video->onDone = [&] { ++done; };
    video->onShow = [&](std::chrono::seconds s) { shown.push_back(s.count()); };
    ASSERT_TRUE(video->Take());
    EXPECT_FALSE(video->IsReady());
    EXPECT_FALSE(video->Take()) << "not twice in one period";

    Play(179);
    video->UpdateEachSecond();
    EXPECT_EQ(shown, std::vector<long long>{1});
    EXPECT_EQ(video->Text(), "Free in : 00:00:01");
    EXPECT_EQ(done, 0);
    Play(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(video->IsReady());
    EXPECT_EQ(video->Text(), "");
    Play(400);  // the counter keeps running; nobody awaits it, nothing more is given
    EXPECT_EQ(done, 1);
}

TEST_F(CounterRegenTest, VideoWatchedClosedAfterAMinuteReopenedNinetySecondsLater) {
    OpenLobby();
    ASSERT_TRUE(video->Take());
    Play(60);
    StartGame();
    now += 90s;
    OpenLobby();
    EXPECT_EQ(Left(video), 30);
    EXPECT_FALSE(video->IsReady());
}

TEST_F(CounterRegenTest, ChestTakenShowsTheCountdownAndIsGivenOnceAfterFiveHoursAway) {
    OpenLobby();
    ASSERT_TRUE(chest->Take());
    Play(1);
    EXPECT_EQ(chest->Text(), "Free chest ready in : 03:59:59");
    StartGame();
    now += 5h;
    OpenLobby();
    EXPECT_EQ(FreeChests(), 1);
    EXPECT_EQ(store->GetInt(std::string(pref_key::kCheckIsCounter)), 0);
    EXPECT_TRUE(chest->IsReady());
    EXPECT_EQ(chest->Text(), "");
}

TEST_F(CounterRegenTest, OverdueChestWithNobodyAwaitingGivesNothingAndStaysOnTheGrid) {
    // A chest is waiting (flag 0) and the stored due moment is nine hours old.
    store->SetString(std::string(pref_key::kRegenFreeChest), EncodeMoment(now - 9h));
    OpenLobby();
    EXPECT_EQ(FreeChests(), 1);
    std::optional<Moment> due = hub->prefs.GetMoment(pref_key::kRegenFreeChest);
    ASSERT_TRUE(due);
    EXPECT_EQ(*due, now + 3h);  // 9 h = two periods and one hour into the third
}

TEST_F(CounterRegenTest, CatchUpTellsHowManyPeriodsEnded) {
    std::vector<std::pair<int, bool>> calls;
    store->SetString("KEY_TEST_COUNTER", EncodeMoment(now - 35s));
    auto* counter = CounterRegen::CreateACounter("KEY_TEST_COUNTER", 10s, [&](int n, bool inGame) {
        calls.push_back({n, inGame});
    });
    ASSERT_NE(counter, nullptr);
    Step(2, 0.01f);
    // 35 s overdue on a 10 s period: the periods ending at -35, -25, -15 and -5 s.
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{4, false}}));
    EXPECT_EQ(counter->nextTime, now + 5s);
    Play(5);
    EXPECT_EQ(calls.back(), std::make_pair(1, true));
    EXPECT_EQ(counter->nextTime, now + 10s);
}

TEST_F(CounterRegenTest, PeriodsUnderOneSecondAreRefused) {
    engine::LogCapture log;
    EXPECT_EQ(CounterRegen::CreateACounter("KEY_TEST_COUNTER", 0s, {}), nullptr);
    EXPECT_EQ(CounterRegen::CreateACounter("KEY_TEST_COUNTER", -5s, {}), nullptr);
    EXPECT_FALSE(store->HasKey("KEY_TEST_COUNTER"));
    EXPECT_EQ(log.lines.size(), 2u);
    auto* counter = CounterRegen::CreateACounter("KEY_TEST_COUNTER", 1s, {});
    ASSERT_NE(counter, nullptr);
    EXPECT_FALSE(counter->ChangeDefaultSpan(0s));
    EXPECT_EQ(counter->defaultSpan, 1s);
    EXPECT_FALSE(counter->InitCounter("KEY_OTHER", -1s, {}));
    EXPECT_EQ(counter->stringNextKey, "KEY_TEST_COUNTER");
}

TEST_F(CounterRegenTest, DamagedDueMomentReadsAsAbsent) {
    engine::LogCapture log;
    for (const char* bad : {"", "tomorrow", "12 34", "99999999999999999999999"}) {
        store->SetString(std::string(pref_key::kRegenFreeChest), bad);
        store->SetInt(std::string(pref_key::kCheckIsCounter), 1);
        OpenLobby();
        // A full period from now, and nothing given for a moment nobody can read.
        EXPECT_EQ(Left(chest), 4 * 3600) << '"' << bad << '"';
        EXPECT_EQ(FreeChests(), 1) << '"' << bad << '"';
    }
}

TEST_F(CounterRegenTest, ClockMovedWhileTheGameRuns) {
    OpenLobby();
    ASSERT_TRUE(chest->Take());
    ASSERT_TRUE(video->Take());
    int videoDone = 0;
    video->onDone = [&] { ++videoDone; };
    now -= 24h;  // back a day: both waits come back to one period within a second
    Step(2, 1.0f);
    EXPECT_EQ(Left(chest), 4 * 3600);
    EXPECT_EQ(Left(video), 180);
    now += 25h;  // forward past both
    Step(2, 1.0f);
    EXPECT_EQ(videoDone, 1);
    EXPECT_TRUE(video->IsReady());
    EXPECT_EQ(FreeChests(), 1);
}

TEST_F(CounterRegenTest, ClockOffsetOptionMovesTheWallClock) {
    engine::LogCapture log;
    ASSERT_TRUE(SetClockOffsetFromText("14400"));
    EXPECT_EQ(WallClock::Now(), now + 4h);
    ASSERT_TRUE(SetClockOffsetFromText("-60"));
    EXPECT_EQ(WallClock::Now(), now - 1min);
    for (const char* bad : {"", "abc", "1.5", "4h", " 60", "99999999999999999999"}) {
        EXPECT_FALSE(SetClockOffsetFromText(bad)) << bad;
        EXPECT_EQ(WallClock::Offset(), -60s) << bad;
    }
}

TEST_F(CounterRegenTest, ChestTakenWithAnOffsetOfFourHoursIsReadyAtTheNextStart) {
    OpenLobby();
    ASSERT_TRUE(chest->Take());
    StartGame();
    WallClock::SetOffset(14400s);
    OpenLobby();
    EXPECT_TRUE(chest->IsReady());
}

}  // namespace
}  // namespace parabola
