/*
 * Covers rules of the shop data and its neighbours without reading catalogue files: which heroes a
 * player can afford, the text form of the ways to get one, lookups by id, the AI level for a
 * number of wins and the choice of content folder. Shops and heroes are built in memory. Two tests
 * change state of the whole process, the log sink and an environment variable, and put it back
 * before they end.
 */
#include "game/profile/data_shop_controller.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/profile/config_ai.h"
#include "game/profile/content_paths.h"

namespace parabola {
namespace {

CharacterShopData Hero(int id, WayToGetCharacter one, WayToGetCharacter two, int gold, int gem,
                       bool notAvailable = false) {
    CharacterShopData h;
    h.id = id;
    h.wayOne = one;
    h.wayTwo = two;
    h.priceGold = gold;
    h.priceDiamond = gem;
    h.isNotAvailable = notAvailable;
    return h;
}

TEST(CharacterShopData, PromotionAffordability) {
    using W = WayToGetCharacter;
    struct Case {
        W one, two;
        int coin, gem;
        bool expected;
    };
    // The hero costs 300 coins or 20 gems. Having exactly the price is enough, and so is one of
    // the two ways; 299 coins with 19 gems fails because the two amounts are not added up.
    const std::vector<Case> cases = {
        {W::COIN, W::GEM, 300, 0, true},  // coins alone
        {W::COIN, W::GEM, 0, 20, true},   // gems alone
        {W::COIN, W::GEM, 299, 19, false},
        {W::GEM, W::COIN, 300, 0, true},    // order of the ways does not matter
        {W::COIN, W::NONE, 0, 500, false},  // gems do not buy a coin-only hero
        {W::WATCH_VIDEO, W::OPEN_CHEST, 9999, 9999, false},
        {W::NONE, W::NONE, 9999, 9999, false},
    };
    for (const Case& c : cases) {
        const CharacterShopData hero = Hero(2, c.one, c.two, 300, 20);
        EXPECT_EQ(hero.IsEnoughForFocusAtLobby(c.coin, c.gem), c.expected)
            << int(c.one) << "/" << int(c.two) << " with " << c.coin << " coins, " << c.gem
            << " gems";
    }
}

TEST(CharacterShopData, WayNamesRoundTrip) {
    for (WayToGetCharacter way :
         {WayToGetCharacter::NONE, WayToGetCharacter::COIN, WayToGetCharacter::OPEN_CHEST,
          WayToGetCharacter::WATCH_VIDEO, WayToGetCharacter::DAILY_REWARD, WayToGetCharacter::GEM,
          WayToGetCharacter::COMING_SOON}) {
        WayToGetCharacter back = WayToGetCharacter::NONE;
        ASSERT_TRUE(ParseWayToGetCharacter(WayToGetCharacterName(way), back));
        EXPECT_EQ(back, way);
    }
    // Starts from a value other than NONE, so a failed parse that reset the output would show.
    // Names are case-sensitive: "coin" is not COIN.
    WayToGetCharacter unchanged = WayToGetCharacter::GEM;
    EXPECT_FALSE(ParseWayToGetCharacter("coin", unchanged));
    EXPECT_EQ(unchanged, WayToGetCharacter::GEM);
}

TEST(DataShopController, AvailableListSkipsUnavailableHeroesInOrder) {
    DataShopController shop;
    shop.listDataPlayerShop = {Hero(1, {}, {}, 0, 0), Hero(2, {}, {}, 0, 0, true),
                               Hero(3, {}, {}, 0, 0), Hero(4, {}, {}, 0, 0, true)};
    const auto available = shop.listDataPlayerAvailableShop();
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(available[0].id, 1);
    EXPECT_EQ(available[1].id, 3);
}

TEST(DataShopController, LookupOfMissingIdIsNullAndLogged) {
    DataShopController shop;
    shop.listDataPlayerShop = {Hero(1, {}, {}, 0, 0)};
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so it must be replaced before lines goes out of scope.
    // Keep the checks in between as EXPECTs: a failing ASSERT would leave the test with this sink
    // still in place.
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_NE(shop.GetCharacter(1), nullptr);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(shop.GetCharacter(2), nullptr);   // a valid id the short list lacks: silent
    EXPECT_EQ(shop.GetCharacter(99), nullptr);  // not an id at all: logged
    EXPECT_EQ(shop.GetWeapon(7), nullptr);
    EXPECT_EQ(shop.GetAchivement(1000), nullptr);
    EXPECT_EQ(shop.GetWeaponOfCharacter(1), nullptr);  // hero 1's weapon id 0 is no weapon
    engine::Log::SetSink(previous);
    // One line each for hero 99, weapon 7, achievement 1000 and the weapon of hero 1; the silent
    // miss of hero 2 adds none.
    EXPECT_EQ(lines.size(), 4u);
}

TEST(ConfigAI, SkillLevelByWins) {
    const ConfigAI ai;
    // The pairs sit on both sides of each step: levels begin at 5, 20, 30 and 40 wins, and 500
    // wins still give level 4.
    const std::pair<int, int> cases[] = {{0, 0},  {4, 0},  {5, 1},  {19, 1}, {20, 2},
                                         {29, 2}, {30, 3}, {39, 3}, {40, 4}, {500, 4}};
    for (auto [wins, level] : cases)
        EXPECT_EQ(ai.LevelForWins(wins), level) << wins;
}

TEST(ContentPaths, EnvironmentOverridesTheBuiltInFolder) {
    const char* old = std::getenv("PARABOLA_CONTENT_DIR");
    // Copied before setenv runs, which may invalidate the pointer getenv returned. Further down,
    // old is only tested for null.
    const std::string saved = old ? old : "";
    ::setenv("PARABOLA_CONTENT_DIR", "/tmp/elsewhere", 1);
    EXPECT_EQ(ContentDirectory(), std::filesystem::path("/tmp/elsewhere"));
    EXPECT_EQ(CatalogueDirectory(), std::filesystem::path("/tmp/elsewhere/data"));
    ::setenv("PARABOLA_CONTENT_DIR", "", 1);  // empty means unset
    EXPECT_EQ(ContentDirectory(), std::filesystem::path(PARABOLA_CONTENT_DIR));
    if (old) {
        ::setenv("PARABOLA_CONTENT_DIR", saved.c_str(), 1);
    } else {
        ::unsetenv("PARABOLA_CONTENT_DIR");
    }
}

}  // namespace
}  // namespace parabola
