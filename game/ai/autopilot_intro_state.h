// The autopilot's intro: the human intro, whose weapon tutorial the autopilot dismisses by
// itself with the layer's own OK, once the OK has appeared (after one playthrough).
#pragma once

#include "engine/core/sequence.h"
#include "game/duel/intro_player_state.h"

namespace parabola {

class AutopilotIntroState : public IntroPlayerState {
  public:
    float timeReadOk = 0.5f;  // a pause before the tap, as a reader would take

  protected:
    WeaponTutorialLayer* ShowWeaponTutorial() override;

  private:
    engine::Sequence PressOkWhenShown(WeaponTutorialLayer* layer);
};

}  // namespace parabola
