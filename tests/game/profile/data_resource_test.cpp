/*
 * Checks that the key lists DataResource::Build derives from the shop catalogues can be indexed
 * like the catalogues themselves. The first test loads the real catalogues and compares list sizes
 * and sample keys; the second builds from an empty shop and probes picture lookups at and past
 * their ends, where an empty string is expected.
 */
#include "game/profile/data_resource.h"

#include <gtest/gtest.h>

#include "game/foundation/data_config.h"
#include "game/foundation/tutorial_ids.h"
#include "game/profile/catalogue_loader.h"
#include "game/profile/content_paths.h"

namespace parabola {
namespace {

TEST(DataResource, ListsAreSizedAndIndexedLikeTheCatalogues) {
    const auto shop = LoadDataShopController(CatalogueDirectory());
    ASSERT_TRUE(shop.ok()) << shop.error();
    const DataShopController& s = shop.value();
    const DataResource r = DataResource::Build(s);
    EXPECT_EQ(r.listTemplatePlayer.size(), s.listDataPlayerShop.size());
    EXPECT_EQ(r.listIconCharacterLocked.size(), s.listDataPlayerShop.size());
    EXPECT_EQ(r.listTemplateWeapon.size(), s.listWeaponShopData.size());
    EXPECT_EQ(r.listIconAchivenmentActive.size(), s.listAchivementData.size());
    EXPECT_EQ(r.listIconAchivenmentDeactive.size(), s.listAchivementData.size());
    EXPECT_EQ(r.listOpenChestIcon.size(), s.listDataOpenChest.size());
    EXPECT_EQ(r.listIconDaily.size(), s.listDailyRewardData.size());
    EXPECT_EQ(r.listTutorialWeapon.size(), std::size_t(kTutorialCount));
    // Hero and weapon keys at one index belong to the same hero.
    const int thor = DataConfig::mapIdCharacter[int(IdCharacter::THOR)];
    EXPECT_EQ(r.listTemplatePlayer[thor], "hero.THOR");
    // Each list has its own id map: the weapon's index comes from mapIdWeapon, not from the hero
    // index above.
    EXPECT_EQ(r.listTemplateWeapon[DataConfig::mapIdWeapon[int(IdWeapon::THOR)]], "weapon.THOR");
    EXPECT_EQ(r.listIconAchivenmentActive[DataConfig::mapIdAchivement[int(IdAchivement::HUNTER)]],
              "icon.achivement.HUNTER");
    // A hero entry of the chest table shows that hero.
    for (std::size_t k = 0; k < s.listDataOpenChest.size(); ++k) {
        const OpenChestdata& e = s.listDataOpenChest[k];
        // Entries of other kinds are skipped, since their id is not a hero id that HeroCodeName
        // could name.
        if (e.rewardType == RewardType::CHARACTER) {
            EXPECT_EQ(r.listOpenChestIcon[k], std::string("icon.hero.") + HeroCodeName(e.id));
        }
    }
}

TEST(DataResource, PictureLookupsOutsideTheListsAreEmpty) {
    // An empty shop leaves the hero list empty, yet the coin and gem icons and the cup pictures do
    // not depend on it.
    const DataResource r = DataResource::Build(DataShopController{});
    EXPECT_EQ(r.GetSpriteAvatarBaseItem(0), "icon.coin");
    EXPECT_EQ(r.GetSpriteAvatarBaseItem(1), "icon.gem");
    EXPECT_EQ(r.GetSpriteAvatarBaseItem(2), "");
    EXPECT_EQ(r.GetSpriteAvatarBaseItem(-1), "");
    // The last valid index is tried on one cup list, the first index past the end on the other.
    EXPECT_FALSE(r.GetSpriteCupBlack(DataConfig::AMOUNT_HARD - 1).empty());
    EXPECT_EQ(r.GetSpriteCupNormal(DataConfig::AMOUNT_HARD), "");
    EXPECT_TRUE(r.listTemplatePlayer.empty());
}

}  // namespace
}  // namespace parabola
