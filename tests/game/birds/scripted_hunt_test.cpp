// The game binary from the lobby of a player with five wins, driven by a committed input file:
// Birds Hunt, the hero screen's PLAY, the versus screen, the hunt played by the autopilot to its
// end (the window turned to portrait and back on the way), the result layer's Skip, the lobby.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/preference_store.h"
#include "tests/support/game_binary.h"
#include "tests/support/temp_folder.h"

namespace {

// A returning player with five wins: the lobby has opened the hunt. Its best hunt is 10 birds.
void SeedFiveWins(const std::filesystem::path& data) {
    engine::PreferenceStore store(data);
    store.Load();
    store.SetInt("KEY_FIRST_TIME_TUTORIAL", 0);
    store.SetInt("numberWin", 5);
    store.SetInt("keyQuantityAchivement500", 5);  // the WIN achievement counts the wins
    store.SetInt("keyLobbyUnlock0", 1);           // Birds Hunt
    store.SetInt("keyDataUserRECORD_BIRD", 10);
    store.Flush();
}

// Width and height from a PNG's header, or 0 x 0.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return {0, 0};
    auto be = [&](int at) {
        return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3];
    };
    return {be(16), be(20)};
}

TEST(ScriptedHunt, FromTheLobbyAHuntPlaysToItsResultAndBackWithItsRecordKept) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    const std::filesystem::path input = std::filesystem::path(PARABOLA_CONTENT_DIR) / ".." /
                                        "tests/game/birds/data/lobby_to_hunt.input";
    ASSERT_TRUE(std::filesystem::exists(input));
    testing_support::TempFolder data;
    SeedFiveWins(data.path());
    const std::filesystem::path landscape = data.path() / "hunt_1280x720.png";
    const std::filesystem::path portrait = data.path() / "hunt_720x1280.png";
    const auto run = testing_support::RunGame(
        "--headless --seed 3 --autopilot --window 1280x720 --frames 14100 --input '" +
            input.string() + "' --screenshot 2400:'" + landscape.string() +
            "' --screenshot 2640:'" + portrait.string() + "'",
        data.path());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.err.find("versus: mode 0, heroes 1"), std::string::npos) << run.err;
    EXPECT_EQ((run.out + run.err).find("error"), std::string::npos) << run.out << run.err;
    // The hunt's own line, then what the result layer made of it.
    int kills = -1, coins = -1;
    const size_t at = run.out.find("hunt ended: ");
    ASSERT_NE(at, std::string::npos) << run.out;
    ASSERT_EQ(std::sscanf(run.out.c_str() + at, "hunt ended: kills %d coins %d", &kills, &coins),
              2);
    EXPECT_GT(kills, 10);  // a new record
    EXPECT_EQ(PngSize(landscape), std::make_pair(1280, 720));
    EXPECT_EQ(PngSize(portrait), std::make_pair(720, 1280));

    engine::PreferenceStore store(data.path());
    ASSERT_EQ(store.Load(), engine::LoadOutcome::Loaded);
    EXPECT_EQ(store.GetInt("keyDataUserRECORD_BIRD"), kills);
    EXPECT_GE(store.GetInt("keyDataUserCOIN"), coins);  // the hunt's pay-outs, then the result's
    // The lobby was shown before the hunt and again after Skip.
    EXPECT_EQ(store.GetInt("keyDataUserTIME_GO_TO_LOBBY"), 2);
}

}  // namespace
