/*
 * Overrides two steps of the duel for the computer: the intro ends in aiming for the MINE player
 * or in idle with a greeting for the other, and aiming hands over to the decision state.
 */
#include "game/ai/ai_states.h"

#include "game/ai/state_ai_controllers.h"
#include "game/duel/camera_controller.h"
#include "game/duel/player_controller.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/game_modes.h"

namespace parabola {

void IntroAIState::CaneraDone() {
    if (playerController->parameterPlayer.idPlayer == static_cast<int>(ID_PLAYER::MINE)) {
        if (cameraController) cameraController->ChangeMoveToPlayer(playerController);
        ChangeStatePrepareShot();
        return;
    }
    ChangeStateIdle();
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendChatAction.Raise(GroupChatAction::START_GAME);
}

void PrepareShotAIState::StartState() {
    State::StartState();
    auto* machine = dynamic_cast<StateAIOnlineController*>(stateController);
    // With another controller type or no decision state, no transition is made here.
    if (machine && machine->decideShotState) machine->TransitionToState(machine->decideShotState);
}

}  // namespace parabola
