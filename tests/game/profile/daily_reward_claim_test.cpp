// Claiming the daily reward through the real hub and profile, across restarts on a store in a
// temporary folder, and the lobby's once-a-day offer.
#include <gtest/gtest.h>

#include <chrono>

#include "game/profile/data_shop_controller.h"
#include "game/profile/user_profile_controller.h"
#include "game/progression/daily_reward_rule.h"
#include "tests/game/profile/timer_fixture.h"

namespace parabola {
namespace {

using namespace std::chrono_literals;

class DailyRewardClaimTest : public testing::TimerTest {
  protected:
    const std::vector<DailyRewardData>& Calendar() const {
        return hub->dataShop->listDailyRewardData;
    }
    UserProfileController& Profile() const { return *hub->userProfile; }
};

TEST_F(DailyRewardClaimTest, OneDayPerNewCalendarDayClaimedInOrderAndKeptAcrossRestarts) {
    StartGame();
    ASSERT_GE(Calendar().size(), 4u);
    ASSERT_EQ(Calendar()[0].typeReward, DailyRewardKind::COIN);
    const int day1 = Calendar()[0].quantity;
    EXPECT_EQ(Profile().dataPlayer.dayPlay, 1);
    EXPECT_TRUE(IsAllowGetDailyReward());
    ASSERT_NE(ClaimDailyReward(Profile(), Calendar()), nullptr);
    EXPECT_EQ(Profile().GetCoin(), day1);
    EXPECT_FALSE(IsAllowGetDailyReward()) << "not twice the first day";
    EXPECT_EQ(ClaimDailyReward(Profile(), Calendar()), nullptr);

    StartGame();  // the same day
    EXPECT_EQ(Profile().dataPlayer.dayRewarded, 1);
    EXPECT_EQ(Profile().GetCoin(), day1);
    EXPECT_FALSE(IsAllowGetDailyReward());

    now += 7 * 24h;  // a week away: one more day, not seven
    StartGame();
    EXPECT_EQ(Profile().dataPlayer.dayPlay, 2);
    ASSERT_EQ(Calendar()[1].typeReward, DailyRewardKind::GEM);
    ASSERT_NE(ClaimDailyReward(Profile(), Calendar(), 2), nullptr);  // doubled by a video
    EXPECT_EQ(Profile().GetDiamon(), 2 * Calendar()[1].quantity);
    EXPECT_FALSE(IsAllowGetDailyReward());

    StartGame();
    EXPECT_EQ(Profile().dataPlayer.dayRewarded, 2);
    EXPECT_EQ(Profile().GetDiamon(), 2 * Calendar()[1].quantity);
}

TEST_F(DailyRewardClaimTest, OfferedOnTheFirstLobbyOfADayAndNotAgainThatDay) {
    StartGame();
    EXPECT_TRUE(ShouldOfferDailyReward(now));
    MarkDailyRewardOffered(now);  // the layer was shown, and closed without a claim
    EXPECT_FALSE(ShouldOfferDailyReward(now + 1h));

    StartGame();  // a restart the same day
    EXPECT_FALSE(ShouldOfferDailyReward(now));
    EXPECT_TRUE(IsAllowGetDailyReward()) << "the unclaimed day is kept";

    now += 24h;
    StartGame();
    EXPECT_TRUE(ShouldOfferDailyReward(now));
    ClaimDailyReward(Profile(), Calendar());
    ClaimDailyReward(Profile(), Calendar());
    // Both days claimed: nothing to offer, whatever the day.
    EXPECT_FALSE(ShouldOfferDailyReward(now + 48h));
}

TEST_F(DailyRewardClaimTest, LastCalendarDayEndsTheOffers) {
    StartGame();
    const int days = static_cast<int>(Calendar().size());
    for (int i = 0; i < days + 2; ++i) {
        ClaimDailyReward(Profile(), Calendar());
        now += 24h;
        StartGame();
    }
    EXPECT_EQ(Profile().dataPlayer.dayRewarded, days);
    EXPECT_FALSE(IsAllowGetDailyReward());
    EXPECT_FALSE(ShouldOfferDailyReward(now));
}

}  // namespace
}  // namespace parabola
