#include "game/soak/soak_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "engine/core/state_hash.h"
#include "game/duel/match_records.h"
#include "tests/game/foundation/game_scene_fixture.h"
#include "tests/support/game_binary.h"
#include "tests/support/temp_folder.h"

namespace parabola {
namespace {

using SoakTest = testing::GameSceneTest;

TEST(SoakSchedule, RotatesHeroesAndModesAndNeverMirrorsAHero) {
    std::set<int> heroes, modes;
    // 42 indices are twice the 21 heroes, so the schedule has room to bring each hero up and still
    // vary the modes.
    for (int i = 0; i < 42; ++i) {
        SoakMatch m = SoakMatchAt(i, 9);
        EXPECT_NE(m.hero, m.opponent);
        EXPECT_GE(m.opponent, 1);
        EXPECT_LE(m.opponent, 21);
        heroes.insert(m.hero);
        modes.insert(m.typeMode);
    }
    EXPECT_EQ(heroes.size(), 21u);
    EXPECT_GE(modes.size(), 4u);
}

// Plays `count` scheduled matches from index `first` in a fresh engine; their outcomes.
std::vector<std::string> PlaySchedule(uint64_t seed, int first, int count) {
    engine::Engine e(seed);
    InMemoryMatchRecords records;
    InstallMatchRecords(&records);
    RegisterGameScenes(e.scenes());
    SoakOptions options;
    options.first = first;
    options.matches = count;
    options.seed = seed;
    SoakResult r = RunSoak(e, options);
    // Scenes go while the store is still installed, so whatever their teardown touches is still
    // there; the pointer is reset before `records` goes out of scope.
    e.scenes().active().Clear();
    e.scenes().persistent().Clear();
    InstallMatchRecords(nullptr);
    return r.outcomes;
}

TEST_F(SoakTest, AMatchPlaysTheSameAloneAsAfterTheOnesBeforeIt) {
    // What one match leaves behind (records, pools, the hub) must not steer the next, or a
    // stuck match could not be replayed by itself.
    const std::vector<std::string> run = PlaySchedule(3, 0, 3);
    ASSERT_EQ(run.size(), 3u);
    // Index 2 alone is the third match of the run above, now in an engine that has played nothing
    // before it.
    const std::vector<std::string> alone = PlaySchedule(3, 2, 1);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0], run[2]);
    // Searching back from position 0 makes this a prefix test. Without it, two equal outcomes of a
    // stuck match would pass.
    EXPECT_EQ(run[2].rfind("ended", 0), 0u) << run[2];
}

// The binary's birds soak, with the game's sounds: the achievements the first hunts earn play
// their pop-up sounds, and a later hunt still ends as its replay line plays it alone.
TEST(SoakBinary, ALaterHuntOfASoakEndsAsItsReplayLineAlone) {
    if (!testing_support::GameBinary()) GTEST_SKIP() << "run through ctest";
    testing_support::TempFolder data;
    const auto soak =
        testing_support::RunGame("--headless --soak 3 --scene birds --seed 1", data.path());
    ASSERT_EQ(soak.status, 0) << soak.out << soak.err;
    const SoakMatch m = SoakHuntAt(2, 1);
    const std::string head = "hunt 2: ended, hero " + std::to_string(m.hero) + ", kills ";
    const size_t at = soak.err.find(head);
    ASSERT_NE(at, std::string::npos) << soak.err;
    int kills = -1;
    double seconds = -1.0;
    ASSERT_EQ(std::sscanf(soak.err.c_str() + at + head.size(), "%d, %lf s", &kills, &seconds), 2);
    const auto alone =
        testing_support::RunGame("--headless --temp-profile --wins " + std::to_string(m.wins) +
                                     " --scene birds --autopilot --hero " + std::to_string(m.hero) +
                                     " --seed " + std::to_string(m.seed),
                                 data.path());
    ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
    int aloneKills = -1, coins = -1;
    double aloneSeconds = -1.0;
    const size_t end = alone.out.find("hunt ended: ");
    ASSERT_NE(end, std::string::npos) << alone.out;
    ASSERT_EQ(std::sscanf(alone.out.c_str() + end, "hunt ended: kills %d coins %d time %lf",
                          &aloneKills, &coins, &aloneSeconds),
              3);
    EXPECT_EQ(aloneKills, kills);
    // The soak counts from the frame before the hunt's first; the hunt from its own start.
    EXPECT_NEAR(aloneSeconds, seconds, 0.05);
}

