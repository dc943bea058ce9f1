// Daily-quest catalogue records: the quest kinds, the quests shown and the point gifts.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/daily_quest_ids.h"
#include "game/profile/abs_item_shop_data.h"
#include "game/profile/open_chest_data.h"

namespace parabola {

// A quest kind the profile loads progress for; its id is a DailyQuestTypeId.
struct ShopDailyQuest : AbsItemShopData {};

struct DailyQuestData {
    int id = 0;  // the quest's own id; keys its claimed flag
    DailyQuestTypeId dailyQuestType = DailyQuestTypeId::AMOUNT_PLAY_MODE_VS_COMP;
    int amountGoal = 1;
    std::string missionDescription;
    std::vector<OpenChestdata> baseDataGift;  // the reward
    int pointReward = 0;                      // quest points given when claimed
};

struct GroupGiftDailyPoint {
    std::vector<OpenChestdata> listGift;
};

// Gift i pairs listPointGiveGift[i] (points needed) with listGift[i].
struct DailyQuestGiftPointCompleteData {
    std::vector<int> listPointGiveGift;
    std::vector<GroupGiftDailyPoint> listGift;
};

}  // namespace parabola
