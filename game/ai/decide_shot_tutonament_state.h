// The computer's shot decision in a tournament: offline aiming, with a hit chance set by the
// difficulty and by how far the player has come (the first opponent is the sharpest).
#pragma once

#include "game/ai/decide_shot_offline_state.h"

namespace parabola {

class StateAITutonamentController;

class DecideShotTutonamentState : public DecideShotOfflineState {
  public:
    StateAITutonamentController* stateAi = nullptr;

    void Init(PlayerController* controller) override;
    bool IsShotOnTarget() override;
};

}  // namespace parabola
