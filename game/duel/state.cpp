/*
 * Gives the duelist states their shared behaviour: links to the controllers, and a per-frame pass
 * of actions, then transitions, then a periodic hook.
 */
#include "game/duel/state.h"

#include "engine/core/engine.h"
#include "game/duel/player_controller.h"
#include "game/duel/state_player_controller.h"

namespace parabola {

// Defined here because State is still incomplete where the header declares Transition.
Transition::Transition()
    : trueState(std::make_shared<State>()), falseState(std::make_shared<State>()) {}

// The two links are copied once, so the duelist must already have its state machine and camera.
void State::Init(PlayerController* controller) {
    playerController = controller;
    if (controller) {
        stateController = controller->stateController;
        cameraController = controller->cameraController;
    }
    isInit = true;
}

void State::UpdateState() {
    if (!isInit) return;
    DoAction();
    CheckTransitions();
    timeCount += FrameDelta();
    // The remainder is dropped: with a period of 1 and frames of 0.4 s, UpdateTime runs on the
    // third frame, at 1.2, and counting restarts from 0.
    if (timeCount > TIME_UPDATE) {
        UpdateTime();
        timeCount = 0.0f;
    }
}

void State::DoAction() {
    for (auto& action : actions)
        if (action) action->Act();
}

void State::CheckTransitions() {
    for (auto& t : transitions) {
        if (!t.decision || !stateController) continue;
        stateController->TransitionToState(t.decision->Decide() ? t.trueState.get()
                                                                : t.falseState.get());
    }
}

float State::FrameDelta() {
    return engine::Engine::HasCurrent() ? engine::Engine::Current().time.deltaTime : 0.0f;
}

}  // namespace parabola
