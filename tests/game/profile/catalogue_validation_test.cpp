// Broken catalogue files: each must stop the load with one line naming the file and the entry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/profile/catalogue_loader.h"
#include "tests/game/profile/catalogue_fixture.h"

namespace parabola {
namespace {

using nlohmann::json;
using testing::CatalogueCopy;

// One row of the table below. Each row damages its file in one of two ways: either breakIt edits
// the parsed JSON and rawText is null, or breakIt is null and rawText replaces the whole file.
struct BrokenCase {
    const char* name;
    const char* file;
    // Takes the whole document by reference, so an edit may change one field, drop an entry or, as
    // in the row without calendar days, assign a new root. A null here makes an empty
    // std::function, which the test loop reads as false.
    std::function<void(json&)> breakIt;  // null: write `rawText` instead
    // Must be set when breakIt is null, since the loop hands it on unchecked. Syntax errors have
    // to come this way: a json value cannot hold a stray comma or an unclosed bracket.
    const char* rawText;
    // Fragments the error must contain (besides the file name).
    std::vector<std::string> expect;
};

// Builds a gift item for the chest, quest and point gift rows. Calendar days use typeReward and
// have no id, so those rows spell out their object instead.
json Reward(const char* type, int id, int quantity) {
    return {{"rewardType", type}, {"id", id}, {"quantity", quantity}};
}

// Rows lean on the layout of the catalogues. Entry numbers count from 0 while ids have their own
// base: heroes start at 1, weapons at 100, achievements at 500. Erasing the last of 21 heroes
// therefore reports entry 20 with id 21 missing, and erasing weapon 0 moves id 101 to the front,
// where 100 is expected. Changing the size, order or ids of a catalogue means going through these
// indexes again.
std::vector<BrokenCase> Cases() {
    using namespace catalogue_files;
    // Numbers are refused at two levels, and the fragments tell them apart: a hero's hp of 1e10
    // fails the field's own range ("out of range"), while 5000 passes that and fails the lower
    // game limit ("hp must be at most"). Weapon damage is split the same way, with 2147483647
    // against 4000. Keep each value on its side of both bounds, or the row ends up testing the
    // other check.
    return {
        {"heroes too short",
         kHeroes,
         [](json& j) { j.erase(j.size() - 1); },
         nullptr,
         {"entry 20", "id 21", "missing"}},
        {"heroes extra entry",
         kHeroes,
         [](json& j) { j.push_back(j[3]); },
         nullptr,
         {"entry 21", "extra"}},
        {"heroes swapped",
         kHeroes,
         [](json& j) { std::swap(j[2], j[3]); },
         nullptr,
         {"entry 2", "id 4", "expected id 3"}},
        {"hero id out of range",
         kHeroes,
         [](json& j) { j[5]["id"] = 42; },
         nullptr,
         {"entry 5", "id 42", "mapIdCharacter"}},
        {"hero unknown weapon",
         kHeroes,
         [](json& j) { j[7]["idWeaponDefault"] = 99; },
         nullptr,
         {"entry 7", "id 8", "idWeaponDefault 99"}},
        {"hero without health",
         kHeroes,
         [](json& j) { j[0]["hp"] = 0; },
         nullptr,
         {"entry 0", "id 1", "hp"}},
        {"hero unknown way",
         kHeroes,
         [](json& j) { j[1]["wayOne"] = "BARTER"; },
         nullptr,
         {"entry 1", "BARTER"}},
        {"hero misspelt field",
         kHeroes,
         [](json& j) { j[4]["hpp"] = 100; },
         nullptr,
         {"entry 4", "unknown field \"hpp\""}},
        {"hero with absurd health",
         kHeroes,
         [](json& j) { j[3]["hp"] = 1e10; },
         nullptr,
         {"entry 3", "\"hp\" is out of range"}},
        {"hero with more health than any duel needs",
         kHeroes,
         [](json& j) { j[3]["hp"] = 5000; },
         nullptr,
         {"entry 3", "hp must be at most"}},
        {"hero with a price past every bound",
         kHeroes,
         [](json& j) { j[2]["priceGold"] = 2147483647; },
         nullptr,
         {"entry 2", "\"priceGold\" is out of range"}},
        {"weapon with int-max damage",
         kWeapons,
         [](json& j) { j[1]["damage1"] = 2147483647; },
         nullptr,
         {"entry 1", "\"damage1\" is out of range"}},
        {"weapon with one-hit damage",
         kWeapons,
         [](json& j) { j[1]["damage2"] = 4000; },
         nullptr,
         {"entry 1", "damage must be at most"}},
        {"weapon with a huge negative float",
         kWeapons,
         [](json& j) { j[0]["thrustMin"] = -1e300; },
         nullptr,
         {"entry 0", "\"thrustMin\" is out of range"}},
        {"chest with a huge quantity",
         kChests,
         [](json& j) { j[0]["quantity"] = 5000000000LL; },
         nullptr,
         {"entry 0", "\"quantity\" is out of range"}},
        {"hero mistyped field",
         kHeroes,
         [](json& j) { j[6]["hp"] = "lots"; },
         nullptr,
         {"entry 6", "\"hp\" must be a number"}},
        {"too few available heroes",
         kHeroes,
         [](json& j) {
             // Marks entries 0 to 12 as unavailable, which leaves at most 8 of the 21 heroes. No
             // single entry is wrong here, so the expected text speaks of the available heroes and
             // gives no entry number.
             for (std::size_t i = 0; i < 13; ++i)
                 j[i]["isNotAvailable"] = true;
         },
         nullptr,
         {"available heroes"}},
        {"weapons wrong order",
         kWeapons,
         [](json& j) { j[10]["id"] = 111; },
         nullptr,
         {"entry 10", "id 111", "expected id 110"}},
        {"weapons too short",
         kWeapons,
         [](json& j) { j.erase(0); },
         nullptr,
         {"entry 0", "expected id 100"}},
        {"weapon without launch",
         kWeapons,
         [](json& j) { j[3]["rateConvertForce"] = 0; },
         nullptr,
         {"entry 3", "id 103", "rateConvertForce"}},
        {"weapon too fast",
         kWeapons,
         [](json& j) { j[3]["rateConvertForce"] = 60; },
         nullptr,
         {"entry 3", "rateConvertForce"}},
        {"achievements too short",
         kAchievements,
         [](json& j) { j.erase(60); },
         nullptr,
         {"entry 60", "id 560", "missing"}},
        {"achievement out of order",
         kAchievements,
         [](json& j) { std::swap(j[30], j[31]); },
         nullptr,
         {"entry 30", "id 531", "expected id 530"}},
        {"achievement negative bonus",
         kAchievements,
         [](json& j) { j[4]["coinBonus"] = -5; },
         nullptr,
         {"entry 4", "id 504", "coinBonus"}},
        {"no calendar day",
         kDailyRewards,
         [](json& j) { j = json::array(); },
         nullptr,
         {"at least one day"}},
        {"calendar hero out of range",
         kDailyRewards,
         [](json& j) {
             // A calendar day has no id field: for a CHARACTER day, quantity holds the hero id. 22
             // is one past the last of the 21 heroes, and index 1 shows up in the error both as
             // entry 1 and as day 2.
             j[1] = {{"typeReward", "CHARACTER"}, {"quantity", 22}};
         },
         nullptr,
         {"entry 1", "day 2", "hero id 22"}},
        {"calendar empty coin day",
         kDailyRewards,
         [](json& j) {
             j[0] = {{"typeReward", "COIN"}, {"quantity", 0}};
         },
         nullptr,
         {"entry 0", "quantity"}},
        {"too few chest entries",
         kChests,
         [](json& j) { j.erase(8); },
         nullptr,
         {"entry 8", "at least 9"}},
        {"chest hero out of range",
         kChests,
         [](json& j) { j[2] = Reward("CHARACTER", 0, 1); },
         nullptr,
         {"entry 2", "hero id 0"}},
        {"chest unknown base item",
         kChests,
         [](json& j) { j[1] = Reward("BASE_ITEM", 7, 10); },
         nullptr,
         {"entry 1", "base item id 7"}},
        {"quest goal 0",
         kDailyQuests,
         [](json& j) { j["listDailyQuestData"][2]["amountGoal"] = 0; },
         nullptr,
         {"listDailyQuestData: entry 2", "amountGoal"}},
        {"quest of an unfed kind",
         kDailyQuests,
         [](json& j) { j["listDailyQuestData"][0]["dailyQuestType"] = 1005; },
         nullptr,
         {"listDailyQuestData: entry 0", "1005"}},
        {"quest of an unknown kind",
         kDailyQuests,
         [](json& j) { j["listDailyQuestData"][1]["dailyQuestType"] = 1010; },
         nullptr,
         {"listDailyQuestData: entry 1", "HASH_ID_DAILY_QUEST"}},
        {"quest ids shared",
         kDailyQuests,
         [](json& j) { j["listDailyQuestData"][3]["id"] = j["listDailyQuestData"][0]["id"]; },
         nullptr,
         {"listDailyQuestData: entry 3", "earlier quest"}},
        {"quest reward hero out of range",
         kDailyQuests,
         [](json& j) {
             // Only the first gift of the first quest is replaced, so the error has to give the
             // full way down: the list, the entry in it and the index inside baseDataGift.
             j["listDailyQuestData"][0]["baseDataGift"][0] = Reward("CHARACTER", 30, 1);
         },
         nullptr,
         {"listDailyQuestData: entry 0", "baseDataGift[0]", "hero id 30"}},
        {"quest kinds out of order",
         kDailyQuests,
         [](json& j) { std::swap(j["listDailyQuestShop"][0], j["listDailyQuestShop"][1]); },
         nullptr,
         {"listDailyQuestShop: entry 0", "expected id 1000"}},
        {"quest kinds too short",
         kDailyQuests,
         [](json& j) { j["listDailyQuestShop"].erase(9); },
         nullptr,
         {"listDailyQuestShop: entry 9", "missing"}},
        {"point gift with a hero",
         kDailyQuests,
         [](json& j) { j["dailyGiftPoint"]["listGift"][1][0] = Reward("CHARACTER", 3, 1); },
         nullptr,
         {"dailyGiftPoint: gift 1: item 0", "coins and gems"}},
        {"point gift thresholds fall",
         kDailyQuests,
         [](json& j) { j["dailyGiftPoint"]["listPointGiveGift"][2] = 10; },
         nullptr,
         {"dailyGiftPoint: gift 2", "rising"}},
        {"point gift lists differ",
         kDailyQuests,
         [](json& j) { j["dailyGiftPoint"]["listGift"].erase(0); },
         nullptr,
         {"dailyGiftPoint", "listGift"}},
        {"malformed heroes", kHeroes, nullptr, "[{\"id\": 1,,}]", {"malformed JSON", "line 1"}},
        {"malformed quests",
         kDailyQuests,
         nullptr,
         "{\"listDailyQuestShop\": [",
         {"malformed JSON"}},
        {"heroes not a list", kHeroes, nullptr, "{\"id\": 1}", {"must be a JSON array"}},
        {"hero not an object",
         kHeroes,
         [](json& j) { j[9] = 12; },
         nullptr,
         {"entry 9", "JSON object"}},
    };
}

TEST(CatalogueValidation, BrokenFilesGiveOneLineNamingFileAndEntry) {
    for (const BrokenCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop so that each row begins with a new copy; with a shared one, the
        // damage of an earlier row would still be there and could cause the error being checked.
        CatalogueCopy copy;
        if (c.breakIt) {
            json j = copy.Read(c.file);
            c.breakIt(j);
            copy.Write(c.file, j);
        } else {
            copy.WriteText(c.file, c.rawText);
        }
        const auto result = LoadDataShopController(copy.dir());
        // An ASSERT leaves the whole test, so the first row that loads without an error also ends
        // the rows after it. It has to come before error(), which is read only once the load is
        // known to have failed.
        ASSERT_FALSE(result.ok());
        const std::string& error = result.error();
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        EXPECT_NE(error.find((copy.dir() / c.file).string()), std::string::npos) << error;
        // Fragments are searched one by one and may stand in any order; EXPECT lets one run report
        // all that are missing.
        for (const std::string& fragment : c.expect) {
            EXPECT_NE(error.find(fragment), std::string::npos)
                << "missing \"" << fragment << "\" in: " << error;
        }
    }
}

TEST(CatalogueValidation, MissingFileIsNamed) {
    CatalogueCopy copy;
    std::filesystem::remove(copy.dir() / catalogue_files::kChests);
    const auto result = LoadDataShopController(copy.dir());
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find(catalogue_files::kChests), std::string::npos) << result.error();
}

// Like BrokenCase, but the file is always kConfigAI, there is no raw text and a single fragment is
// checked.
struct BrokenAi {
    const char* name;
    std::function<void(json&)> breakIt;
    const char* expect;
};

TEST(CatalogueValidation, BrokenAiTuning) {
    const std::vector<BrokenAi> cases = {
        {"short level list",
         [](json& j) {
             // A list that is present but too short is refused, not filled up with defaults as an
             // omitted field would be.
             j["listRateOfflineTaget"] = {20, 25};
         },
         "listRateOfflineTaget"},
        {"percent above 100", [](json& j) { j["listRateMissTaget"][4] = 140; },
         "listRateMissTaget\"[4]"},
        {"empty offline elevation range",
         [](json& j) {
             // Equal ends already count as an empty range, so 40 and 40 must fail although the
             // minimum does not exceed the maximum.
             j["minOfflineEngle"] = 40;
             j["maxOfflineEngle"] = 40;
         },
         "offline elevations"},
        {"levels fall", [](json& j) { j["level3"] = 10; }, "level1..level4"},
        {"bounds crossed", [](json& j) { j["rateMinOntargetOnline"] = 90; }, "online hit-chance"},
        {"misspelt field", [](json& j) { j["rangerMisMax"] = 8; }, "unknown field"},
    };
    for (const BrokenAi& c : cases) {
        SCOPED_TRACE(c.name);
        CatalogueCopy copy;
        json j = copy.Read(catalogue_files::kConfigAI);
        c.breakIt(j);
        copy.Write(catalogue_files::kConfigAI, j);
        const auto result = LoadConfigAI(copy.dir());
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().find(catalogue_files::kConfigAI), std::string::npos);
        EXPECT_NE(result.error().find(c.expect), std::string::npos) << result.error();
    }
}

