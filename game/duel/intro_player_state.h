// A duelist's first state: it poses while the camera shows the arena, then (after its weapon
// tutorial, if one is due) the local duelist starts aiming and the opponent waits.
#pragma once

#include "engine/core/sequence.h"
#include "game/duel/state.h"

namespace parabola {

class IntroPlayerState : public State {
  public:
    float timeChangeStateIdle = 0.0f;
    float timeChangeStatePreshoot = 0.0f;
    int idTut = 0;  // IndexTutorial of this duelist's hero

    void Init(PlayerController* controller) override;
    void StartState() override;
    void EndState() override;
    virtual void CaneraDone();
    virtual void NextState();
    virtual void ChangeStatePrepareShot();
    virtual void ChangeStateIdle();
    virtual void DoneTut();
    virtual void PlayVoiceIntro();

  protected:
    // Opens the weapon tutorial of idTut. Until the tutorial layer exists, a tutorial not yet
    // seen is passed over as if it had been completed (its flag stays unset).
    virtual void ShowWeaponTutorial();

  private:
    engine::Sequence ToPrepareShot();
    engine::Sequence ToIdle();
};

}  // namespace parabola
