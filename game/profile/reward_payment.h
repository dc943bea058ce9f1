// Paying one reward item: coins or gems by amount, or a hero. Shared by chests, quests and point
// gifts.
#pragma once

#include <string>

#include "game/profile/open_chest_data.h"

namespace parabola {

class UserProfileController;

// Pays the item. A base item is paid `multiplier` times its quantity; a hero is added once,
// never doubled, and a hero already owned is not added again. False when nothing was paid.
bool PayReward(UserProfileController& profile, const OpenChestdata& item, int multiplier = 1);

// True when the item can be doubled by a video (coins and gems).
inline bool CanDouble(const OpenChestdata& item) {
    return item.rewardType == RewardType::BASE_ITEM;
}

// The picture key of the item: the coin or gem icon, or the hero's portrait.
std::string RewardPicture(const OpenChestdata& item);

}  // namespace parabola
