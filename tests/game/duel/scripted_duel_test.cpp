// A whole friends duel played headless by the game binary from a committed input file (drags in
// world units, alternating between the two duelists): it must reach the end of the match, name
// the left duelist the winner after a plausible number of turns, and exit cleanly.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/storage/preference_store.h"
#include "tests/support/game_binary.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ScriptedDuel, FriendsDuelFromTheInputFileEndsWithTheLeftDuelistWinning) {
    const char* bin = std::getenv("PARABOLA_TEST_BIN_DIR");
    if (!bin) GTEST_SKIP() << "run through ctest (PARABOLA_TEST_BIN_DIR names the build)";
    const std::filesystem::path input = std::filesystem::path(PARABOLA_CONTENT_DIR) / ".." /
                                        "tests/game/duel/data/friends_duel.input";
    ASSERT_TRUE(std::filesystem::exists(input));
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("parabola_scripted_duel_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    // A fresh profile that has seen the archer's weapon tutorial, so that the script's drags
    // meet the duel and not the tutorial panel; a fixed seed and a frame limit far beyond the
    // match's length.
    {
        std::filesystem::create_directories(data);
        engine::PreferenceStore store(data);
        store.Load();
        store.SetInt("keyTutWeapon0", 1);
        store.Flush();
    }
    const std::string command = "PARABOLA_DATA_DIR='" + data.string() + "' '" +
                                (std::filesystem::path(bin) / "parabola").string() +
                                "' --headless --seed 7 --duel friends --hero 1 --opponent 2"
                                " --frames 9000 --input '" +
                                input.string() + "' 2>/dev/null";
    int status = -1;
    const std::string out = testing_support::RunShell(command, &status);
    std::filesystem::remove_all(data);

    const size_t at = out.find("match ended: ");
    ASSERT_NE(at, std::string::npos) << out;
    int winner = -1, turns = -1;
    double seconds = -1.0;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "match ended: winner %d turns %d time %lf", &winner,
                          &turns, &seconds),
              3)
        << out;
    EXPECT_EQ(winner, 0);
    EXPECT_GE(turns, 5);   // the loser needs at least four hits
    EXPECT_LE(turns, 16);  // the script has sixteen drags
    // The match ended well before the frame limit (the run then quits on its own).
    EXPECT_LT(seconds, 140.0);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.find("match ended", at + 1), std::string::npos) << "one end line per match";
}

TEST(ScriptedDuel, AFriendsDuelPlayedWithKeysOnlyEndsWithAWinner) {
    const char* bin = std::getenv("PARABOLA_TEST_BIN_DIR");
    if (!bin) GTEST_SKIP() << "run through ctest (PARABOLA_TEST_BIN_DIR names the build)";
    const std::filesystem::path input = std::filesystem::path(PARABOLA_CONTENT_DIR) / ".." /
                                        "tests/game/duel/data/friends_keys_duel.input";
    ASSERT_TRUE(std::filesystem::exists(input));
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("parabola_keys_duel_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    {
        // The archer's weapon tutorial already seen: the keys meet the duel, not its panel.
        std::filesystem::create_directories(data);
        engine::PreferenceStore store(data);
        store.Load();
        store.SetInt("keyTutWeapon0", 1);
        store.Flush();
    }
    const std::string command = "PARABOLA_DATA_DIR='" + data.string() + "' '" +
                                (std::filesystem::path(bin) / "parabola").string() +
                                "' --headless --seed 7 --duel friends --hero 1 --opponent 2"
                                " --frames 9000 --input '" +
                                input.string() + "' 2>/dev/null";
    int status = -1;
    const std::string out = testing_support::RunShell(command, &status);
    std::filesystem::remove_all(data);
    const size_t at = out.find("match ended: ");
    ASSERT_NE(at, std::string::npos) << "no pointer event, yet the match ends:\n" << out;
    int winner = -1, turns = -1;
    ASSERT_EQ(std::sscanf(out.c_str() + at, "match ended: winner %d turns %d", &winner, &turns), 2);
    EXPECT_TRUE(winner == 0 || winner == 1) << out;
    EXPECT_GE(turns, 5);  // the loser needs at least four hits
    EXPECT_EQ(status, 0);
}

}  // namespace
