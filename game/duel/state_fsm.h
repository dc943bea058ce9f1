// The generic state machine that runs the match scene (intro, gameplay). States change only when
// a state asks for it; the action and transition lists are an extension point nothing fills.
#pragma once

#include <memory>
#include <vector>

namespace parabola {

class StateControllerFsm;
class StateFsm;

class ActionFsm {
  public:
    virtual ~ActionFsm() = default;
    virtual void Act(StateControllerFsm* controller) = 0;
};

class DecisionFsm {
  public:
    virtual ~DecisionFsm() = default;
    virtual bool Decide(StateControllerFsm* controller) = 0;
};

struct TransitionFsm {
    std::shared_ptr<DecisionFsm> decision;
    StateFsm* trueState = nullptr;
    StateFsm* falseState = nullptr;
};

class StateFsm {
  public:
    virtual ~StateFsm() = default;

    std::vector<std::shared_ptr<ActionFsm>> actions;
    std::vector<TransitionFsm> transitions;
    bool isInit = false;

    virtual void Init(StateControllerFsm* stateController) = 0;
    virtual void StartState() = 0;
    virtual void EndState() = 0;
    virtual void UpdateState() = 0;
};

class StateControllerFsm {
  public:
    virtual ~StateControllerFsm() = default;

    StateFsm* currentState = nullptr;
    StateFsm* remainState = nullptr;  // always empty: asking for it changes nothing
    bool isInit = false;

    virtual void Init() = 0;
    virtual void UpdateState() = 0;
    // Ends the current state and starts the next one, even when it is the same state.
    virtual void TransitionToState(StateFsm* nextState);
};

}  // namespace parabola
