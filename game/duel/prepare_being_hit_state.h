// Waiting for the opponent's projectile: a miss report scares the duelist and hands it the
// turn; a hit report knocks it down. A report that arrives while the duelist is still idle
// (the projectile was quicker than the shooter's SendJustFire) is kept and acted on at once
// when this state starts, so a turn is never lost.
#pragma once

#include "engine/core/sequence.h"
#include "game/duel/state.h"

namespace parabola {

class WeaponController;

class PrepareBeingHitState : public State {
  public:
    void Init(PlayerController* controller) override;
    void StartState() override;
    virtual void ChangeStatePreShot();

    void HitPlatform(int idplayerShoot);
    void HitPlayer(int idPlayerShoot, WeaponController* weaponController, int typeHit);

    // A report kept from before this state started: 0 none, 1 miss, 2 hit.
    int pendingReport = 0;
    int pendingTypeHit = 0;

  private:
    bool FromOpponent(int idShooter) const;
    bool WaitingToStart() const;
    engine::Sequence ScaredThenAim();
};

// Makes the three blood marks a duelist shows when struck and at defeat, when its template
// has fewer.
void EnsureBloodMarks(PlayerController& player);

}  // namespace parabola
