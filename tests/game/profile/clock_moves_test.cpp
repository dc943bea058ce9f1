// The device clock moved between two starts of the game: the free chest (4 h), the free video
// (3 min), the daily quest reset and the day count, each against a table of moves.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "game/profile/data_shop_controller.h"
#include "game/profile/pref_keys.h"
#include "game/profile/user_profile_controller.h"
#include "game/progression/daily_reward_rule.h"
#include "tests/game/profile/timer_fixture.h"

namespace parabola {
namespace {

using namespace std::chrono_literals;
using std::chrono::seconds;

struct LocalStart {
    int year, month, day, hour, minute;
};

struct ClockMove {
    const char* name;
    const char* zoneBefore;
    LocalStart start;
    const char* zoneAfter;  // the device moved to another time zone (nullptr: the same)
    seconds move;
    // Expected at the next start: free chests waiting and the chest's countdown, the video's
    // state and countdown, whether the daily quests started over, days played.
    int chests;
    std::optional<long long> chestLeft;
    bool videoReady;
    std::optional<long long> videoLeft;
    bool dailyReset;
    int dayPlay;
};

constexpr const char* kCet = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr long long k4h = 4 * 3600;

const ClockMove kMoves[] = {
    {"forward an hour", kCet, {2024, 6, 10, 12, 0}, nullptr, 1h, 0, k4h - 3600, true, {}, false, 1},
    {"forward a day", kCet, {2024, 6, 10, 12, 0}, nullptr, 24h, 1, {}, true, {}, true, 2},
    {"forward a year", kCet, {2024, 6, 10, 12, 0}, nullptr, 8784h, 1, {}, true, {}, true, 2},
    // Moved back, the due moments are more than a period ahead: capped at now + period.
    {"back an hour", kCet, {2024, 6, 10, 12, 0}, nullptr, -1h, 0, k4h, false, 180, false, 1},
    // The same day of the year, one year earlier: the daily reset sees another date, but the
    // days-played count only takes a later date as a new day.
    {"back a year", kCet, {2024, 6, 10, 12, 0}, nullptr, -8784h, 0, k4h, false, 180, true, 1},
    // 01:30 winter time, then an hour later it is 03:30 summer time: three hours left, not two.
    {"into summer time",
     kCet,
     {2024, 3, 31, 1, 30},
     nullptr,
     1h,
     0,
     k4h - 3600,
     true,
     {},
     false,
     1},
    // 02:30 summer time, an hour later 02:30 winter time: the same wall-clock reading.
    {"out of summer time",
     kCet,
     {2024, 10, 27, 2, 30},
     nullptr,
     1h,
     0,
     k4h - 3600,
     true,
     {},
     false,
     1},
    // 23:30 in London's winter zone is 08:30 the next morning in Tokyo: a new calendar day, and
    // the countdowns do not move. The day count and the daily reset both compare the date as it
    // was recorded (June 10) with today's (June 11), so both see the new day.
    {"zone east over midnight",
     "UTC0",
     {2024, 6, 10, 23, 30},
     "JST-9",
     0s,
     0,
     k4h,
     false,
     180,
     true,
     2},
    {"zone west, same date",
     "UTC0",
     {2024, 6, 10, 12, 0},
     "EST5",
     0s,
     0,
     k4h,
     false,
     180,
     false,
     1},
};

class ClockMovesTest : public testing::TimerTest,
                       public ::testing::WithParamInterface<ClockMove> {};

TEST_P(ClockMovesTest, CountdownsDailyResetAndDayCountAtTheNextStart) {
    const ClockMove& c = GetParam();
    WallClock::SetTimeZone(c.zoneBefore);
    now = LocalMoment(c.start.year, c.start.month, c.start.day, c.start.hour, c.start.minute);

    StartGame();
    hub->SetPointDailyGift(35);
    OpenLobby();
    ASSERT_EQ(FreeChests(), 1);  // a new player's free chest
    ASSERT_TRUE(chest->Take());
    ASSERT_TRUE(video->Take());
    Step(2, 0.01f);
    EXPECT_EQ(Left(chest), k4h);
    EXPECT_EQ(Left(video), 180);
    EXPECT_EQ(hub->GetPointDailyGift(), 35) << "no reset on the first start";
    ASSERT_NE(ClaimDailyReward(*hub->userProfile, hub->dataShop->listDailyRewardData), nullptr);

    if (c.zoneAfter) WallClock::SetTimeZone(c.zoneAfter);
    now += c.move;
    StartGame();
    OpenLobby();

    EXPECT_EQ(FreeChests(), c.chests);
    EXPECT_EQ(Left(chest), c.chestLeft);
    EXPECT_EQ(video->IsReady(), c.videoReady);
    EXPECT_EQ(Left(video), c.videoLeft);
    EXPECT_EQ(hub->GetPointDailyGift(), c.dailyReset ? 0 : 35);
    EXPECT_EQ(hub->userProfile->dataPlayer.dayPlay, c.dayPlay);
    // The daily reward follows the day count: one more day to claim exactly on a new day.
    EXPECT_EQ(IsAllowGetDailyReward(), c.dayPlay == 2);

    // A third start on the same clock changes nothing more.
    StartGame();
    OpenLobby();
    EXPECT_EQ(FreeChests(), c.chests);
    EXPECT_EQ(Left(chest), c.chestLeft);
    EXPECT_EQ(hub->GetPointDailyGift(), c.dailyReset ? 0 : 35);
    EXPECT_EQ(hub->userProfile->dataPlayer.dayPlay, c.dayPlay);
}

INSTANTIATE_TEST_SUITE_P(Moves, ClockMovesTest, ::testing::ValuesIn(kMoves),
                         [](const ::testing::TestParamInfo<ClockMove>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (ch == ' ' || ch == ',') ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace parabola
