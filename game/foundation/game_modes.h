// Game modes, tournament difficulty and duelist ids: the small enumerations every scene shares.
#pragma once

namespace parabola {

// Game mode, held by the data hub. Values 0..5 are also the lobby's mode-button indices.
enum class TYPE_MODE : int {
    BIRDS = 0,
    AI_OFFLINE = 1,
    AI_ONLINE = 2,
    TOURNAMENT = 3,
    FRIENDS = 4,
    APPLE = 5,       // never offered; the lobby shows "Coming soon"
    TRY_HEROES = 6,  // a duel with a hero on trial; never a lobby button
};

// Number of lobby mode buttons (TYPE_MODE 0..5).
inline constexpr int kLobbyModeCount = 6;

// Wins (count of the achievement WIN) that unlock each lobby mode.
enum class AMOUNT_OPEN_MODE : int {
    AI_OFFLINE = 0,
    BIRDS = 5,
    AI_ONLINE = 10,
    APPLE = 12,
    FRIENDS = 15,
    TOUNAMENT = 20,
};

enum class TOURNAMENT_MODE : int { EASY = 0, NORMAL = 1, HARD = 2 };

// Duelist id in a match; also its index in the match controller's duelist list.
enum class ID_PLAYER : int {
    MINE = 0,   // the local duelist, on the left, first to aim
    OTHER = 1,  // the opponent, on the right, facing left
};

}  // namespace parabola
