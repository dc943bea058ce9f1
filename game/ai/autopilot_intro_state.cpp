#include "game/ai/autopilot_intro_state.h"

#include "game/duel/player_controller.h"
#include "game/duel/weapon_tutorial_layer.h"

namespace parabola {

WeaponTutorialLayer* AutopilotIntroState::ShowWeaponTutorial() {
    WeaponTutorialLayer* layer = IntroPlayerState::ShowWeaponTutorial();
    if (layer) playerController->StartSequence(PressOkWhenShown(layer));
    return layer;
}

engine::Sequence AutopilotIntroState::PressOkWhenShown(WeaponTutorialLayer* layer) {
    // The layer belongs to this scene's layer manager and outlives the duelist's sequences.
    co_await engine::WaitUntil{[layer] { return layer->IsOkShown(); }};
    co_await engine::Wait{timeReadOk};
    if (layer->IsOkShown()) layer->OnClickOk();
}

}  // namespace parabola
