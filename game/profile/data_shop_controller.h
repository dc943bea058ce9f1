// The shop data: every read-only catalogue of items the game sells, grants or draws. Each list is
// ordered by the index DataConfig's maps give its ids; the loader (catalogue_loader.h) checks
// that before the game starts, so the lookups below can trust the order.
#pragma once

#include <vector>

#include "game/profile/achivement_shop_data.h"
#include "game/profile/character_shop_data.h"
#include "game/profile/daily_quest_data.h"
#include "game/profile/daily_reward_data.h"
#include "game/profile/open_chest_data.h"
#include "game/profile/weapon_shop_data.h"

namespace parabola {

class DataShopController {
  public:
    std::vector<CharacterShopData> listDataPlayerShop;   // by hero index
    std::vector<WeaponShopData> listWeaponShopData;      // by weapon index
    std::vector<AchivementShopData> listAchivementData;  // by achievement index
    std::vector<DailyRewardData> listDailyRewardData;    // entry i is day i + 1
    std::vector<OpenChestdata> listDataOpenChest;        // the chest table
    std::vector<ShopDailyQuest> listDailyQuestShop;      // by daily-quest type index
    std::vector<DailyQuestData> listDailyQuestData;      // the quests shown
    DailyQuestGiftPointCompleteData dailyGiftPoint;

    // A new list of the heroes whose isNotAvailable is false, in catalogue order.
    std::vector<CharacterShopData> listDataPlayerAvailableShop() const;

    // Records by id, through DataConfig's maps. nullptr for an id without an entry (the map
    // logs the missing key).
    const CharacterShopData* GetCharacter(int idCharacter) const;
    const WeaponShopData* GetWeapon(int idWeapon) const;
    // The record of the hero's default weapon.
    const WeaponShopData* GetWeaponOfCharacter(int idCharacter) const;
    const AchivementShopData* GetAchivement(int idAchivement) const;
    const ShopDailyQuest* GetDailyQuestType(int idDailyQuestType) const;
};

}  // namespace parabola
