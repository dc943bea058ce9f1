// A duelist's first state: it poses while the camera shows the arena, then (after its weapon
// tutorial, if one is due) the local duelist starts aiming and the opponent waits.
#pragma once

#include "engine/core/sequence.h"
#include "game/duel/state.h"

namespace parabola {

class WeaponTutorialLayer;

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
    // Opens TUTORIAL_UI with the tutorial of idTut; the state then waits for SendDoneTutorial.
    // Without the layer the intro goes on at once and the tutorial stays unseen.
    virtual WeaponTutorialLayer* ShowWeaponTutorial();

  private:
    engine::Sequence ToPrepareShot();
    engine::Sequence ToIdle();
};

}  // namespace parabola
