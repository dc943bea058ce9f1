// A reward item: an amount of coins or gems, or a hero. Used by the chest table, quest rewards
// and point gifts.
#pragma once

#include <string>

namespace parabola {

enum class RewardType : int { BASE_ITEM = 0, CHARACTER = 1 };

// Base item ids of a BASE_ITEM reward.
inline constexpr int kBaseItemCoin = 0;
inline constexpr int kBaseItemDiamond = 1;

struct OpenChestdata {
    RewardType rewardType = RewardType::BASE_ITEM;
    int id = 0;        // BASE_ITEM: kBaseItemCoin or kBaseItemDiamond; CHARACTER: the hero id
    int quantity = 1;  // amount of a base item; 1 for a hero
};

bool ParseRewardType(const std::string& name, RewardType& out);

}  // namespace parabola
