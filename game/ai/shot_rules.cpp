/*
 * Supplies the numbers behind the computer's decisions as free functions that keep no state of
 * their own. Hit chances are percentages, built from a table entry or base value plus an
 * adjustment, which DrawHit compares with a random draw. The remaining functions choose
 * elevations, probe angles and miss offsets.
 */
#include "game/ai/shot_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/math/vec2.h"
#include "game/duel/match_records.h"
#include "game/foundation/data_config.h"
#include "game/foundation/game_modes.h"

namespace parabola {
namespace {

constexpr float kHighestElevation = 85.0f;

// Levels outside the tables use the nearest end entry; a negative one would otherwise turn into a
// huge index in the size_t cast.
int LevelIndex(int level) {
    return std::clamp(level, 0, kAiLevelCount - 1);
}

}  // namespace

int StreakSteps(const MatchRecords& records, StreakKind kind) {
    using namespace match_keys;
    const bool offline = kind == StreakKind::OFFLINE;
    const int win = records.GetInt(offline ? kWinComboOffline : kWinComboOnline);
    // A win streak takes precedence; with no wins, three losses give -3.
    if (win != 0) return win;
    return -records.GetInt(offline ? kLoseComboOffline : kLoseComboOnline);
}

int StreakBonus(const ConfigAI& config, const MatchRecords& records, StreakKind kind) {
    const int rate =
        kind == StreakKind::OFFLINE ? config.rateBonusWinOffline : config.rateBonusWinOnline;
    return StreakSteps(records, kind) * rate;
}

int OfflineHitChance(const ConfigAI& config, int level, int bonus) {
    const int c = config.listRateOfflineTaget[size_t(LevelIndex(level))] + bonus;
    // std::clamp needs an upper bound no lower than the lower one, so a maximum configured below
    // the minimum yields the minimum.
    return std::clamp(c, config.rateMinOntargetOffline,
                      std::max(config.rateMinOntargetOffline, config.rateMaxOntargetOffline));
}

int OnlineHitChance(const ConfigAI& config, int level, int bonus) {
    const int c = config.listRateOnlineTaget[size_t(LevelIndex(level))] + bonus;
    return std::clamp(c, config.rateMinOntargetOnline,
                      std::max(config.rateMinOntargetOnline, config.rateMaxOntargetOnline));
}

int TournamentHitChance(const ConfigAI& config, int tournamentMode, int indexEnemy) {
    const auto mode = static_cast<TOURNAMENT_MODE>(tournamentMode);
    const int n = DataConfig::AmountOpponents(mode);
    if (n <= 0) return 0;  // an unknown difficulty: no opponent count to divide by
    int base = config.ratel_Tournament_Easy;
    if (mode == TOURNAMENT_MODE::NORMAL) base = config.rate_Tournament_Noraml;
    if (mode == TOURNAMENT_MODE::HARD) base = config.rate_Tournament_Hard;
    // Integer division: with 8 opponents the step is 2, so index 3 gives base + 6 - 20.
    return base + (20 / n) * indexEnemy - 20;
}

bool DrawHit(engine::Random& random, int chance) {
    // Draws start at 1, so a chance of zero or below, which TournamentHitChance can return, is a
    // sure miss.
    return chance >= random.Range(1, 101);
}

bool DrawHitAfterFirstHit(const ConfigAI& config, int level, engine::Random& random) {
    // The table holds a miss rate, so the test is reversed: at 30, draws of 1 to 29 miss and 30 or
    // more hits.
    return !(random.Range(1, 101) < config.listRateMissTaget[size_t(LevelIndex(level))]);
}

float DrawOfflineElevation(const ConfigAI& config, engine::Random& random) {
    return float(random.Range(config.minOfflineEngle, config.maxOfflineEngle));
}

float DrawMissOffset(engine::Random& random, float rangeMin, float rangeMax) {
    const bool right = random.Range(0, 101) > 50;
    const float magnitude = random.Range(rangeMin, rangeMax);
    return right ? magnitude : -magnitude;
}

std::array<float, 3> OnlineProbeAngles(float e, float unitAddEngle) {
    const float second = e + unitAddEngle * 1.0f;
    // An e of 20 with a unit of 10 gives 20, 30 and 50: the second gap is twice the first.
    return {e, second, second + unitAddEngle * 2.0f};
}

int OnlineBaseElevation(const ConfigAI& config, float aiRootY, float targetRootY) {
    return aiRootY - targetRootY < 0.0f ? config.normalOnlineEnlge : config.minOnlineEngle;
}

float ReachableElevation(engine::Vec2 from, engine::Vec2 to, float angleDeg, float marginDeg) {
    constexpr float kAnyGravity = 10.0f;  // reachability does not depend on g's size
    if (SpeedToReach(from, to, angleDeg, kAnyGravity)) return angleDeg;
    const float dx = std::fabs(to.x - from.x);
    if (dx < 1e-4f) return kHighestElevation;
    // A shot along the straight line falls short, as gravity pulls it below. For a target 4 across
    // and 3 up the line is 36.9 degrees; a margin of 5 gives 41.9, rounded up to 42.
    const float lineToTarget = std::atan2(to.y - from.y, dx) / engine::kDeg2Rad;
    return std::min(kHighestElevation, std::ceil(lineToTarget + marginDeg));
}

}  // namespace parabola
