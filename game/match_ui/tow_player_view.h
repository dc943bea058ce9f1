// One orientation's widgets of the two-player HUD. The layer holds this twice (landscape and
// portrait); the group objects themselves are the layer's two view roots.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/match_ui/hero_portrait_graphic.h"

namespace parabola {

struct TowPlayerView {
    engine::Button* btPause = nullptr;
    engine::Text* txtGold = nullptr;      // coin total
    engine::Text* txtDiamond = nullptr;   // gem total
    engine::Object* objFxCoin = nullptr;  // burst replayed when the total changes
    engine::Object* objFxDiamond = nullptr;
    HeroPortraitGraphic* iconPlayer1 = nullptr;  // left duelist
    engine::Image* fillHeadPlayer1 = nullptr;    // its health, fill 0..1
    engine::Text* txtHpPlayer1 = nullptr;        // and as a number
    HeroPortraitGraphic* iconPlayer2 = nullptr;  // right duelist
    engine::Image* fillHeadPlayer2 = nullptr;
    engine::Text* txtHpPlayer2 = nullptr;
    engine::Object* objPlayerTurn = nullptr;  // turn banner
    engine::Text* txtPlayerturn = nullptr;
    engine::Button* btOpenChat = nullptr;
    engine::Button* btClosePanelChat = nullptr;
    engine::Object* panelChat = nullptr;
    engine::Object* transChatParentMine = nullptr;   // where the player's bubbles go
    engine::Object* transChatParentTheir = nullptr;  // where the opponent's bubbles go
    engine::Object* objDistanceTowPlayer = nullptr;  // distance indicator
    HeroPortraitGraphic* iconAvatar = nullptr;       // the duelist being aimed at
    engine::Text* txtDistanceTowPlayer = nullptr;
    engine::Object* objArrowLeft = nullptr;
    engine::Object* objArrowRight = nullptr;
    engine::Object* objPause = nullptr;  // pause panel
    engine::Button* btResume = nullptr;
    engine::Button* btMainMenu = nullptr;
    engine::Toggle* toggeMusic = nullptr;  // on means muted
    engine::Toggle* toggelSound = nullptr;
};

}  // namespace parabola
