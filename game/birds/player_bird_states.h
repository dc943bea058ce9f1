// The hero's states in the birds hunt: no turns and no opponent. It aims, shoots, and after a
// short recovery aims again, for as long as the hunt runs.
#pragma once

#include "engine/core/sequence.h"
#include "game/ai/autopilot_intro_state.h"
#include "game/duel/endgame_player_state.h"
#include "game/duel/idle_player_state.h"
#include "game/duel/intro_player_state.h"
#include "game/duel/prepare_shot_player_state.h"
#include "game/duel/state_player_controller.h"

namespace parabola {

class BirdsSpawnManager;

// The duel's intro with the hero's voice line when it starts.
class IntroPlayerBirdState : public IntroPlayerState {
  public:
    void StartState() override;
};

// The same for the developer's autopilot, which dismisses the weapon tutorial with its OK.
class AutopilotIntroPlayerBirdState : public AutopilotIntroState {
  public:
    void StartState() override;
};

// The duel's aiming, the weapon held in the hand while it aims. The hero aims again while its
// last shot still flies: while that shot's skill waits for its tap, a press is that tap (it
// starts the skill on release) and no pull.
class PreparePlayerBirdState : public PrepareShotPlayerState {
  public:
    bool PressStartsPull() const override;
};

// Aiming without a pointer (the developer's autopilot): it leads the nearest bird.
class AutopilotPreparePlayerBirdState : public PreparePlayerBirdState {
  public:
    float timeThink = 0.6f;
    void StartState() override;
    void UpdateState() override {}

  private:
    engine::Sequence Think();
    void Release();
};

class ShotPlayerBirdState : public State {
  public:
    float timeReturnAni = 0.15f;
    float timeShotAgain = 0.7f;

    void StartState() override;
    void UpdateState() override {}

  private:
    engine::Sequence BackToAiming();
};

class IdlePlayerBirdState : public IdlePlayerState {};
class EndGamePlayerBirdState : public EndGamePlayerState {};

class StatePlayerBirdController : public StatePlayerController {
  public:
    bool autopilot = false;
    void InitState() override;
};

// Where the autopilot aims to meet a bird flying at `birdVelocity` from `bird`, and the drag
// (angle in degrees, force) that sends a projectile there from `from`; false when no drag
// within forceMax reaches it.
bool LeadShot(engine::Vec2 from, engine::Vec2 bird, engine::Vec2 birdVelocity, float gravity,
              float rateConvertForce, float forceMax, float& angleDeg, float& force);

}  // namespace parabola
