// One duelist's state machine: it owns one instance of every state the duelist can be in and
// switches between them when a state asks.
#pragma once

#include <memory>
#include <vector>

#include "game/duel/state.h"

namespace parabola {

class StatePlayerController {
  public:
    virtual ~StatePlayerController() = default;

    PlayerController* playerController = nullptr;
    CameraController* cameraController = nullptr;
    State* currentState = nullptr;
    State* remainState = nullptr;  // always empty: asking for it changes nothing
    State* introState = nullptr;
    State* prepareShotState = nullptr;
    State* shotState = nullptr;
    State* idleState = nullptr;
    State* endgameState = nullptr;
    State* prepareBeingHitState = nullptr;
    State* beingHitPlayerState = nullptr;

    // Stores the duelist, builds the states (the intro starts) and makes the intro current.
    virtual void Init(PlayerController* controller);
    // Creates and initialises every state, then starts the intro.
    virtual void InitState();
    virtual void UpdateState();
    // Ends the current state and starts the next one, even when it is the same state.
    virtual void TransitionToState(State* nextState);

  protected:
    // The human duelist's intro; a machine that drives the duelist by itself may give its own.
    virtual std::unique_ptr<State> MakeIntroState();
    // Takes ownership of a state; the machine keeps it for the duelist's lifetime.
    template <class T>
    T* Own(std::unique_ptr<T> state) {
        T* raw = state.get();
        states_.push_back(std::move(state));
        return raw;
    }

  private:
    std::vector<std::unique_ptr<State>> states_;
};

}  // namespace parabola
