/*
 * Builds the asset keys for templates and pictures from the loaded shop catalogues, and answers
 * bounds-checked lookups in some of the lists. Build walks each catalogue in order and adds one
 * key per record to each matching list, so a key's position equals its record's position. Most
 * keys join a fixed prefix to a code name, so a changed code name changes the keys that must be
 * registered elsewhere. The result keeps no link to the shop: a later change there needs a new
 * Build.
 */
#include "game/profile/data_resource.h"

#include <cstddef>

#include "game/foundation/achivement_ids.h"
#include "game/foundation/data_config.h"
#include "game/foundation/hero_ids.h"
#include "game/foundation/tutorial_ids.h"

namespace parabola {
namespace {

// The view points into the list's own string, so it must not outlive the list or be kept across a
// change to it. An index outside the list gives an empty view.
std::string_view At(const std::vector<AssetKey>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return list[static_cast<std::size_t>(index)];
}

AssetKey RewardIcon(const OpenChestdata& item) {
    if (item.rewardType == RewardType::CHARACTER)
        return std::string("icon.hero.") + HeroCodeName(item.id);
    // Every base item id other than the coin's gets the gem picture.
    return item.id == kBaseItemCoin ? "icon.coin" : "icon.gem";
}

AssetKey DailyIcon(const DailyRewardData& day) {
    switch (day.typeReward) {
        case DailyRewardKind::GEM:
            return "icon.gem";
        case DailyRewardKind::COIN:
            return "icon.coin";
        case DailyRewardKind::CHARACTER:
            // For a hero day, quantity holds the hero id and not an amount: 3 means hero 3.
            return std::string("icon.hero.") + HeroCodeName(day.quantity);
        case DailyRewardKind::CHEST:
            return "icon.chest";
    }
    // Reached only when typeReward holds a number outside the four kinds, such as one cast from an
    // int.
    return "icon.chest";
}

}  // namespace

DataResource DataResource::Build(const DataShopController& shop) {
    DataResource r;
    // Heroes marked isNotAvailable get keys too; skipping one would shift the keys of all heroes
    // after it.
    for (const CharacterShopData& hero : shop.listDataPlayerShop) {
        const std::string code = HeroCodeName(hero.id);
        r.listTemplatePlayer.push_back("hero." + code);
        r.listIconCharacter.push_back("icon.hero." + code);
        r.listIconCharacterLocked.push_back("icon.hero_locked." + code);
        r.listSkeletonDataAsset.push_back("skeleton." + code);
        r.listCharacterDataAnim.push_back(CharacterDataAnim{.dataAsset = "skeleton." + code});
    }
    for (const WeaponShopData& weapon : shop.listWeaponShopData) {
        // Weapon id 100 + i belongs to hero 1 + i.
        const int index = DataConfig::mapIdWeapon[weapon.id];
        // The index counts from 0 and hero ids from 1: weapon 102 has index 2 and takes the code
        // name of hero 3.
        const std::string code = HeroCodeName(index + 1);
        r.listTemplateWeapon.push_back("weapon." + code);
        r.listIconWeapon.push_back("icon.weapon." + code);
    }
    // One child template per IndexWeaponChild, in its order.
    for (const char* child : {"WOLF", "TF", "CELL", "FLASH"})
        r.listTemplateWeaponChild.push_back(std::string("weapon_child.") + child);
    // Both pictures are added in the same pass, so one index finds the lit and the unlit icon of
    // an achievement.
    for (const AchivementShopData& a : shop.listAchivementData) {
        const std::string code = AchivementCodeName(a.id);
        r.listIconAchivenmentActive.push_back("icon.achivement." + code);
        r.listIconAchivenmentDeactive.push_back("icon.achivement_off." + code);
    }
    for (int t = 0; t < kTutorialCount; ++t)
        r.listTutorialWeapon.push_back("tutorial." + std::to_string(t));
    for (const OpenChestdata& item : shop.listDataOpenChest)
        r.listOpenChestIcon.push_back(RewardIcon(item));
    for (const DailyRewardData& day : shop.listDailyRewardData)
        r.listIconDaily.push_back(DailyIcon(day));
    // The order must follow kBaseItemCoin (0) and kBaseItemDiamond (1), because
    // GetSpriteAvatarBaseItem uses the id as the index.
    r.listAvatarBaseItem = {"icon.coin", "icon.gem"};
    // One cup per battle of the longest tournament.
    for (int b = 0; b < DataConfig::AMOUNT_HARD; ++b) {
        // Both cup lists grow together, so a battle index that is valid in one is valid in the
        // other.
        r.sprCupBlack.push_back("cup.dark");
        r.sprCupNormal.push_back("cup.lit");
    }
    r.sprCrownOn = "crown.on";
    r.sprCrownOff = "crown.off";
    r.sprGemBg = "panel.gem";
    r.sprCoinBg = "panel.coin";
    r.spr1p = "badge.1p";
    r.spr2p = "badge.2p";
    r.sprBoth = "badge.both";
    r.sprChooseNotOwn = "badge.not_owned";
    r.sprChoosedDaily = "daily.footer.today";
    r.sprUnchoosedDaily = "daily.footer.other";
    r.sprApple = "icon.apple";
    r.sprBird = "icon.bird";
    r.sprStarOn = "star.on";
    r.sprStarOff = "star.off";
    return r;
}

std::string_view DataResource::GetSpriteAvatarBaseItem(int id) const {
    return At(listAvatarBaseItem, id);
}

// Battles count from 0, so after Build an index of AMOUNT_HARD is already past the end.
std::string_view DataResource::GetSpriteCupBlack(int index) const {
    return At(sprCupBlack, index);
}

std::string_view DataResource::GetSpriteCupNormal(int index) const {
    return At(sprCupNormal, index);
}

}  // namespace parabola
