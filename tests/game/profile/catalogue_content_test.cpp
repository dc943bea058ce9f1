// The shipped catalogue files load, validate and hang together.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/foundation/data_config.h"
#include "game/profile/catalogue_loader.h"
#include "game/profile/content_paths.h"

namespace parabola {
namespace {

// Loads the catalogue once for the whole suite. The tests share it, so they get it only as a const
// reference.
class ShippedCatalogue : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        auto result = LoadDataShopController(CatalogueDirectory());
        ASSERT_TRUE(result.ok()) << result.error();
        // The result is moved into a heap object that the static pointer owns until
        // TearDownTestSuite deletes it.
        shop_ = new DataShopController(std::move(result).value());
    }
    static void TearDownTestSuite() {
        delete shop_;
        // Cleared so that no dangling pointer is left once the suite has ended.
        shop_ = nullptr;
    }
    static const DataShopController& shop() { return *shop_; }

  private:
    static DataShopController* shop_;
};
DataShopController* ShippedCatalogue::shop_ = nullptr;

TEST_F(ShippedCatalogue, ListsFollowTheIdMaps) {
    // The lengths are asserted first because the loop below uses one index for both the hero list
    // and the weapon list.
    ASSERT_EQ(shop().listDataPlayerShop.size(), std::size_t(kHeroCount));
    ASSERT_EQ(shop().listWeaponShopData.size(), std::size_t(kHeroCount));
    ASSERT_EQ(shop().listAchivementData.size(), std::size_t(kAchivementCount));
    ASSERT_EQ(shop().listDailyQuestShop.size(), std::size_t(kDailyQuestTypeCount));
    for (std::size_t i = 0; i < shop().listDataPlayerShop.size(); ++i) {
        const CharacterShopData& hero = shop().listDataPlayerShop[i];
        // A hero's place in the list must be the one the id map gives, since code that goes from
        // id to index relies on both agreeing.
        EXPECT_EQ(DataConfig::mapIdCharacter[hero.id], int(i));
        // Compares addresses: the lookup must return the list's own entry and not an equal one
        // elsewhere.
        EXPECT_EQ(shop().GetCharacter(hero.id), &hero);
        // Each hero carries its own weapon.
        EXPECT_EQ(hero.idWeaponDefault, hero.id + 99) << hero.nameItem;
        // Weapons run parallel to heroes, so entry i of one list belongs to entry i of the other.
        // By the rule above, hero 3 carries weapon 102.
        EXPECT_EQ(shop().GetWeaponOfCharacter(hero.id), &shop().listWeaponShopData[i]);
    }
    for (std::size_t i = 0; i < shop().listAchivementData.size(); ++i)
        EXPECT_EQ(DataConfig::mapIdAchivement[shop().listAchivementData[i].id], int(i));
    EXPECT_GE(shop().listDataOpenChest.size(), std::size_t(kMinChestEntries));
    EXPECT_FALSE(shop().listDailyRewardData.empty());
}

TEST_F(ShippedCatalogue, HeroesHaveOwnNamesAndSensibleOffers) {
    std::set<std::string> names;
    for (const CharacterShopData& hero : shop().listDataPlayerShop) {
        SCOPED_TRACE(hero.nameItem);
        // insert reports false in second when the name is already there, which is how a duplicate
        // is caught.
        EXPECT_TRUE(names.insert(hero.nameItem).second) << "duplicate display name";
        // Display names are our own, never the code identifiers.
        EXPECT_NE(hero.nameItem, HeroCodeName(hero.id));
        EXPECT_FALSE(hero.description.empty());
        // The range is open below and closed above: 50 fails, 150 passes.
        EXPECT_GT(hero.hp, 50.0f);
        EXPECT_LE(hero.hp, 150.0f);
    }
    // The starting hero is available and offers nothing to buy.
    const CharacterShopData* first = shop().GetCharacter(int(IdCharacter::ARCHER));
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isNotAvailable);
    EXPECT_GE(shop().listDataPlayerAvailableShop().size(), std::size_t(DataConfig::AMOUNT_HARD));
}

TEST_F(ShippedCatalogue, HeroesLabelledByChestOrCalendarCanBeWonThere) {
    // The ids that can really be won are collected from the reward tables and then compared with
    // the labels on the heroes.
    std::set<int> fromChest, fromCalendar;
    for (const OpenChestdata& e : shop().listDataOpenChest)
        if (e.rewardType == RewardType::CHARACTER) fromChest.insert(e.id);
    // For a character reward the calendar keeps the hero id in quantity, while a chest entry has
    // it in id.
    for (const DailyRewardData& d : shop().listDailyRewardData)
        if (d.typeReward == DailyRewardKind::CHARACTER) fromCalendar.insert(d.quantity);
    for (const CharacterShopData& hero : shop().listDataPlayerShop) {
        SCOPED_TRACE(hero.nameItem);
        // Checked both ways: a label without a matching prize fails, and so does a prize whose
        // hero lacks the label.
        EXPECT_EQ(hero.HasWay(WayToGetCharacter::OPEN_CHEST), fromChest.count(hero.id) == 1);
        EXPECT_EQ(hero.HasWay(WayToGetCharacter::DAILY_REWARD), fromCalendar.count(hero.id) == 1);
        // A hero that can be won must be one the game may also field.
        if (fromChest.count(hero.id) || fromCalendar.count(hero.id)) {
            EXPECT_FALSE(hero.isNotAvailable);
        }
    }
}

