// Daily-quest kinds. Progress is counted per kind; DailyQuestTypeIndex is the catalogue index.
#pragma once

namespace parabola {

inline constexpr int kDailyQuestTypeCount = 10;

enum class DailyQuestTypeId : int {
    AMOUNT_PLAY_MODE_ONLINE = 1000,
    AMOUNT_PLAY_MODE_VS_COMP = 1001,
    AMOUNT_PLAY_MODE_VS_FRIEND = 1002,
    AMOUNT_PLAY_MODE_TOUR = 1003,
    AMOUNT_PLAY_MODE_BIRD = 1004,
    AMOUNT_PLAY_MODE_APPLE = 1005,
    AMOUNT_CHEST_OPEN = 1006,
    AMOUNT_KILL_BIRD = 1007,
    AMOUNT_KILL_BIRD_ONE_MATCH = 1008,
    AMOUNT_HEADSHOT = 1009,
};

enum class DailyQuestTypeIndex : int {
    AMOUNT_PLAY_MODE_ONLINE = 0,
    AMOUNT_PLAY_MODE_VS_COMP = 1,
    AMOUNT_PLAY_MODE_VS_FRIEND = 2,
    AMOUNT_PLAY_MODE_TOUR = 3,
    AMOUNT_PLAY_MODE_BIRD = 4,
    AMOUNT_PLAY_MODE_APPLE = 5,
    AMOUNT_CHEST_OPEN = 6,
    AMOUNT_KILL_BIRD = 7,
    AMOUNT_KILL_BIRD_ONE_MATCH = 8,
    AMOUNT_HEADSHOT = 9,
};

// Whether anything in the game adds progress to this kind. Online duels and apple matches feed
// nothing, so a quest of those kinds could never be finished.
constexpr bool IsDailyQuestTypeFed(DailyQuestTypeId type) {
    return type != DailyQuestTypeId::AMOUNT_PLAY_MODE_ONLINE &&
           type != DailyQuestTypeId::AMOUNT_PLAY_MODE_APPLE;
}

}  // namespace parabola
