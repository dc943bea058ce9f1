// The duelist's state machine pieces: the state base every duelist state derives from, and the
// action/decision/transition hooks (kept for extension; no duel state uses them). States change
// only when a state asks, from an event handler or at the end of a timed sequence.
#pragma once

#include <memory>
#include <vector>

namespace parabola {

class PlayerController;
class StatePlayerController;
class CameraController;
class State;

class ActionGame {
  public:
    virtual ~ActionGame() = default;
    PlayerController* playerController = nullptr;
    bool isInit = false;

    void Init(PlayerController* controller) {
        playerController = controller;
        isInit = true;
    }
    virtual void Act() = 0;
    virtual void StartAction() {}
};

class Decision {
  public:
    virtual ~Decision() = default;
    PlayerController* playerController = nullptr;
    bool isInit = false;

    virtual bool Decide() = 0;
    virtual void Init(PlayerController* controller) {
        playerController = controller;
        isInit = true;
    }
};

// A conditional transition; a fresh record points at two fresh, uninitialised states.
struct Transition {
    Transition();
    std::shared_ptr<Decision> decision;
    std::shared_ptr<State> trueState;
    std::shared_ptr<State> falseState;
};

class State {
  public:
    virtual ~State() = default;

    std::vector<std::shared_ptr<ActionGame>> actions;
    std::vector<Transition> transitions;
    PlayerController* playerController = nullptr;
    StatePlayerController* stateController = nullptr;
    CameraController* cameraController = nullptr;
    bool isStartState = false;  // true while this state is the current one
    bool isInit = false;
    float TIME_UPDATE = 1.0f;  // period of UpdateTime, seconds
    float timeCount = 0.0f;

    virtual void Init(PlayerController* controller);
    virtual void StartState() { isStartState = true; }
    virtual void EndState() { isStartState = false; }
    // Actions, transitions, then the once-per-period hook.
    virtual void UpdateState();
    virtual void UpdateTime() {}
    virtual void DoAction();
    virtual void CheckTransitions();

  protected:
    // Elapsed game time of this frame (0 outside a running engine).
    static float FrameDelta();
};

}  // namespace parabola
