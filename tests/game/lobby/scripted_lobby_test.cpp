// The game binary from its start screen, driven by a committed input file: the lobby's PLAY,
// the hero screen's PLAY, the versus screen, then the duel played by the autopilot to its end.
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

// A player past the first-time duel: the lobby offers its modes instead of opening that duel.
void SeedReturningPlayer(const std::filesystem::path& data) {
    std::filesystem::create_directories(data);
    engine::PreferenceStore store(data);
    store.Load();
    store.SetInt("KEY_FIRST_TIME_TUTORIAL", 0);
    store.Flush();
}

TEST(ScriptedLobby, StartScreenThroughLobbyAndVersusIntoAComputerDuel) {
    const char* bin = std::getenv("PARABOLA_TEST_BIN_DIR");
    if (!bin) GTEST_SKIP() << "run through ctest (PARABOLA_TEST_BIN_DIR names the build)";
    const std::filesystem::path input = std::filesystem::path(PARABOLA_CONTENT_DIR) / ".." /
                                        "tests/game/lobby/data/lobby_to_duel.input";
    ASSERT_TRUE(std::filesystem::exists(input));
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("parabola_scripted_lobby_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    SeedReturningPlayer(data);
    const std::string command = "PARABOLA_DATA_DIR='" + data.string() + "' '" +
                                (std::filesystem::path(bin) / "parabola").string() +
                                "' --headless --seed 3 --autopilot --window 1280x720"
                                " --frames 600 --input '" +
                                input.string() + "' 2>&1";
    int status = -1;
    const std::string out = testing_support::RunShell(command, &status);
    std::filesystem::remove_all(data);
    // A new profile plays the first hero against a computer opponent.
    EXPECT_NE(out.find("versus: mode 1, heroes 1 and "), std::string::npos) << out;
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    EXPECT_EQ(status, 0) << out;
}

// Keys only, through the real binary: the daily reward closed, the lobby crossed to the
// settings, the settings opened and the music switched off, all from the focus the keys move.
TEST(ScriptedLobby, KeysAloneCrossTheLobbyIntoTheSettingsAndPressASwitch) {
    const char* bin = std::getenv("PARABOLA_TEST_BIN_DIR");
    if (!bin) GTEST_SKIP() << "run through ctest (PARABOLA_TEST_BIN_DIR names the build)";
    const std::filesystem::path input = std::filesystem::path(PARABOLA_CONTENT_DIR) / ".." /
                                        "tests/game/lobby/data/lobby_keys.input";
    ASSERT_TRUE(std::filesystem::exists(input));
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("parabola_keys_lobby_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    SeedReturningPlayer(data);
    const std::string command = "PARABOLA_DATA_DIR='" + data.string() + "' '" +
                                (std::filesystem::path(bin) / "parabola").string() +
                                "' --headless --seed 3 --window 1280x720 --frames 400 --input '" +
                                input.string() + "' 2>&1";
    int status = -1;
    const std::string out = testing_support::RunShell(command, &status);
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    EXPECT_EQ(status, 0) << out;
    engine::PreferenceStore store(data);
    EXPECT_EQ(store.Load(), engine::LoadOutcome::Loaded);
    EXPECT_EQ(store.GetInt("music_mute", 0), 1) << "the music switch was pressed";
    // The daily reward was closed with its back button, not claimed.
    EXPECT_EQ(store.GetInt("keyDataUserCOIN", 0), 0);
    std::filesystem::remove_all(data);
}

// The whole road of one match, as a player taps it: lobby, hero, versus, duel, result, Skip,
// lobby. What the match paid is in the profile folder afterwards.
TEST(ScriptedLobby, AWonMatchLeadsBackToTheLobbyWithItsCoinsKept) {
    const char* bin = std::getenv("PARABOLA_TEST_BIN_DIR");
    if (!bin) GTEST_SKIP() << "run through ctest (PARABOLA_TEST_BIN_DIR names the build)";
    const std::filesystem::path input = std::filesystem::path(PARABOLA_CONTENT_DIR) / ".." /
                                        "tests/game/lobby/data/lobby_round_trip.input";
    ASSERT_TRUE(std::filesystem::exists(input));
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("parabola_round_trip_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    SeedReturningPlayer(data);
    const std::string command = "PARABOLA_DATA_DIR='" + data.string() + "' '" +
                                (std::filesystem::path(bin) / "parabola").string() +
                                "' --headless --seed 3 --autopilot --window 1280x720"
                                " --frames 14100 --input '" +
                                input.string() + "' 2>&1";
    int status = -1;
    const std::string out = testing_support::RunShell(command, &status);
    EXPECT_NE(out.find("match ended: winner 0"), std::string::npos) << out;
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    EXPECT_EQ(status, 0) << out;

    engine::PreferenceStore store(data);
    EXPECT_EQ(store.Load(), engine::LoadOutcome::Loaded);
    EXPECT_GT(store.GetInt("keyDataUserCOIN"), 0);
    EXPECT_EQ(store.GetInt("numberWin"), 1);
    // The lobby counts each time it is shown: once before the match, once after Skip.
    EXPECT_EQ(store.GetInt("keyDataUserTIME_GO_TO_LOBBY"), 2);
    std::filesystem::remove_all(data);
}

}  // namespace

namespace {

// A new profile, the autopilot and the round trip's Skip taps: the first lobby opens the
// archer against Songoku at once, the archer's weapon tutorial is dismissed with its OK, the
// duel is played to its end and the result leads back to a lobby that opens nothing more.
// Seed 1's duel takes 19 turns (about 220 s), so the run takes the file's whole length.
TEST(ScriptedLobby, ANewPlayerPlaysTheFirstTimeDuelToItsEndAndComesBack) {
    const char* bin = std::getenv("PARABOLA_TEST_BIN_DIR");
    if (!bin) GTEST_SKIP() << "run through ctest (PARABOLA_TEST_BIN_DIR names the build)";
    const std::filesystem::path input = std::filesystem::path(PARABOLA_CONTENT_DIR) / ".." /
                                        "tests/game/lobby/data/lobby_round_trip.input";
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("parabola_first_time_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    const std::string run = "PARABOLA_DATA_DIR='" + data.string() + "' '" +
                            (std::filesystem::path(bin) / "parabola").string() +
                            "' --headless --seed 1 --autopilot --window 1280x720";
    int status = -1;
    const std::string out = testing_support::RunShell(
        run + " --frames 14100 --input '" + input.string() + "' 2>&1", &status);
    EXPECT_NE(out.find("versus: mode 1, heroes 1 and 16"), std::string::npos) << out;
    EXPECT_NE(out.find("intro: weapon tutorial 0"), std::string::npos) << out;
    EXPECT_NE(out.find("match ended: winner 0"), std::string::npos) << out;
    EXPECT_EQ(status, 0) << out;
    {
        engine::PreferenceStore store(data);
        ASSERT_EQ(store.Load(), engine::LoadOutcome::Loaded);
        EXPECT_EQ(store.GetInt("KEY_FIRST_TIME_TUTORIAL", 1), 0);
        EXPECT_EQ(store.GetInt("KEY_TUTO_PROGRESS"), 1);
        EXPECT_EQ(store.GetInt("keyTutWeapon0"), 1);
        EXPECT_EQ(store.GetInt("numberWin"), 1);
        EXPECT_EQ(store.GetInt("keyDataUserTIME_GO_TO_LOBBY"), 2);
    }
    // Started again: the lobby stays, no duel opens by itself.
    const std::string again = testing_support::RunShell(run + " --frames 400 2>&1", &status);
    std::filesystem::remove_all(data);
    EXPECT_EQ(again.find("versus:"), std::string::npos) << again;
    EXPECT_EQ(status, 0) << again;
}

// A hero's weapon tutorial is shown before its first duel only: the flag stored by the first
// run makes the second go straight from the intro to play.
TEST(ScriptedLobby, AWeaponTutorialIsSeenOnceAcrossRestarts) {
    const char* bin = std::getenv("PARABOLA_TEST_BIN_DIR");
    if (!bin) GTEST_SKIP() << "run through ctest (PARABOLA_TEST_BIN_DIR names the build)";
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("parabola_weapon_tut_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    SeedReturningPlayer(data);
    // Ace Marlow (9) has the card-fan tutorial (1); the opponent's own tutorial is not shown.
    const std::string run = "PARABOLA_DATA_DIR='" + data.string() + "' '" +
                            (std::filesystem::path(bin) / "parabola").string() +
                            "' --headless --seed 2 --autopilot --duel ai_offline --hero 9"
                            " --opponent 2 --frames 900 2>&1";
    int status = -1;
    std::string out = testing_support::RunShell(run, &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("intro: weapon tutorial 1"), std::string::npos) << out;
    auto flag = [&](const char* key) {
        engine::PreferenceStore store(data);
        store.Load();
        return store.GetInt(key);
    };
    EXPECT_EQ(flag("keyTutWeapon1"), 1);
    EXPECT_EQ(flag("keyTutWeapon4"), 0);  // the opponent's (Warden Hale's) stays unseen
    out = testing_support::RunShell(run, &status);
    std::filesystem::remove_all(data);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("intro: weapon tutorial"), std::string::npos) << out;
}

}  // namespace
