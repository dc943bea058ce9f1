// Catalogue-file names of the reward enumerations.
#include <string>

#include "game/profile/daily_reward_data.h"
#include "game/profile/open_chest_data.h"

namespace parabola {

// The match is exact and case-sensitive. An unknown name returns false and leaves `out` as it was,
// so check the result before using it.
bool ParseRewardType(const std::string& name, RewardType& out) {
    if (name == "BASE_ITEM") {
        out = RewardType::BASE_ITEM;
    } else if (name == "CHARACTER") {
        out = RewardType::CHARACTER;
    } else {
        return false;
    }
    return true;
}

// Same contract as ParseRewardType. Coins and gems are separate kinds here, while ParseRewardType
// has the single name BASE_ITEM.
bool ParseDailyRewardKind(const std::string& name, DailyRewardKind& out) {
    if (name == "GEM") {
        out = DailyRewardKind::GEM;
    } else if (name == "COIN") {
        out = DailyRewardKind::COIN;
    } else if (name == "CHARACTER") {
        out = DailyRewardKind::CHARACTER;
    } else if (name == "CHEST") {
        out = DailyRewardKind::CHEST;
    } else {
        return false;
    }
    return true;
}

}  // namespace parabola
