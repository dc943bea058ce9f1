// Both state-machine families: transitions (to the same state, to none), the per-period hook,
// and the extension lists that no duel state fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/duel/state.h"
#include "game/duel/state_fsm.h"
#include "game/duel/state_player_controller.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

// Generic family: a state that logs its hooks.
struct LoggingFsmState : StateFsm {
    // The vector is held by reference, so all states built on it append to one log and their hooks
    // show in call order. It must outlive them.
    LoggingFsmState(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    std::string name;
    std::vector<std::string>& log;
    void Init(StateControllerFsm*) override { isInit = true; }
    void StartState() override { log.push_back("start " + name); }
    void EndState() override { log.push_back("end " + name); }
    void UpdateState() override { log.push_back("update " + name); }
};

// Both states write to one log, which is how a test sees the order of hooks across states.
// currentState points at a member of the machine itself, so a copied machine would still point
// into the old one. Init sets that pointer, so it has to run before the first transition.
struct TwoStateMachine : StateControllerFsm {
    explicit TwoStateMachine(std::vector<std::string>& log) : a("a", log), b("b", log) {}
    LoggingFsmState a, b;
    void Init() override {
        currentState = &a;
        isInit = true;
    }
    void UpdateState() override { currentState->UpdateState(); }
};

TEST(StateControllerFsmTest, TransitionEndsCurrentThenStartsNext) {
    std::vector<std::string> log;
    TwoStateMachine m(log);
    m.Init();
    m.TransitionToState(&m.b);
    EXPECT_EQ(log, (std::vector<std::string>{"end a", "start b"}));
    EXPECT_EQ(m.currentState, &m.b);
}

TEST(StateControllerFsmTest, TransitionToCurrentStateRestartsIt) {
    std::vector<std::string> log;
    TwoStateMachine m(log);
    m.Init();
    // The target equals currentState, and the machine takes no shortcut: the end hook runs and
    // then the start hook of the same state.
    m.TransitionToState(&m.a);
    EXPECT_EQ(log, (std::vector<std::string>{"end a", "start a"}));
}

TEST(StateControllerFsmTest, TransitionToNoStateChangesNothing) {
    std::vector<std::string> log;
    TwoStateMachine m(log);
    m.Init();
    // Nothing in TwoStateMachine assigns remainState, so this passes its default value. Neither
    // hook runs and currentState keeps its old value.
    m.TransitionToState(m.remainState);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(m.currentState, &m.a);
}

// Duelist family, without a duelist: states hooked into a bare machine.
struct CountingState : State {
    // The start and end hooks call the base first, because the tests also read isStartState, which
    // this struct never writes itself. UpdateTime is replaced outright and only counts periods.
    int starts = 0, ends = 0, periods = 0;
    void StartState() override {
        State::StartState();
        ++starts;
    }
    void EndState() override {
        State::EndState();
        ++ends;
    }
    void UpdateTime() override { ++periods; }
};

class DuelistStateTest : public engine::testing::EngineTest {
  protected:
    // Drives the state by hand, without stepping the scene. The delta goes in first because
    // UpdateState takes its time from it.
    void Frame(float dt) {
        engine.time.deltaTime = dt;
        state.UpdateState();
    }
    CountingState state;
};

// The sums here are exact in binary, so the limit is tested without rounding: 0.5 + 0.5 is 1.0 and
// does not fire, 1.25 does. The count then drops to zero rather than keeping the 0.25 left over,
// which is why four more quarters reach only 1.0.
TEST_F(DuelistStateTest, PeriodHookNeedsStrictlyMoreThanTheUpdatePeriod) {
    state.Init(nullptr);
    Frame(0.5f);
    Frame(0.5f);  // exactly 1.0 s
    EXPECT_EQ(state.periods, 0);
    Frame(0.25f);
    EXPECT_EQ(state.periods, 1);
    EXPECT_FLOAT_EQ(state.timeCount, 0.0f) << "the count starts again after the hook";
    for (int i = 0; i < 4; ++i)
        Frame(0.25f);
    EXPECT_EQ(state.periods, 1) << "four quarters make 1.0 s, not more";
}

TEST_F(DuelistStateTest, UninitialisedStateDoesNotCount) {
    // Two seconds would be well past the period, but without Init the time is not even added up.
    Frame(2.0f);
    EXPECT_EQ(state.periods, 0);
    EXPECT_FLOAT_EQ(state.timeCount, 0.0f);
}

TEST(StatePlayerControllerTest, TransitionSemanticsMatchTheGenericMachine) {
    StatePlayerController machine;
    CountingState a, b;
    machine.currentState = &a;
    // Assigning currentState runs no hook, so the first start is made by hand. It accounts for one
    // of the two starts expected after the restart below.
    a.StartState();

    machine.TransitionToState(nullptr);
    EXPECT_EQ(machine.currentState, &a);
    EXPECT_EQ(a.ends, 0);

    machine.TransitionToState(&a);
    EXPECT_EQ(a.ends, 1);
    EXPECT_EQ(a.starts, 2) << "switching to the current state restarts it";
    EXPECT_TRUE(a.isStartState);

    machine.TransitionToState(&b);
    EXPECT_FALSE(a.isStartState);
    EXPECT_TRUE(b.isStartState);
    EXPECT_EQ(machine.currentState, &b);
}

// The extension lists: an action runs every update; a transition switches the machine.
struct CountingAction : ActionGame {
    int acts = 0;
    void Act() override { ++acts; }
};
struct FixedDecision : Decision {
    bool answer = true;
    bool Decide() override { return answer; }
};

// With the decision answering false, one update must run the action and then leave the machine in
// the transition's falseState. Init gets nullptr here, so the controller is attached by hand
// before the first frame.
TEST_F(DuelistStateTest, ActionsAndTransitionsRunWhenPresent) {
    StatePlayerController machine;
    auto action = std::make_shared<CountingAction>();
    state.actions.push_back(action);
    Transition t;
    auto decision = std::make_shared<FixedDecision>();
    decision->answer = false;
    t.decision = decision;
    state.transitions.push_back(t);
    state.Init(nullptr);
    state.stateController = &machine;
    machine.currentState = &state;

    Frame(0.1f);
    EXPECT_EQ(action->acts, 1);
    // The list holds a copy of t, yet both copies point at the same falseState, so the one kept
    // here can be used for the comparison.
    EXPECT_EQ(machine.currentState, t.falseState.get());
    EXPECT_FALSE(t.falseState->isInit) << "a fresh transition targets fresh states";
}

}  // namespace
}  // namespace parabola
