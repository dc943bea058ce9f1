/*
 * Pays a reward item through the profile and picks its picture; the reward type decides whether
 * the id means a hero or a currency.
 */
#include "game/profile/reward_payment.h"

#include <climits>

#include "game/foundation/hero_ids.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {

bool PayReward(UserProfileController& profile, const OpenChestdata& item, int multiplier) {
    if (item.rewardType == RewardType::CHARACTER) return profile.AddNewCharacter(item.id);
    if (item.quantity <= 0 || multiplier <= 0) return false;
    // Dividing first avoids signed overflow: with multiplier 2 the limit is 1073741823, and a
    // larger quantity pays INT_MAX. The check above keeps the divisor from being zero.
    return profile.UpdateBaseItem(
        item.id, item.quantity > INT_MAX / multiplier ? INT_MAX : item.quantity * multiplier);
}

std::string RewardPicture(const OpenChestdata& item) {
    if (item.rewardType == RewardType::CHARACTER)
        return std::string("icon.hero.") + HeroCodeName(item.id);
    return item.id == kBaseItemCoin ? "icon.coin" : "icon.gem";
}

}  // namespace parabola
