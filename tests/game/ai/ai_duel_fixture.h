// A duel against the computer, with helpers to reach the AI's machine and its states.
#pragma once

#include "game/ai/state_ai_controllers.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {

class AiDuelTest : public DuelTest {
  protected:
    StateAIOnlineController* AiMachine() {
        return dynamic_cast<StateAIOnlineController*>(Player(1)->stateController);
    }
    template <class T>
    T* AiState(State* state) {
        return dynamic_cast<T*>(state);
    }
    // Both duelists on level ground, facing each other, 12 units apart.
    void LevelGround() {
        Player(0)->transform().SetPosition({-6.0f, 0.0f});
        Player(1)->transform().SetPosition({6.0f, 0.0f});
    }
};

}  // namespace parabola::testing
