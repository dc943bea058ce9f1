// The developers' tools through the game binary: a build without them refuses --dev-tools and
// lists none of their sandboxes; a developer build shows them only with the option. In a
// developer build the quest buttons add progress and unlock-all owns every available hero, both
// saved in the data folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "content/debug_sandboxes.h"
#include "engine/storage/preference_store.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/profile/catalogue_loader.h"
#include "game/profile/content_paths.h"
#include "game/profile/player_pref_manager.h"
#include "tests/support/game_binary.h"
#include "tests/support/temp_folder.h"

namespace parabola {
namespace {

using testing_support::RunGame;
using testing_support::TempFolder;

const char* const kToolSandboxes[] = {"debug_quests", "unlock_all", "ray_test", "skeleton_test"};

TEST(DevToolsReach, NormalPlayNeverListsTheTools) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    TempFolder data;
    auto list = RunGame("--headless --sandbox list", data.path());
    ASSERT_EQ(list.status, 0) << list.err;
    for (const char* name : kToolSandboxes)
        EXPECT_EQ(list.out.find(name), std::string::npos) << name;
    // Asked for by name without the option, each is unknown.
    auto direct = RunGame("--headless --frames 3 --sandbox unlock_all", data.path());
    EXPECT_EQ(direct.status, 2);
    EXPECT_NE(direct.err.find("no sandbox 'unlock_all'"), std::string::npos) << direct.err;
}

#ifndef PARABOLA_DEV_TOOLS

TEST(DevToolsReach, ABuildWithoutThemRefusesTheOption) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    EXPECT_FALSE(DevToolsBuilt());
    for (const char* arguments :
         {"--headless --frames 3 --dev-tools", "--headless --dev-tools --sandbox list",
          "--headless --frames 3 --dev-tools --sandbox unlock_all"}) {
        SCOPED_TRACE(arguments);
        TempFolder data;
        auto run = RunGame(arguments, data.path());
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("--dev-tools is refused"), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // Nothing was played, so nothing was saved.
        EXPECT_TRUE(std::filesystem::is_empty(data.path()));
    }
}

#else

TEST(DevToolsReach, ADeveloperBuildListsThemWithTheOption) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    EXPECT_TRUE(DevToolsBuilt());
    TempFolder data;
    auto list = RunGame("--headless --dev-tools --sandbox list", data.path());
    ASSERT_EQ(list.status, 0) << list.err;
    for (const char* name : kToolSandboxes)
        EXPECT_NE(list.out.find(name), std::string::npos) << name;
}

// Taps at canvas points of the 1280x720 panel: each press and release two frames apart.
std::string Taps(const std::vector<std::pair<int, int> >& points) {
    std::string script;
    int frame = 10;
    for (auto [x, y] : points) {
        script +=
            std::to_string(frame) + " press " + std::to_string(x) + " " + std::to_string(y) + "\n";
        script += std::to_string(frame + 2) + " release " + std::to_string(x) + " " +
                  std::to_string(y) + "\n";
        frame += 6;
    }
    return script;
}

int StoredQuest(PlayerPrefManager& prefs, DailyQuestTypeId type) {
    return prefs.GetQuantityDailyQuest(static_cast<int>(type));
}

TEST(DevToolsReach, QuestButtonsAddOneEachAndTheProgressIsSaved) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    TempFolder data;
    // The panel's buttons on a 1280x720 window, three to a row:
    // head shot, online, versus friend / versus computer, birds hunt, all birds /
    // chest, apple, birds in one match (the last row is not wired).
    const int xs[] = {262, 640, 1018}, ys[] = {165, 303, 441};
    std::vector<std::pair<int, int> > taps;
    for (int y : ys)
        for (int x : xs)
            taps.emplace_back(x, y);
    taps.emplace_back(xs[0], ys[0]);  // head shot twice
    std::ofstream(data / "taps.input") << Taps(taps);
    auto run = RunGame(
        "--headless --dev-tools --sandbox debug_quests --window 1280x720 "
        "--frames 90 --input '" +
            (data / "taps.input").string() + "'",
        data.path());
    ASSERT_EQ(run.status, 0) << run.err;

    engine::PreferenceStore store(data.path());
    store.Load();
    PlayerPrefManager prefs(store);
    struct Expect {
        DailyQuestTypeId type;
        int progress;
    };
    const Expect expected[] = {
        {DailyQuestTypeId::AMOUNT_HEADSHOT, 2},
        {DailyQuestTypeId::AMOUNT_PLAY_MODE_ONLINE, 1},
        {DailyQuestTypeId::AMOUNT_PLAY_MODE_VS_FRIEND, 1},
        {DailyQuestTypeId::AMOUNT_PLAY_MODE_VS_COMP, 1},
        {DailyQuestTypeId::AMOUNT_PLAY_MODE_BIRD, 1},
        {DailyQuestTypeId::AMOUNT_KILL_BIRD, 1},
        {DailyQuestTypeId::AMOUNT_CHEST_OPEN, 0},
        {DailyQuestTypeId::AMOUNT_PLAY_MODE_APPLE, 0},
        {DailyQuestTypeId::AMOUNT_KILL_BIRD_ONE_MATCH, 0},
        {DailyQuestTypeId::AMOUNT_PLAY_MODE_TOUR, 0},  // has no button
    };
    for (const Expect& e : expected)
        EXPECT_EQ(StoredQuest(prefs, e.type), e.progress) << static_cast<int>(e.type);
}

TEST(DevToolsReach, UnlockAllOwnsEveryAvailableHeroAcrossARestart) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    auto shop = LoadDataShopController(CatalogueDirectory());
    ASSERT_TRUE(shop.ok()) << shop.error();
    TempFolder data;
    auto first = RunGame("--headless --dev-tools --sandbox unlock_all --frames 5", data.path());
    ASSERT_EQ(first.status, 0) << first.err;
    // A second run of the plain game starts from what the first one saved.
    auto second = RunGame("--headless --frames 5", data.path());
    ASSERT_EQ(second.status, 0) << second.err;

    engine::PreferenceStore store(data.path());
    store.Load();
    PlayerPrefManager prefs(store);
    int available = 0;
    for (const CharacterShopData& hero : shop.value().listDataPlayerShop) {
        SCOPED_TRACE(hero.nameItem);
        if (hero.isNotAvailable) {
            EXPECT_EQ(prefs.GetQuantityCharacter(hero.id), 0);
        } else {
            ++available;
            EXPECT_GT(prefs.GetQuantityCharacter(hero.id), 0);
        }
    }
    EXPECT_GT(available, 1);
}

#endif

}  // namespace
}  // namespace parabola
