// The developer launch: --duel with --hero and --opponent opens the duel scene with that mode
// and those heroes; anything else is refused.
#include <gtest/gtest.h>

#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

// Launch options are built as the string pairs a command line would give, then checked in three
// stages: the mode's name alone, refused combinations, and an accepted launch followed through
// scene loading to the duelists. A refusal is an empty optional, so no scene is opened.
engine::AppOptions Options(std::map<std::string, std::string> extra) {
    engine::AppOptions o;
    o.extra = std::move(extra);
    return o;
}

TEST(DuelLaunchTest, ModesByName) {
    EXPECT_EQ(ParseDuelMode("ai_offline"), static_cast<int>(TYPE_MODE::AI_OFFLINE));
    EXPECT_EQ(ParseDuelMode("ai_online"), static_cast<int>(TYPE_MODE::AI_ONLINE));
    EXPECT_EQ(ParseDuelMode("friends"), static_cast<int>(TYPE_MODE::FRIENDS));
    EXPECT_EQ(ParseDuelMode("tournament"), static_cast<int>(TYPE_MODE::TOURNAMENT));
    EXPECT_EQ(ParseDuelMode("try_heroes"), static_cast<int>(TYPE_MODE::TRY_HEROES));
    EXPECT_EQ(ParseDuelMode("birds"), std::nullopt);
    EXPECT_EQ(ParseDuelMode(""), std::nullopt);
}

// Each case has one bad value: an unknown mode, a hero below or an opponent above the accepted
// ids, trailing text after a number, or an empty number.
TEST(DuelLaunchTest, BadModeOrHeroOpensNothing) {
    for (auto extra : std::vector<std::map<std::string, std::string>>{
             {{"duel", "chess"}},
             {{"duel", "friends"}, {"hero", "0"}},
             {{"duel", "friends"}, {"opponent", "22"}},
             {{"duel", "friends"}, {"hero", "3x"}},
             {{"duel", "friends"}, {"hero", ""}},
         })
        EXPECT_EQ(GameFirstScene(Options(extra)), std::nullopt) << extra.begin()->second;
}

TEST_F(DuelTest, LaunchOptionsReachTheHubAndTheMatch) {
    auto scene =
        GameFirstScene(Options({{"duel", "tournament"}, {"hero", "5"}, {"opponent", "12"}}));
    // An empty optional fails this comparison and ends the test before the scene name is
    // dereferenced below.
    ASSERT_EQ(scene, std::string(kSceneAIOffline));
    records.SetInt(match_keys::kNumberWin, 4);
    // The scene is loaded directly because StartDuel would replace the pending launch with its own
    // heroes and mode. The match exists only after the first frame.
    Load(*scene);
    Step();
    ASSERT_NE(DataManager::instance, nullptr);
    EXPECT_EQ(DataManager::instance->type_mode, static_cast<int>(TYPE_MODE::TOURNAMENT));
    ASSERT_NE(Match(), nullptr);
    EXPECT_EQ(Player(0)->parameterPlayer.idCharacter, 5);
    EXPECT_EQ(Player(1)->parameterPlayer.idCharacter, 12);
}

}  // namespace
}  // namespace parabola::testing
