// The resource catalogue: which template and which picture goes with each catalogue index.
// Templates are builders registered by key and pictures are drawn from vectors, so this holds
// the keys, not the objects; the template registry and the painters resolve them. Lists are
// indexed like the catalogues they illustrate (hero, weapon, achievement, chest entry, day).
// Lists that come from content (arenas, birds, chat bubbles) start empty and are filled by the
// assembly that registers that content. Picture keys resolve in PictureCatalogue.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/profile/character_data_anim.h"
#include "game/profile/data_shop_controller.h"

namespace parabola {

using AssetKey = std::string;

class DataResource {
  public:
    std::vector<AssetKey> listTemplateWeapon;       // by weapon index
    std::vector<AssetKey> listTemplateWeaponChild;  // by IndexWeaponChild
    std::vector<AssetKey> listTemplatePlayer;       // by hero index
    std::vector<AssetKey> listObjMap, listObjMapTut, listObjMapEasy, listObjMapBirds;
    std::vector<AssetKey> listTemplateBird;                            // by bird kind
    std::vector<AssetKey> listObjChat;                                 // by IdChat
    std::vector<AssetKey> listIconCharacter, listIconCharacterLocked;  // by hero index
    std::vector<AssetKey> listIconWeapon;                              // by weapon index
    std::vector<AssetKey> listSkeletonDataAsset;                       // by hero index
    std::vector<AssetKey> listTutorialWeapon;                          // by IndexTutorial
    std::vector<CharacterDataAnim> listCharacterDataAnim;              // by hero index
    std::vector<AssetKey> listIconAchivenmentActive, listIconAchivenmentDeactive;
    std::vector<AssetKey> listOpenChestIcon;          // by chest table index
    std::vector<AssetKey> listIconDaily;              // by day index
    std::vector<AssetKey> listAvatarBaseItem;         // 0 coins, 1 gems
    std::vector<AssetKey> sprCupBlack, sprCupNormal;  // by tournament battle index
    AssetKey sprCrownOn, sprCrownOff, sprGemBg, sprCoinBg, spr1p, spr2p, sprBoth, sprChooseNotOwn,
        sprChoosedDaily, sprUnchoosedDaily, sprApple, sprBird, sprStarOn, sprStarOff;

    // Keys for every list that the shop catalogue sizes, named after the code names
    // ("hero.ARCHER", "icon.achivement.WIN"...), and the single pictures.
    static DataResource Build(const DataShopController& shop);

    // Picture of a base item (0 coins, 1 gems); "" for any other id.
    std::string_view GetSpriteAvatarBaseItem(int id) const;
    // Tournament cup pictures by battle index; "" outside the lists.
    std::string_view GetSpriteCupBlack(int index) const;
    std::string_view GetSpriteCupNormal(int index) const;
};

}  // namespace parabola
