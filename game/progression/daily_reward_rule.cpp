/*
 * Decides when a calendar day may be claimed or offered, and carries out the claim. Two profile
 * counters drive it: dayPlay limits how many days are open, and dayRewarded is both the number
 * claimed and the index of the next day. The overloads without a profile fetch it from the hub and
 * pass it to the ones that hold the rule.
 */
#include "game/progression/daily_reward_rule.h"

#include "game/hub/data_manager.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/pref_keys.h"
#include "game/profile/recorded_date.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

bool IsAllowGetDailyReward(const UserProfileController& profile,
                           const std::vector<DailyRewardData>& calendar) {
    const DataPlayer& d = profile.dataPlayer;
    // With dayPlay 3 and dayRewarded 2, index 2 is waiting; claiming makes it 3 and 3 < 3 closes
    // the calendar until dayPlay grows. In a 7-day calendar, dayRewarded 7 ends it for good.
    return d.dayRewarded < d.dayPlay && d.dayRewarded < static_cast<int>(calendar.size());
}

bool IsAllowGetDailyReward() {
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->userProfile || !hub->dataShop) return false;
    return IsAllowGetDailyReward(*hub->userProfile, hub->dataShop->listDailyRewardData);
}

bool ShouldOfferDailyReward(Moment now, const UserProfileController& profile,
                            const std::vector<DailyRewardData>& calendar, PlayerPrefManager prefs) {
    if (!IsAllowGetDailyReward(profile, calendar)) return false;
    // Compared as recorded, like the day count: a new time zone moves neither.
    std::optional<int> offered = RecordedDate(prefs, pref_key::kDailyRewardOffered);
    std::optional<int> today = TodayNumber(now);
    // If either date is unavailable the layer is offered, so a missing record counts as not yet
    // offered.
    return !offered || !today || *offered != *today;
}

bool ShouldOfferDailyReward(Moment now) {
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->userProfile || !hub->dataShop) return false;
    return ShouldOfferDailyReward(now, *hub->userProfile, hub->dataShop->listDailyRewardData,
                                  hub->prefs);
}

void MarkDailyRewardOffered(Moment now, PlayerPrefManager prefs) {
    RecordDate(prefs, pref_key::kDailyRewardOffered, now);
}

const DailyRewardData* ClaimDailyReward(UserProfileController& profile,
                                        const std::vector<DailyRewardData>& calendar,
                                        int multiplier) {
    // Repeats the check at the moment of payment, which also keeps the index below the calendar's
    // size.
    if (!IsAllowGetDailyReward(profile, calendar)) return nullptr;
    const DailyRewardData& day = calendar[static_cast<size_t>(profile.dataPlayer.dayRewarded)];
    switch (day.typeReward) {
        case DailyRewardKind::GEM:
            profile.UpdateDiamond(day.quantity * multiplier);
            break;
        case DailyRewardKind::COIN:
            profile.UpdateCoin(day.quantity * multiplier);
            break;
        case DailyRewardKind::CHARACTER:
            // Here quantity selects the character, so the multiplier does not apply.
            profile.AddNewCharacter(day.quantity);
            break;
        case DailyRewardKind::CHEST:
            break;  // the chest layer opens it
    }
    // Runs for every kind, chests included. `day` refers to the calendar entry, so it still names
    // the paid day after the counter moves.
    profile.UpdateDayReward(1);
    return &day;
}

}  // namespace parabola
