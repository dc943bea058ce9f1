/*
 * Gives the hunt's player its own state machine, passing on the autopilot setting before returning
 * it.
 */
#include "game/birds/player_bird_controller.h"

#include "game/birds/player_bird_states.h"

namespace parabola {

std::unique_ptr<StatePlayerController> PlayerBirdController::MakeStateController() {
    auto machine = std::make_unique<StatePlayerBirdController>();
    machine->autopilot = autopilot;
    return machine;
}

}  // namespace parabola
