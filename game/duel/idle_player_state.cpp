/*
 * Loops the idle pose until another duelist fires, then switches to the prepare-being-hit state.
 * The subscription is made once in Init, so shots are reported even while this state is not
 * current.
 */
#include "game/duel/idle_player_state.h"

#include "game/duel/player_controller.h"
#include "game/foundation/event_manager_ingame.h"

namespace parabola {
namespace {
constexpr int kJustFireTag = 20;
}

void IdlePlayerState::Init(PlayerController* controller) {
    State::Init(controller);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendJustFire.Add(
            playerController, kJustFireTag, [this](int id) { ChangeStatePrepareBeingHit(id); });
}

void IdlePlayerState::StartState() {
    State::StartState();
    playerController->PlayAnim(playerController->parameterPlayer.nameAniIdle, true, 0);
}

void IdlePlayerState::ChangeStatePrepareBeingHit(int idPlayerShoot) {
    // Ignores shots while this state is not started, and the duelist's own shot.
    if (!isStartState || idPlayerShoot == playerController->parameterPlayer.idPlayer) return;
    stateController->TransitionToState(stateController->prepareBeingHitState);
}

}  // namespace parabola
