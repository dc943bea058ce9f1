// The lab's schedule, seeds and files: every duel named once, seeds that follow from the name
// alone, shards that split the schedule without overlap, and duels.csv and matrix.csv lines that
// read back as written.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "lab/lab_records.h"
#include "lab/lab_schedule.h"
#include "tests/support/temp_folder.h"

namespace parabola {
namespace {

// These tests pin down the plain data side of the lab without playing a duel: the list of duels
// and its shares, the seed and command made from a duel's name, and the text forms of outcomes,
// tables and settings. A duel's name is its hero, opponent and index, and the other values hang on
// it. Shards and resumed runs rely on this, since separate processes must agree on order and
// seeds. Parsers are tried with damaged text as well as good text.
TEST(LabSchedule, EveryOrderedPairMirrorsIncludedNTimesAndShardsSplitItExactly) {
    const std::vector<int> heroes = {3, 1, 7};
    const std::vector<LabDuelId> all = LabSchedule(heroes, 4);
    ASSERT_EQ(all.size(), 3u * 3u * 4u);
    EXPECT_EQ(all.front(), (LabDuelId{3, 3, 0}));
    // The index runs fastest, then the opponent, then the hero, so the second pair begins at
    // position 4. Heroes keep the order they were given in and are not sorted.
    EXPECT_EQ(all[4], (LabDuelId{3, 1, 0}));
    EXPECT_EQ(all.back(), (LabDuelId{7, 7, 3}));
    EXPECT_EQ(std::set<LabDuelId>(all.begin(), all.end()).size(), all.size());

    // The counts cover one shard, even and uneven splits, one duel each, and more shards than
    // duels. With 5 the 36 duels fall into shares of 8, 7, 7, 7 and 7; with 50, fourteen shares
    // are empty.
    for (int m : {1, 2, 5, 36, 50}) {
        SCOPED_TRACE(m);
        // A multiset keeps repeats, so a duel handed to two shards shows up here, where a set
        // would hide it.
        std::multiset<LabDuelId> joined;
        size_t smallest = all.size(), largest = 0;
        for (int k = 1; k <= m; ++k) {
            const std::vector<LabDuelId> share = LabShardOf(all, {k, m});
            joined.insert(share.begin(), share.end());
            smallest = std::min(smallest, share.size());
            largest = std::max(largest, share.size());
        }
        EXPECT_EQ(joined, std::multiset<LabDuelId>(all.begin(), all.end()));
        EXPECT_LE(largest - smallest, 1u) << "shares as even as they can be";
    }
}

TEST(LabSchedule, ShardTextIsKOfM) {
    EXPECT_EQ(ParseLabShard("2/3"), (LabShard{2, 3}));
    EXPECT_EQ(ParseLabShard("1/1"), (LabShard{1, 1}));
    // Shards count from 1, so 0/3 and 4/3 are out of range. The whole text must be used up, which
    // is why 1/2x fails even though it starts well.
    for (const char* bad : {"", "3", "0/3", "4/3", "1/0", "-1/2", "1/2x", "a/b", "1//2"})
        EXPECT_FALSE(ParseLabShard(bad)) << bad;
}

TEST(LabSchedule, ASeedFollowsFromTheDuelsNameAloneAndNamesDoNotShareOne) {
    EXPECT_EQ(LabDuelSeed(1, {4, 9, 17}), LabDuelSeed(1, {4, 9, 17}));
    std::set<uint64_t> seeds;
    for (const LabDuelId& d : LabSchedule(
             {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 30))
        seeds.insert(LabDuelSeed(1, d));
    // All 13,230 names of a full run with 30 duels a pair must give different seeds, or two duels
    // would share their random numbers.
    EXPECT_EQ(seeds.size(), 21u * 21u * 30u);
    // The order of hero and opponent matters, and so does the lab's seed.
    EXPECT_NE(LabDuelSeed(1, {4, 9, 0}), LabDuelSeed(1, {9, 4, 0}));
    EXPECT_NE(LabDuelSeed(1, {4, 9, 0}), LabDuelSeed(2, {4, 9, 0}));
}

TEST(LabSchedule, TheFirstShotAlternatesAndTheCommandPutsTheFirstShooterFirst) {
    EXPECT_TRUE(LabHeroStarts(0));
    EXPECT_FALSE(LabHeroStarts(1));
    // The seed comes from the lab's own order, 3 against 14, even though the command below names
    // 14 as the hero.
    const std::string seed = std::to_string(LabDuelSeed(5, {3, 14, 7}));
    // Index 7 is odd, so the opponent shoots first and takes the --hero place. With index 8
    // further down, the two stand in the lab's order.
    EXPECT_EQ(LabDuelCommand("parabola", 5, 40, {3, 14, 7}),
              "parabola --headless --temp-profile --wins 40 --duel friends --autopilot --hero 14 "
              "--opponent 3 --seed " +
                  seed);
    EXPECT_NE(LabDuelCommand("parabola", 5, 40, {3, 14, 8}).find("--hero 3 --opponent 14"),
              std::string::npos);
}

TEST(LabRecords, ADuelLineReadsBackAsWrittenAndAnythingElseIsRefused) {
    LabOutcome o;
    o.duel = {12, 5, 33};
    // The largest 64-bit value, which a parser working through a signed or floating type would
    // spoil.
    o.seed = 18446744073709551615ull;
    o.winner = LabWinner::Opponent;
    o.turns = 17;
    o.gameSeconds = 98.2166666;
    o.heroHits = 3;
    o.heroDamage = 60.0;
    o.opponentHits = 41;
    o.opponentDamage = 61.5004;
    const std::string line = LabOutcomeLine(o);
    EXPECT_EQ(line, "12,5,33,18446744073709551615,opponent,17,98.217,3,60.000,41,61.500");
    auto back = ParseLabOutcomeLine(line);
    ASSERT_TRUE(back);
    // Lines are compared and not the structs, because writing rounds to three decimals: 98.2166666
    // comes back as 98.217 and 61.5004 as 61.5.
    EXPECT_EQ(LabOutcomeLine(*back), line);
    // In order: nothing at all, a field too few, an unknown winner, a negative index, a field too
    // many, a seed that is no number, and a time that is nan.
    for (const char* bad :
         {"", "12,5,33,1,opponent,17,98.217,3,60.000,41", "12,5,33,1,draw,17,1.0,3,6.0,4,6.0",
          "12,5,-1,1,hero,17,1.0,3,6.0,4,6.0", "12,5,3,1,hero,17,1.0,3,6.0,4,6.0,9",
          "12,5,3,x,hero,17,1.0,3,6.0,4,6.0", "12,5,3,1,hero,17,nan,3,6.0,4,6.0"})
        EXPECT_FALSE(ParseLabOutcomeLine(bad)) << bad;
}

TEST(LabRecords, ACutLastLineIsLeftOutAndAForeignLineRefusesTheFile) {
    testing_support::TempFolder dir;
    LabOutcome a, b;
    a.duel = {1, 2, 0};
    b.duel = {1, 2, 1};
    b.winner = LabWinner::Hero;
    const std::string whole =
        std::string(kLabDuelsHeader) + "\n" + LabOutcomeLine(a) + "\n" + LabOutcomeLine(b) + "\n";
    // The last line has no newline, as when a run is stopped while writing. The temporary stream
    // closes at the end of the statement, so the file is complete before it is read.
    std::ofstream(dir / "duels.csv") << whole << "1,2,2,77,hero,1";
    std::vector<LabOutcome> read;
    size_t intact = 0;
    std::string why;
    ASSERT_TRUE(ReadLabOutcomes(dir / "duels.csv", read, &intact, &why)) << why;
    EXPECT_EQ(read.size(), 2u);
    // The count ends after the last whole line, which is the length at which the cut text begins.
    EXPECT_EQ(intact, whole.size());

    std::ofstream(dir / "bad.csv") << whole << "not a duel\n";
    read.clear();
    EXPECT_FALSE(ReadLabOutcomes(dir / "bad.csv", read, nullptr, &why));
    EXPECT_NE(why.find("line 4"), std::string::npos) << why;
}

TEST(LabRecords, SortingDropsRepeatsButRefusesADuelWithTwoResults) {
    LabOutcome a, b, c;
    a.duel = {2, 1, 0};
    b.duel = {1, 2, 0};
    c = a;
    std::vector<LabOutcome> list = {a, b, c};
    std::string why;
    ASSERT_TRUE(SortLabOutcomes({1, 2}, list, &why));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].duel, b.duel) << "schedule order: hero 1's row first";
    c.winner = LabWinner::Hero;
    // The list is built again because the first sort removed the repeat. Now c has the name of a
    // but another winner, and neither can be dropped without losing a result.
    list = {a, b, c};
    EXPECT_FALSE(SortLabOutcomes({1, 2}, list, &why));
    EXPECT_NE(why.find("two different results"), std::string::npos);
}

TEST(LabRecords, TheMatrixCsvAddsEachOrderedPairsDuelsFromTheRowHerosSide) {
    auto duel = [](int h, int o, int i, LabWinner w, int turns, double seconds, int hits,
                   double damage) {
        LabOutcome x;
        x.duel = {h, o, i};
        x.winner = w;
        x.turns = turns;
        x.gameSeconds = seconds;
        x.heroHits = hits;
        x.heroDamage = damage;
        return x;
    };
    const std::vector<LabOutcome> duels = {
        duel(1, 1, 0, LabWinner::Hero, 10, 60.0, 3, 60.0),
        duel(1, 1, 1, LabWinner::Opponent, 12, 80.0, 2, 40.0),
        duel(1, 2, 0, LabWinner::Hero, 9, 50.5, 4, 100.0),
        duel(1, 2, 1, LabWinner::None, 40, 900.0, 0, 0.0),
        duel(2, 1, 0, LabWinner::Opponent, 7, 40.0, 1, 1.5),
        duel(2, 1, 1, LabWinner::Opponent, 8, 41.0, 2, 3.0),
    };
    const LabMatrix m = BuildLabMatrix({1, 2}, duels);
    // Damage per hit divides the sums: (60 + 40) / (3 + 2) = 20 in the first row. The duel without
    // a winner counts as a game and in the means but as neither win nor loss, hence 2,1,0. A pair
    // with no duels gives zeros, and a name with a comma is quoted.
    EXPECT_EQ(LabMatrixCsv(m, {{1, "Sable Reed"}, {2, "Warden, Hale"}}),
              "hero,opponent,games,wins,losses,mean_turns,mean_game_seconds,mean_damage_per_hit\n"
              "Sable Reed,Sable Reed,2,1,1,11.00,70.00,20.00\n"
              "Sable Reed,\"Warden, Hale\",2,1,0,24.50,475.25,25.00\n"
              "\"Warden, Hale\",Sable Reed,2,0,2,7.50,40.50,1.50\n"
              "\"Warden, Hale\",\"Warden, Hale\",0,0,0,0.00,0.00,0.00\n");
    // Hero 1 won one duel as hero and two as opponent. The undecided duel stays in the total, so
    // the rate is 3 of 4.
    const std::string summary = LabSummary(m, duels, {{1, "Sable Reed"}, {2, "Warden Hale"}});
    // Hero 1 over both orders: 3 wins of 4 duels against hero 2.
    EXPECT_NE(summary.find("Sable Reed  beats Warden Hale 75.0 % (3 of 4)"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("mirror pairs: the hero's side won 50.0 % of 2"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("1 found no winner in time"), std::string::npos) << summary;
}

TEST(LabRecords, WilsonIntervalsHoldTheRateAndStayInsideZeroToOne) {
    const auto [lo, hi] = WilsonInterval(50, 100);
    EXPECT_NEAR(lo, 0.4038, 1e-3);
    EXPECT_NEAR(hi, 0.5962, 1e-3);
    // At no wins or all wins the interval still has width: 0 of 10 reaches up to 0.2775, and 10 of
    // 10 mirrors it from 0.7225.
    EXPECT_NEAR(WilsonInterval(0, 10)[0], 0.0, 1e-12);
    EXPECT_NEAR(WilsonInterval(0, 10)[1], 0.2775, 1e-3);
    EXPECT_NEAR(WilsonInterval(10, 10)[0], 0.7225, 1e-3);
    EXPECT_NEAR(WilsonInterval(10, 10)[1], 1.0, 1e-12);
    // With no duels nothing is known, so the answer is the full range and not a division by zero.
    EXPECT_EQ(WilsonInterval(0, 0), (std::array<double, 2>{0.0, 1.0}));
}

TEST(LabRecords, SettingsReadBackAndTellAnotherRunFromAShardOfThisOne) {
    LabSettings s;
    s.build = "0123abcd";
    s.seed = 9;
    s.duelsPerPair = 10;
    s.heroes = {1, 5, 21};
    s.shard = {2, 3};
    std::string why;
    auto back = LabSettings::Parse(s.Serialize(), &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->Serialize(), s.Serialize());
    LabSettings other = s;
    // The shard is left out of the comparison so that parts can be merged, while wins changes how
    // duels are played and so makes another run.
    other.shard = {3, 3};
    EXPECT_TRUE(s.SameRun(other));
    other.wins = 10;
    EXPECT_FALSE(s.SameRun(other));
    EXPECT_FALSE(LabSettings::Parse("parabola-lab 1\nseed 9\n", &why));
}

}  // namespace
}  // namespace parabola
