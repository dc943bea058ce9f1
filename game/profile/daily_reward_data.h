// One day of the daily-reward calendar.
#pragma once

#include <string>

#include "game/profile/abs_item_shop_data.h"

namespace parabola {

enum class DailyRewardKind : int { GEM = 0, COIN = 1, CHARACTER = 2, CHEST = 3 };

struct DailyRewardData : AbsItemShopData {
    DailyRewardKind typeReward = DailyRewardKind::COIN;
    int quantity = 0;  // GEM/COIN: the amount; CHARACTER: the hero id; CHEST: unused
};

bool ParseDailyRewardKind(const std::string& name, DailyRewardKind& out);

}  // namespace parabola
