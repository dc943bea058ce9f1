/*
 * Finds catalogue records by id in two steps: a DataConfig map turns the id into an index, and At
 * turns the index into a pointer, or nullptr outside the list. The pointers lead into this
 * object's vectors, so they must not be kept across a change to a list.
 */
#include "game/profile/data_shop_controller.h"

#include <cstddef>

#include "game/foundation/data_config.h"

namespace parabola {
namespace {
template <typename T>
const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}
}  // namespace

std::vector<CharacterShopData> DataShopController::listDataPlayerAvailableShop() const {
    std::vector<CharacterShopData> available;
    for (const CharacterShopData& hero : listDataPlayerShop) {
        // Once a hero is skipped, positions in this copy no longer match the hero index.
        if (!hero.isNotAvailable) available.push_back(hero);
    }
    return available;
}

const CharacterShopData* DataShopController::GetCharacter(int idCharacter) const {
    return At(listDataPlayerShop, DataConfig::mapIdCharacter[idCharacter]);
}

const WeaponShopData* DataShopController::GetWeapon(int idWeapon) const {
    return At(listWeaponShopData, DataConfig::mapIdWeapon[idWeapon]);
}

const WeaponShopData* DataShopController::GetWeaponOfCharacter(int idCharacter) const {
    const CharacterShopData* hero = GetCharacter(idCharacter);
    // Goes from hero id to default weapon id to weapon record; a miss at either step gives
    // nullptr.
    return hero ? GetWeapon(hero->idWeaponDefault) : nullptr;
}

const AchivementShopData* DataShopController::GetAchivement(int idAchivement) const {
    return At(listAchivementData, DataConfig::mapIdAchivement[idAchivement]);
}

const ShopDailyQuest* DataShopController::GetDailyQuestType(int idDailyQuestType) const {
    return At(listDailyQuestShop, DataConfig::HASH_ID_DAILY_QUEST[idDailyQuestType]);
}

}  // namespace parabola