// A full-force 45-degree shot should land about 1.3 times the widest spawn distance away.
TEST_F(ShippedCatalogue, FullForceShotReachesAboutOneAndAThirdOfTheArena) {
    // On level ground the range is v * v * sin(2 * angle) / g, and at 45 degrees the sine is 1.
    // The target is 1.3 * 22 = 28.6, which needs a speed of about 16.8.
    constexpr float kGravity = 9.81f;
    constexpr float kWidestSpawn = 22.0f;
    for (const WeaponShopData& weapon : shop().listWeaponShopData) {
        SCOPED_TRACE(weapon.nameItem);
        const float v = DataConfig::FORCE_MAX * weapon.rateConvertForce;
        const float range = v * v / kGravity;
        // The tolerance lets the range lie between 1.2 and 1.4 times the spawn distance, so
        // between 26.4 and 30.8.
        EXPECT_NEAR(range / kWidestSpawn, 1.3f, 0.1f);
        // Placement's estimate must still cover the widest distance.
        const float vh = DataConfig::RATE_FORCE_DIST * v * std::cos(45.0f * engine::kDeg2Rad);
        // At 45 degrees both speed components are equal, which gives a range of 2 * vh * vh / g.
        // This is the real range times RATE_FORCE_DIST squared, so at a ratio of 1.3 the factor
        // has to stay above about 0.88.
        EXPECT_GT(2.0f * vh * vh / kGravity, kWidestSpawn);
        EXPECT_GT(weapon.damage1, 0.0f);
        // The second damage value may equal the first but never fall below it.
        EXPECT_GE(weapon.damage2, weapon.damage1);
    }
}

// A won duel against the computer raises WIN and COMPETITOR, usually a head shot or two and
// sometimes a first-shot hit; that should pay roughly 50 to 150 coins.
TEST_F(ShippedCatalogue, WonMatchPaysRoughlyFiftyToOneHundredFifty) {
    auto bonus = [&](IdAchivement id) { return shop().GetAchivement(int(id))->coinBonus; };
    // The least a won duel pays; goodWin adds two head shots and one first-shot hit to it.
    const int plainWin = bonus(IdAchivement::WIN) + bonus(IdAchivement::COMPETITOR);
    const int goodWin =
        plainWin + 2 * bonus(IdAchivement::HEAD_SHOT) + bonus(IdAchivement::BULLSEYES);
    // The lower limit is held against the plain win and the upper one against the good win, so
    // with bonuses that are not negative both sums fall within 50 to 150.
    EXPECT_GE(plainWin, 50);
    EXPECT_LE(goodWin, 150);
    for (const AchivementShopData& a : shop().listAchivementData) {
        EXPECT_FALSE(a.nameItem.empty()) << a.id;
        EXPECT_FALSE(a.describe.empty()) << a.id;
    }
}

TEST_F(ShippedCatalogue, QuestsAreOnlyOfCountedKinds) {
    ASSERT_FALSE(shop().listDailyQuestData.empty());
    for (const DailyQuestData& q : shop().listDailyQuestData) {
        // A quest of a kind that nothing counts could never be completed, so each kind must be one
        // that is fed.
        EXPECT_TRUE(IsDailyQuestTypeFed(q.dailyQuestType)) << q.id;
        EXPECT_GE(q.amountGoal, 1);
        EXPECT_NE(shop().GetDailyQuestType(int(q.dailyQuestType)), nullptr);
    }
    // Every point gift can be reached with the points the quests give.
    int points = 0;
    // Adds up the points for completing the whole list, which is the most a player can collect
    // from it.
    for (const DailyQuestData& q : shop().listDailyQuestData)
        points += q.pointReward;
    ASSERT_FALSE(shop().dailyGiftPoint.listPointGiveGift.empty());
    // Only the last threshold is compared. That covers the earlier ones as long as the list is in
    // ascending order.
    EXPECT_LE(shop().dailyGiftPoint.listPointGiveGift.back(), points);
}

TEST(ShippedAiTuning, MatchesTheStandardTuning) {
    const auto result = LoadConfigAI(CatalogueDirectory());
    ASSERT_TRUE(result.ok()) << result.error();
    const ConfigAI& ai = result.value();
    // A default-constructed ConfigAI holds the standard tuning. Changing a compared value in the
    // code or in the shipped file alone makes this test fail, so both have to change together.
    const ConfigAI standard;
    EXPECT_EQ(ai.level1, standard.level1);
    EXPECT_EQ(ai.level4, standard.level4);
    EXPECT_EQ(ai.listRateOfflineTaget, standard.listRateOfflineTaget);
    EXPECT_EQ(ai.listRateOnlineTaget, standard.listRateOnlineTaget);
    EXPECT_EQ(ai.listRateMissTaget, standard.listRateMissTaget);
    EXPECT_EQ(ai.rateMaxOntargetOnline, standard.rateMaxOntargetOnline);
    EXPECT_EQ(ai.maxOfflineEngle, standard.maxOfflineEngle);
    EXPECT_EQ(ai.rate_Tournament_Hard, standard.rate_Tournament_Hard);
    EXPECT_FLOAT_EQ(ai.rangerMissOfflineMax, standard.rangerMissOfflineMax);
}

}  // namespace
}  // namespace parabola
