/*
 * Switches scene states, ending the old one before the next starts.
 */
#include "game/duel/state_fsm.h"

namespace parabola {

void StateControllerFsm::TransitionToState(StateFsm* nextState) {
    if (nextState == remainState) return;
    if (currentState) currentState->EndState();
    // Set before StartState, so a state that asks for another change while starting is itself
    // ended properly.
    currentState = nextState;
    currentState->StartState();
}

}  // namespace parabola
