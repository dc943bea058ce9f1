// An achievement's catalogue record: its name (nameItem), description and match bonus.
#pragma once

#include <string>

#include "game/profile/abs_item_shop_data.h"

namespace parabola {

struct AchivementShopData : AbsItemShopData {
    int coinBonus = 0;  // coins paid when it is earned during a match
    std::string describe;
};

}  // namespace parabola
