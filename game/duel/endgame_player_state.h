// The last state of a match: the loser lies in its defeated pose, the winner celebrates with
// the camera on it.
#pragma once

#include "game/duel/state.h"

namespace parabola {

class EndGamePlayerState : public State {
  public:
    void StartState() override;
};

}  // namespace parabola
