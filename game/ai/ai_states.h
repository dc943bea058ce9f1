// The computer duelist's forms of the human states. Only the intro (no weapon tutorial, a
// greeting instead) and aiming (handed straight to the decision) differ; the rest keep the
// human behaviour so both sides are hit, fall and celebrate alike.
#pragma once

#include "game/duel/idle_player_state.h"
#include "game/duel/intro_player_state.h"
#include "game/duel/placeholder_player_state.h"
#include "game/duel/prepare_shot_player_state.h"

namespace parabola {

class IntroAIState : public IntroPlayerState {
  public:
    void CaneraDone() override;
};

class IdleAIState : public IdlePlayerState {};

class PrepareShotAIState : public PrepareShotPlayerState {
  public:
    float timeWaitShot = 2.0f;  // kept for tuning; the decision starts at once

    void StartState() override;
    void UpdateState() override {}
};

// The human being-hit states, unchanged.
class PrepareBeingHitAIState : public PlaceholderPlayerState {
  public:
    PrepareBeingHitAIState() : PlaceholderPlayerState("prepareBeingHit") {}
};

class BeingHitAIState : public PlaceholderPlayerState {
  public:
    BeingHitAIState() : PlaceholderPlayerState("beingHit") {}
};

}  // namespace parabola
