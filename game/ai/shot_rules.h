// The AI's shot arithmetic, free of scenes so it can be checked draw by draw: skill level, streak
// bonus, hit chances per mode, the probe angles, and the ballistic guard that keeps an offered
// elevation reachable.
#pragma once

#include <array>

#include "engine/math/vec2.h"
#include "game/profile/config_ai.h"
#include "game/weapons/ballistic_speed.h"

namespace engine {
class Random;
}

namespace parabola {

class MatchRecords;

// Which streak keys and bonus rate apply.
enum class StreakKind { OFFLINE, ONLINE };

// Streak step count: the win streak, or minus the loss streak when there is no win streak.
int StreakSteps(const MatchRecords& records, StreakKind kind);
// Streak steps times the mode's per-step bonus (percent; negative on a losing streak).
int StreakBonus(const ConfigAI& config, const MatchRecords& records, StreakKind kind);

// Hit chances in percent, clamped to the mode's bounds.
int OfflineHitChance(const ConfigAI& config, int level, int bonus);
int OnlineHitChance(const ConfigAI& config, int level, int bonus);
// Tournament: base rate of the difficulty + (20 div N) * k - 20, N the difficulty's opponent
// count and k the current opponent index. May be zero or negative (never a hit).
int TournamentHitChance(const ConfigAI& config, int tournamentMode, int indexEnemy);

// A hit when chance >= a draw in [1, 101): the chance is exactly `chance` percent.
bool DrawHit(engine::Random& random, int chance);
// Online after a first hit: a miss when a draw in [1, 101) is below the level's miss rate.
bool DrawHitAfterFirstHit(const ConfigAI& config, int level, engine::Random& random);

// Offline elevation: an integer in [minOfflineEngle, maxOfflineEngle).
float DrawOfflineElevation(const ConfigAI& config, engine::Random& random);
// Sideways miss offset in [min, max], on a random side.
float DrawMissOffset(engine::Random& random, float rangeMin, float rangeMax);

// The three online probe angles from a base elevation e: e, e + unit, e + 3 * unit.
std::array<float, 3> OnlineProbeAngles(float e, float unitAddEngle);
// Base of the online elevation draw: higher when the AI stands lower than its target.
int OnlineBaseElevation(const ConfigAI& config, float aiRootY, float targetRootY);

// The elevation itself when it can reach (game/weapons/ballistic_speed.h), otherwise the lowest
// whole degree (up to 85) that clears the target by `marginDeg`; 85 when even that cannot.
float ReachableElevation(engine::Vec2 from, engine::Vec2 to, float angleDeg,
                         float marginDeg = 5.0f);

}  // namespace parabola
