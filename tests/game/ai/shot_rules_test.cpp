// The computer's shot arithmetic: skill levels, streak bonuses and their clamps, the tournament
// chance, elevation bounds, the probe angles, measured hit frequencies and the reachability guard.
#include "game/ai/shot_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "game/duel/match_records.h"
#include "game/foundation/game_modes.h"

namespace parabola {
namespace {

using namespace match_keys;

// Each pair of neighbouring rows sits on the two sides of a threshold: 4 and 5, 19 and 20, 29 and
// 30, 39 and 40 wins. The 1000 row shows that the top level has no upper end.
TEST(ShotRules, SkillLevelByWinCount) {
    const ConfigAI config;
    const struct {
        int wins, level;
    } cases[] = {{0, 0},  {4, 0},  {5, 1},  {19, 1}, {20, 2},  {29, 2},
                 {30, 3}, {39, 3}, {40, 4}, {50, 4}, {1000, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(config.LevelForWins(c.wins), c.level) << c.wins << " wins";
}

// One row of the chance table. The wins pick the skill level, the two streaks go into the match
// records, and expected is the final percentage after the bonus and any clamp.
struct ChanceCase {
    const char* name;
    StreakKind kind;
    int wins, winStreak, loseStreak;
    int expected;  // percent
};

// Rows with long streaks pin the clamps: offline level 0 after twelve losses stops at 10, and
// level 4 after ten wins stops at 60 offline but 80 online. The short streaks show the step: at
// offline level 0 one win gives 25 and three give 35, five points a win.
TEST(ShotRules, HitChanceByLevelStreakAndClamp) {
    const ConfigAI config;
    const ChanceCase cases[] = {
        {"offline level 0, three wins", StreakKind::OFFLINE, 0, 3, 0, 35},
        {"offline level 0, twelve losses", StreakKind::OFFLINE, 0, 0, 12, 10},
        {"offline level 4, ten wins", StreakKind::OFFLINE, 45, 10, 0, 60},
        {"offline level 2, no streak", StreakKind::OFFLINE, 25, 0, 0, 30},
        {"offline level 1, two losses", StreakKind::OFFLINE, 7, 0, 2, 15},
        {"offline win streak wins over a stale loss streak", StreakKind::OFFLINE, 0, 1, 9, 25},
        {"online level 4, ten wins", StreakKind::ONLINE, 40, 10, 0, 80},
        {"online level 0, five losses", StreakKind::ONLINE, 0, 0, 5, 15},
        {"online level 3, one win", StreakKind::ONLINE, 35, 1, 0, 50},
    };
    for (const auto& c : cases) {
        // Fresh records for every row, so a streak written for one case cannot reach the next.
        InMemoryMatchRecords records;
        const bool offline = c.kind == StreakKind::OFFLINE;
        records.SetInt(offline ? kWinComboOffline : kWinComboOnline, c.winStreak);
        records.SetInt(offline ? kLoseComboOffline : kLoseComboOnline, c.loseStreak);
        // The other mode's streak must not leak in.
        records.SetInt(offline ? kWinComboOnline : kWinComboOffline, 7);
        const int level = config.LevelForWins(c.wins);
        // The bonus is read from the records, so both streaks must be stored before this call.
        const int bonus = StreakBonus(config, records, c.kind);
        const int chance = offline ? OfflineHitChance(config, level, bonus)
                                   : OnlineHitChance(config, level, bonus);
        EXPECT_EQ(chance, c.expected) << c.name;
    }
}

// The rows fix a line for each difficulty: 4k for easy, 20 + 2k for normal and 30 + 2k for hard.
// For example, normal with k = 6 gives 20 + 12 = 32.
TEST(ShotRules, TournamentChanceByDifficultyAndOpponent) {
    const ConfigAI config;
    using M = TOURNAMENT_MODE;
    const struct {
        M mode;
        int k, expected;
    } cases[] = {{M::EASY, 4, 16},   {M::EASY, 0, 0},    {M::NORMAL, 6, 32},
                 {M::NORMAL, 0, 20}, {M::HARD, 8, 46},   {M::HARD, 0, 30},
                 {M::EASY, 2, 8},    {M::NORMAL, 3, 26}, {M::HARD, 4, 38}};
    for (const auto& c : cases)
        EXPECT_EQ(TournamentHitChance(config, int(c.mode), c.k), c.expected)
            << int(c.mode) << " k=" << c.k;
    EXPECT_EQ(TournamentHitChance(config, 7, 3), 0) << "unknown difficulty";
}

// A negative chance must behave like zero. The 5000 rounds are there because a wrong comparison at
// either end would show only on the rare draw that lands exactly on the boundary.
TEST(ShotRules, ChanceZeroNeverHitsAndHundredAlwaysHits) {
    engine::Random random(3);
    for (int i = 0; i < 5000; ++i) {
        EXPECT_FALSE(DrawHit(random, 0));
        EXPECT_FALSE(DrawHit(random, -4));
        EXPECT_TRUE(DrawHit(random, 100));
    }
}

TEST(ShotRules, MeasuredHitFrequencyMatchesTheChance) {
    const ConfigAI config;
    // With 40000 draws the standard error is at most 0.25 percentage points, so the tolerance of
    // 1.0 below is at least four standard errors wide. Fewer draws would need a wider tolerance.
    constexpr int kDraws = 40000;
    for (uint64_t seed : {1u, 11u, 97u}) {
        for (int chance : {10, 16, 35, 60, 80}) {
            // Seeded again for every chance, so one result does not depend on how many draws the
            // chances before it used.
            engine::Random random(seed);
            int hits = 0;
            for (int i = 0; i < kDraws; ++i)
                hits += DrawHit(random, chance) ? 1 : 0;
            EXPECT_NEAR(100.0 * hits / kDraws, chance, 1.0) << "seed " << seed;
        }
        // Online after a first hit: level 0 misses when the draw is below 30, a 71 % hit.
        engine::Random random(seed);
        int hits = 0;
        for (int i = 0; i < kDraws; ++i)
            hits += DrawHitAfterFirstHit(config, 0, random) ? 1 : 0;
        EXPECT_NEAR(100.0 * hits / kDraws, 71.0, 1.0) << "seed " << seed;
    }
}

TEST(ShotRules, OfflineElevationStaysBelowSixtyFive) {
    const ConfigAI config;
    engine::Random random(11);
    // Both start values lie outside the possible range, so the first draw replaces them.
    float lowest = 999.0f, highest = -1.0f;
    for (int i = 0; i < 20000; ++i) {
        const float e = DrawOfflineElevation(config, random);
        // Equal to its own floor means the elevation is a whole number of degrees.
        EXPECT_EQ(e, std::floor(e));
        lowest = std::min(lowest, e);
        highest = std::max(highest, e);
    }
    // Exact equality works because there are only 35 whole values from 30 to 64; in 20000 draws
    // both ends are expected to turn up. The upper bound of 65 is itself excluded.
    EXPECT_EQ(lowest, 30.0f);
    EXPECT_EQ(highest, 64.0f);
}

TEST(ShotRules, MissOffsetFallsOnEitherSideWithinItsRange) {
    engine::Random random(5);
    int right = 0;
    // The size of the offset is checked apart from its sign, so a miss can never fall closer than
    // 6 to the aim point on either side.
    for (int i = 0; i < 4000; ++i) {
        const float d = DrawMissOffset(random, 6.0f, 10.0f);
        EXPECT_GE(std::fabs(d), 6.0f);
        EXPECT_LE(std::fabs(d), 10.0f);
        right += d > 0.0f ? 1 : 0;
    }
    // Right when a draw in [0, 101) exceeds 50: 50 of 101 values.
    EXPECT_NEAR(right / 4000.0, 50.0 / 101.0, 0.03);
}

TEST(ShotRules, ProbeAnglesAndTheirBase) {
    const ConfigAI config;
    // The gaps widen: from a base of 12 the second angle is 10 higher and the third another 20
    // higher, which gives 12, 22 and 42.
    const auto angles = OnlineProbeAngles(12.0f, 10.0f);
    EXPECT_EQ(angles[0], 12.0f);
    EXPECT_EQ(angles[1], 22.0f);
    EXPECT_EQ(angles[2], 42.0f);
    EXPECT_EQ(OnlineBaseElevation(config, -1.0f, 0.5f), 25) << "AI lower than its target";
    // Equal heights count as not lower, so the base stays at 10; only an AI strictly below its
    // target starts from 25.
    EXPECT_EQ(OnlineBaseElevation(config, 0.5f, 0.5f), 10);
    EXPECT_EQ(OnlineBaseElevation(config, 3.0f, 0.5f), 10);
}

// An angle that can already reach the target comes back unchanged. The bad rows aim at or below
// the straight line to the target, where gravity makes every speed fall short: (4, 8) lies at
// about 63 degrees but is tried at 30, and (-4, 4) lies at exactly 45.
TEST(ShotRules, ReachableElevationKeepsGoodAnglesAndLiftsBadOnes) {
    EXPECT_EQ(ReachableElevation({0, 0}, {10, 0}, 40), 40.0f);
    const struct {
        engine::Vec2 from, to;
        float angle;
    } bad[] = {{{0, 0}, {4, 8}, 30}, {{0, 0}, {-4, 4}, 45}, {{0, 0}, {3, 30}, 60}};
    for (const auto& c : bad) {
        const float e = ReachableElevation(c.from, c.to, c.angle);
        EXPECT_GT(e, c.angle);
        // The tightest row is (3, 30), whose line of sight is about 84.3 degrees, so the answer
        // has to fit between that and 85.
        EXPECT_LE(e, 85.0f);
        EXPECT_TRUE(SpeedToReach(c.from, c.to, e, 9.81f).has_value()) << e;
    }
}

}  // namespace
}  // namespace parabola
