// The game's numeric configuration: constants, flags and the id-to-index maps that bind the order
// of every catalogue list. Everything here is constant-initialised and read-only.
//
// Lookup of a missing key: see IdMap. `DataConfig::mapIdCharacter[id]` answers -1 and logs one
// line; `DataConfig::mapIdCharacter.Find(id)` answers std::nullopt without logging. mapIdTut has
// entries for twelve heroes only: use Find and treat "absent" as tutorial index 0.
#pragma once

#include <array>
#include <string_view>

#include "engine/math/vec2.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/foundation/game_modes.h"
#include "game/foundation/hero_ids.h"
#include "game/foundation/id_map.h"

namespace parabola {

class DataConfig {
  public:
    DataConfig() = delete;

    // Data versions that need a profile update.
    static constexpr std::array<std::string_view, 1> UPDATE_VERSION_NEED_CHANGE = {"1.1"};

    // Largest shot force; a drag's force is clamped to it at launch and it scales the read-out.
    static constexpr float FORCE_MAX = 2.5f;
    // Share of FORCE_MAX assumed when estimating the reachable distance for placement.
    static constexpr float RATE_FORCE_DIST = 0.9f;

    // Camera half-heights, landscape and portrait.
    static constexpr float CAMERA_SIZE_MIN = 4.0f;
    static constexpr float CAMERA_SIZE_MAX = 6.0f;
    static constexpr float CAMERA_SIZE_MIN_VERTICAL = 6.0f;
    static constexpr float CAMERA_SIZE_MAX_VERTICAL = 8.0f;

    // Opponents in a tournament, per difficulty.
    static constexpr int AMOUNT_EASY = 5;
    static constexpr int AMOUNT_NORMAL = 7;
    static constexpr int AMOUNT_HARD = 9;

    // Per TYPE_MODE 0..5: whether the lobby offers the mode at all (APPLE is not offered).
    static constexpr std::array<bool, kLobbyModeCount> MODE_AVAILABLE_STATE = {true, true, true,
                                                                               true, true, false};

    // UI reference resolutions.
    static constexpr engine::Vec2 vectorResolutionLanscape{1280.0f, 720.0f};
    static constexpr engine::Vec2 vectorResolutionPortrait{720.0f, 1280.0f};

    // Birds mode: match length and the seconds a rewarded video adds.
    static constexpr int TIME_GAME_BIRD = 60;
    static constexpr int TIME_BONUS_BIRD_WATCHADS = 5;

    // Wall-clock regeneration periods of the lobby's free chest (hours) and free video (minutes).
    static constexpr int TIEM_REGEN_FREE_CHEST = 4;
    static constexpr int TIME_REGEN_WATCH_VIDEO_FREE_LOBBY = 3;

    // Loudest background music; also the default stored music volume.
    static constexpr float MUSICBG_VOLUME_MAX = 0.4f;

    // Id-to-index maps.
    static constexpr IdMap<kHeroCount> mapIdCharacter =
        MakeOffsetIdMap<kHeroCount>("mapIdCharacter", 1);
    static constexpr IdMap<kHeroCount> mapIdWeapon =
        MakeOffsetIdMap<kHeroCount>("mapIdWeapon", 100);
    static constexpr IdMap<kAchivementCount> mapIdAchivement =
        MakeOffsetIdMap<kAchivementCount>("mapIdAchivement", 500);
    static constexpr IdMap<kDailyQuestTypeCount> HASH_ID_DAILY_QUEST =
        MakeOffsetIdMap<kDailyQuestTypeCount>("HASH_ID_DAILY_QUEST", 1000);

    // Hero id -> weapon tutorial (IndexTutorial). Heroes not listed have no tutorial.
    static constexpr IdMap<12> mapIdTut{"mapIdTut",
                                        {{{1, 0},
                                          {9, 1},
                                          {6, 2},
                                          {10, 3},
                                          {2, 4},
                                          {11, 5},
                                          {7, 6},
                                          {8, 7},
                                          {12, 8},
                                          {17, 9},
                                          {15, 10},
                                          {16, 11}}}};

    // TYPE_MODE 0..5 -> wins needed to unlock the mode (the AMOUNT_OPEN_MODE values).
    static constexpr IdMap<kLobbyModeCount> mapLobbyMode{
        "mapLobbyMode", {{{0, 5}, {1, 0}, {2, 10}, {3, 20}, {4, 15}, {5, 12}}}};

    // Opponent count of a tournament difficulty (0 for a value outside TOURNAMENT_MODE).
    static constexpr int AmountOpponents(TOURNAMENT_MODE mode) {
        switch (mode) {
            case TOURNAMENT_MODE::EASY:
                return AMOUNT_EASY;
            case TOURNAMENT_MODE::NORMAL:
                return AMOUNT_NORMAL;
            case TOURNAMENT_MODE::HARD:
                return AMOUNT_HARD;
        }
        return 0;
    }
};

}  // namespace parabola
