/*
 * Turns a layer key into text: first its enumerator name, then the template name built from it.
 * Both functions depend on the key alone, so they can be called at any time, before any layer or
 * table exists.
 */
#include "game/ui/ui_canvas_key.h"

namespace parabola {

std::string KeyName(UICanvasKey key) {
    switch (key) {
        case UICanvasKey::NONE:
            return "NONE";
        case UICanvasKey::POPUP:
            return "POPUP";
        case UICanvasKey::POPUP_TOP:
            return "POPUP_TOP";
        case UICanvasKey::INGAME_TOW_PLAYER:
            return "INGAME_TOW_PLAYER";
        case UICanvasKey::CANVAS_LOBBY:
            return "CANVAS_LOBBY";
        case UICanvasKey::ACHIVEMENT_PANEL:
            return "ACHIVEMENT_PANEL";
        case UICanvasKey::DAILY_REWARD:
            return "DAILY_REWARD";
        case UICanvasKey::VESUS_PANEL:
            return "VESUS_PANEL";
        case UICanvasKey::END_GAME_PANEL:
            return "END_GAME_PANEL";
        case UICanvasKey::SETTING_UI:
            return "SETTING_UI";
        case UICanvasKey::TUTORIAL_UI:
            return "TUTORIAL_UI";
        case UICanvasKey::OPEN_CHEST:
            return "OPEN_CHEST";
        case UICanvasKey::WATCH_VIDEOS:
            return "WATCH_VIDEOS";
        case UICanvasKey::INGAME_UI_BIRD:
            return "INGAME_UI_BIRD";
        case UICanvasKey::DAILY_QUEST:
            return "DAILY_QUEST";
        case UICanvasKey::RATE_PANEL:
            return "RATE_PANEL";
        case UICanvasKey::TRY_NEW_HERO:
            return "TRY_NEW_HERO";
    }
    // Reached by a value without an enumerator: the reserved slot 5 gives "5", and
    // LayerTemplateName then gives "layer/5".
    return std::to_string(int(key));
}

// NONE gets no special treatment and yields "layer/NONE", so a result here does not prove that
// such a template exists.
std::string LayerTemplateName(UICanvasKey key) {
    return "layer/" + KeyName(key);
}

}  // namespace parabola
