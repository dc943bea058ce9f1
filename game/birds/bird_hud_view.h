// One orientation's widgets of the hunt's HUD. The layer holds this twice (landscape and
// portrait); the group objects themselves are the layer's two view roots.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace parabola {

struct BirdHudView {
    engine::Button* btPause = nullptr;
    engine::Text* txtBirdDie = nullptr;  // birds killed
    engine::Text* txtTime = nullptr;     // the clock, mm:ss
    engine::Text* txtCoin = nullptr;
    engine::Text* txtDiamond = nullptr;
    engine::Object* objTimeStartAgain = nullptr;  // the resume countdown panel
    engine::Text* txtTimeStartAgain = nullptr;
    engine::Object* objFxCoin = nullptr;  // bursts replayed when a total changes
    engine::Object* objFxDiamond = nullptr;
    engine::Object* objPause = nullptr;  // pause panel
    engine::Button* btResume = nullptr;
    engine::Button* btMainMenu = nullptr;
    engine::Toggle* toggeMusic = nullptr;  // on means muted
    engine::Toggle* toggelSound = nullptr;
};

}  // namespace parabola
