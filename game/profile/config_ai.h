// The AI tuning record: skill levels by win count, hit chances per mode and level, elevations and
// miss offsets. The member defaults are the standard tuning; the shipped values come from
// content/data/config_ai.json.
#pragma once

#include <array>

namespace parabola {

inline constexpr int kAiLevelCount = 5;

struct ConfigAI {
    // Win-count thresholds of the five skill levels (level5 is kept but not read).
    int level1 = 5;
    int level2 = 20;
    int level3 = 30;
    int level4 = 40;
    int level5 = 50;

    // Offline: base hit chance per level (percent), per-streak-step bonus, bounds.
    std::array<int, kAiLevelCount> listRateOfflineTaget = {20, 25, 30, 35, 40};
    int rateBonusWinOffline = 5;
    int rateMaxOntargetOffline = 60;
    int rateMinOntargetOffline = 10;

    // Online: the same, plus the miss chance per level once the AI has hit in this match.
    std::array<int, kAiLevelCount> listRateOnlineTaget = {25, 30, 35, 40, 45};
    int rateBonusWinOnline = 10;
    int rateMaxOntargetOnline = 80;
    int rateMinOntargetOnline = 15;
    std::array<int, kAiLevelCount> listRateMissTaget = {30, 25, 20, 20, 15};

    // Elevations in degrees. Offline draws in [min, max); online probes from its base angles
    // and falls back to maxOnlineEngle.
    int minOfflineEngle = 30;
    int maxOfflineEngle = 65;
    int minOnlineEngle = 10;
    int normalOnlineEnlge = 25;
    int maxOnlineEngle = 45;

    // Tournament base hit chance per difficulty (percent).
    int ratel_Tournament_Easy = 20;
    int rate_Tournament_Noraml = 40;
    int rate_Tournament_Hard = 50;

    // Sideways offset of a shot meant to miss (world units).
    float rangerMissMin = 2.0f;
    float rangerMissMax = 8.0f;
    float rangerMissOfflineMin = 6.0f;
    float rangerMissOfflineMax = 10.0f;

    // Skill level 0..4 for a win count.
    int LevelForWins(int numberWin) const {
        if (numberWin < level1) return 0;
        if (numberWin < level2) return 1;
        if (numberWin < level3) return 2;
        if (numberWin < level4) return 3;
        return 4;
    }
};

}  // namespace parabola
