// The daily-reward calendar's rules: what can be claimed, when the lobby offers the layer, and
// the claim itself (paid through the profile, the only writer of the player's progress).
//
// Every distinct day on which the game is started makes one more calendar day claimable
// (dayPlay); days are claimed in order (dayRewarded), none is ever lost. The lobby offers the
// layer at most once per local calendar day, on its first show of that day.
#pragma once

#include <vector>

#include "game/profile/daily_reward_data.h"
#include "game/profile/moment.h"
#include "game/profile/player_pref_manager.h"

namespace parabola {

class UserProfileController;

// A day is waiting: dayRewarded < dayPlay and below the number of calendar days.
bool IsAllowGetDailyReward(const UserProfileController& profile,
                           const std::vector<DailyRewardData>& calendar);
// With the run's hub; false without one.
bool IsAllowGetDailyReward();

// What the lobby asks once per show: a day is waiting and the layer was not yet offered on
// now's local date. The layer records the offer when it shows (MarkDailyRewardOffered).
bool ShouldOfferDailyReward(Moment now);
bool ShouldOfferDailyReward(Moment now, const UserProfileController& profile,
                            const std::vector<DailyRewardData>& calendar, PlayerPrefManager prefs);
void MarkDailyRewardOffered(Moment now, PlayerPrefManager prefs = PlayerPrefManager::Current());

// Pays the waiting day (coins and gems times `multiplier`; a hero; a chest is the caller's to
// open) and moves the calendar on by one. nullptr when nothing is waiting.
const DailyRewardData* ClaimDailyReward(UserProfileController& profile,
                                        const std::vector<DailyRewardData>& calendar,
                                        int multiplier = 1);

}  // namespace parabola
