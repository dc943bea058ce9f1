/*
 * Builds a duelist's states, hands each one the PlayerController and routes updates and
 * transitions to the current one. Init must run first: it stores the controller that InitState
 * passes on, and until then UpdateState has no state to run.
 */
#include "game/duel/state_player_controller.h"

#include "game/duel/being_hit_player_state.h"
#include "game/duel/endgame_player_state.h"
#include "game/duel/idle_player_state.h"
#include "game/duel/intro_player_state.h"
#include "game/duel/player_controller.h"
#include "game/duel/prepare_being_hit_state.h"
#include "game/duel/prepare_shot_player_state.h"
#include "game/duel/shot_player_state.h"

namespace parabola {

void StatePlayerController::Init(PlayerController* controller) {
    playerController = controller;
    cameraController = controller ? controller->cameraController : nullptr;
    InitState();
    currentState = introState;
    remainState = nullptr;
}

std::unique_ptr<State> StatePlayerController::MakeIntroState() {
    return std::make_unique<IntroPlayerState>();
}

void StatePlayerController::InitState() {
    // Own keeps the unique_ptr in states_, so the named fields are plain pointers that live as
    // long as this controller.
    introState = Own(MakeIntroState());
    prepareShotState = Own(std::make_unique<PrepareShotPlayerState>());
    shotState = Own(std::make_unique<ShotPlayerState>());
    idleState = Own(std::make_unique<IdlePlayerState>());
    prepareBeingHitState = Own(std::make_unique<PrepareBeingHitState>());
    beingHitPlayerState = Own(std::make_unique<BeingHitPlayerState>());
    endgameState = Own(std::make_unique<EndGamePlayerState>());
    // The order of these calls is the order the states hear bus events in.
    for (State* s : {shotState, introState, prepareShotState, idleState, prepareBeingHitState,
                     beingHitPlayerState, endgameState})
        s->Init(playerController);
    introState->StartState();
}

void StatePlayerController::UpdateState() {
    if (currentState) currentState->UpdateState();
}

void StatePlayerController::TransitionToState(State* nextState) {
    // With remainState null this also turns away a null nextState, which the lines below would
    // dereference.
    if (nextState == remainState) return;
    if (currentState) currentState->EndState();
    // The old state ends before currentState changes, and the new one is already current when its
    // StartState runs.
    currentState = nextState;
    currentState->StartState();
}

}  // namespace parabola
