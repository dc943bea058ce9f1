// Firing: the shot clip, the projectile from the pool launched with the aimed force and angle,
// the camera on the projectile, the launch window, then the idle pose and the turn handed on.
#pragma once

#include "engine/core/sequence.h"
#include "game/duel/state.h"

namespace parabola {

class WeaponController;

class ShotPlayerState : public State {
  public:
    float timeReturnAni = 0.15f;
    WeaponController* weaponFired = nullptr;  // the projectile of this turn (may be null)

    void StartState() override;
    void UpdateState() override {}
    virtual void Shoot();
    virtual void IEChangeShotToIdle();

  private:
    engine::Sequence ShootAfter();
    engine::Sequence IdleAfter();
};

}  // namespace parabola