TEST_F(SoakTest, AStopRequestEndsTheSoakWithoutCountingTheMatchInPlay) {
    engine::Engine e(1);
    InMemoryMatchRecords records;
    InstallMatchRecords(&records);
    RegisterGameScenes(e.scenes());
    SoakOptions options;
    options.matches = 5;
    // The request stands from the first time it is asked, so none of the 5 matches can finish, and
    // the one cut short must not show up as stuck either.
    options.stopRequested = [] { return true; };
    SoakResult r = RunSoak(e, options);
    e.scenes().active().Clear();
    e.scenes().persistent().Clear();
    InstallMatchRecords(nullptr);
    EXPECT_TRUE(r.interrupted);
    EXPECT_EQ(r.matches, 0);
    EXPECT_EQ(r.stuck, 0);
    EXPECT_NE(SoakSummary(r).find("interrupted"), std::string::npos);
}

uint64_t PlayOneMatch(uint64_t seed, int* ended) {
    engine::Engine e(seed);
    InMemoryMatchRecords records;
    InstallMatchRecords(&records);
    RegisterGameScenes(e.scenes());
    SoakOptions options;
    options.matches = 1;
    options.seed = seed;
    SoakResult r = RunSoak(e, options);
    *ended = r.ended;
    // The hash has to be taken before the scenes are cleared, or there would be no match state
    // left to compare.
    uint64_t hash = engine::HashScenes(e.scenes());
    e.scenes().active().Clear();
    e.scenes().persistent().Clear();
    InstallMatchRecords(nullptr);
    return hash;
}

TEST_F(SoakTest, AWholeMatchEndsAndRepeatsExactlyWithTheSameSeed) {
    int endedA = 0, endedB = 0;
    uint64_t a = PlayOneMatch(5, &endedA);
    uint64_t b = PlayOneMatch(5, &endedB);
    EXPECT_EQ(endedA, 1);
    EXPECT_EQ(endedB, 1);
    EXPECT_EQ(a, b);
    int endedC = 0;
    EXPECT_NE(PlayOneMatch(6, &endedC), a);  // the hash does see what the seed changes
}

TEST(SoakSchedule, HuntsTakeTheHeroesInTurn) {
    for (int i = 0; i < 42; ++i) {
        EXPECT_EQ(SoakHuntAt(i, 9).hero, 1 + i % 21);
        EXPECT_GE(SoakHuntAt(i, 9).wins, 5);  // the lobby's hunt is open
    }
    EXPECT_EQ(SoakHuntAt(3, 9, {8, 21}).hero, 21);
}

// The birds form: whole hunts played by the autopilot, each ended with birds killed.
TEST_F(SoakTest, BirdsHuntsEndWithBirdsKilledAndNoErrors) {
    engine::Engine e(4);
    InMemoryMatchRecords records;
    InstallMatchRecords(&records);
    RegisterGameScenes(e.scenes());
    RegisterGameTemplates(e.templates);  // the continue offer answers by itself, as in the game
    SoakOptions options;
    options.birds = true;
    options.matches = 2;
    options.seed = 4;
    options.heroes = {6, 9};  // a detonating bomb, a burst of cards
    SoakResult r = RunSoak(e, options);
    e.scenes().active().Clear();
    e.scenes().persistent().Clear();
    InstallMatchRecords(nullptr);
    EXPECT_EQ(r.matches, 2);
    EXPECT_EQ(r.ended, 2);
    EXPECT_EQ(r.errors, 0);
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    ASSERT_EQ(r.outcomes.size(), 2u);
    EXPECT_EQ(r.outcomes[0].rfind("ended, hero 6, kills ", 0), 0u) << r.outcomes[0];
    EXPECT_EQ(r.outcomes[1].rfind("ended, hero 9, kills ", 0), 0u) << r.outcomes[1];
    EXPECT_GT(r.kills, 2);
    EXPECT_NE(SoakSummary(r).find(", kills: " + std::to_string(r.kills)), std::string::npos);
}

}  // namespace
}  // namespace parabola
