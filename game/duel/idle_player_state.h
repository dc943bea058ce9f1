// Waiting while the other duelist has the turn; its shot sends this duelist to brace for it.
#pragma once

#include "game/duel/state.h"

namespace parabola {

class IdlePlayerState : public State {
  public:
    void Init(PlayerController* controller) override;
    void StartState() override;
    void UpdateState() override {}
    // Only the other duelist's shot counts, and only while idle.
    virtual void ChangeStatePrepareBeingHit(int idPlayerShoot);
};

}  // namespace parabola
