/*
 * Gives each computer duelist the state machine of its mode: the online one inherits the base
 * class's choice, while the offline and tournament ones override it.
 */
#include "game/ai/player_ai_controllers.h"

#include "game/ai/state_ai_controllers.h"

namespace parabola {

std::unique_ptr<StatePlayerController> PlayerAIController::MakeStateController() {
    return std::make_unique<StateAIOnlineController>();
}

std::unique_ptr<StatePlayerController> PlayerAIOfflineController::MakeStateController() {
    return std::make_unique<StateAIOfflineController>();
}

std::unique_ptr<StatePlayerController> PlayerAITutonamentController::MakeStateController() {
    return std::make_unique<StateAITutonamentController>();
}

}  // namespace parabola
