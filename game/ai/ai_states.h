// The computer duelist's forms of the human states. Only the intro (no weapon tutorial, a
// greeting instead) and aiming (handed straight to the decision) differ; the rest keep the
// human behaviour so both sides are hit, fall and celebrate alike.
#pragma once

#include "game/duel/being_hit_player_state.h"
#include "game/duel/idle_player_state.h"
#include "game/duel/intro_player_state.h"
#include "game/duel/prepare_being_hit_state.h"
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
class PrepareBeingHitAIState : public PrepareBeingHitState {};

class BeingHitAIState : public BeingHitPlayerState {};

}  // namespace parabola