// An absent field is valid and takes its default, in contrast to a misspelt one, which the tests
// above expect to be refused.
TEST(CatalogueValidation, OmittedFieldsKeepTheirDefaults) {
    CatalogueCopy copy;
    json weapons = copy.Read(catalogue_files::kWeapons);
    // Erasing by key drops a field and keeps the weapon, so the ids still line up from 100; the
    // erase by index in the table above drops a whole entry.
    weapons[0].erase("damage1");
    weapons[0].erase("rateDamgeHead");
    copy.Write(catalogue_files::kWeapons, weapons);
    // An empty object omits every field at once, so all values of the loaded AI settings are
    // defaults.
    copy.Write(catalogue_files::kConfigAI, json::object());
    const auto shop = LoadDataShopController(copy.dir());
    ASSERT_TRUE(shop.ok()) << shop.error();
    EXPECT_FLOAT_EQ(shop.value().listWeaponShopData[0].damage1, 20.0f);
    EXPECT_FLOAT_EQ(shop.value().listWeaponShopData[0].rateDamgeHead, 1.5f);
    EXPECT_FLOAT_EQ(shop.value().listWeaponShopData[0].damage3, 40.0f);
    const auto ai = LoadConfigAI(copy.dir());
    ASSERT_TRUE(ai.ok()) << ai.error();
    EXPECT_EQ(ai.value().maxOfflineEngle, 65);
    // The extra parentheses keep the macro from splitting its arguments at the commas of the
    // template and the brace list.
    EXPECT_EQ(ai.value().listRateMissTaget, (std::array<int, 5>{30, 25, 20, 20, 15}));
}

}  // namespace
}  // namespace parabola
