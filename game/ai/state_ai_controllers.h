// The computer duelist's state machines: the human's intro, idle, being-hit and end states in
// their AI forms, with aiming replaced by a decision state and a firing state that shows its
// aim before it launches. One machine per decision rule set.
#pragma once

#include <memory>

#include "game/duel/state_player_controller.h"

namespace parabola {

class StateAIOnlineController : public StatePlayerController {
  public:
    State* decideShotState = nullptr;

    void InitState() override;

  protected:
    virtual std::unique_ptr<State> MakeDecideShotState();
};

class StateAIOfflineController : public StateAIOnlineController {
  protected:
    std::unique_ptr<State> MakeDecideShotState() override;
};

class StateAITutonamentController : public StateAIOnlineController {
  public:
    int typeTournament = 0;        // TOURNAMENT_MODE
    int indexEnemyTournament = 0;  // the opponent's place, counting down to 0
    int totalCharacter = 0;        // the difficulty's opponent count

    void InitState() override;

  protected:
    std::unique_ptr<State> MakeDecideShotState() override;
};

}  // namespace parabola
