// Layer keys and stack positions. A key's value indexes the layer template table; 5 and 12 are
// reserved slots and POPUP_TOP has no template.
#pragma once

#include <string>

namespace parabola {

enum class UICanvasKey : int {
    NONE = -1,
    POPUP = 0,
    POPUP_TOP = 1,
    INGAME_TOW_PLAYER = 2,
    CANVAS_LOBBY = 3,
    ACHIVEMENT_PANEL = 4,
    DAILY_REWARD = 6,
    VESUS_PANEL = 7,
    END_GAME_PANEL = 8,
    SETTING_UI = 9,
    TUTORIAL_UI = 10,
    OPEN_CHEST = 11,
    WATCH_VIDEOS = 13,
    INGAME_UI_BIRD = 14,
    DAILY_QUEST = 15,
    RATE_PANEL = 16,
    TRY_NEW_HERO = 17,
};

inline constexpr int kUICanvasKeySlots = 18;

enum class Position : int { Bottom = 0, Middle = 1, Top = 2 };

// "CANVAS_LOBBY" for CANVAS_LOBBY; the number for a value without a name.
std::string KeyName(UICanvasKey key);
// The template registered for a key: "layer/" + its name.
std::string LayerTemplateName(UICanvasKey key);

}  // namespace parabola
