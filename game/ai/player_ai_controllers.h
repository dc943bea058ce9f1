// The computer duelists: a PlayerController whose state machine decides and fires by itself.
// They differ only in the machine, i.e. in the decision rules of their mode.
#pragma once

#include "game/duel/player_controller.h"

namespace parabola {

class PlayerAIController : public PlayerController {
  public:
    bool PlaysSkillsByItself() const override { return true; }

  protected:
    std::unique_ptr<StatePlayerController> MakeStateController() override;
};

// The online duel's opponent (probe shots, its own hit rates).
class PlayerAIOnlineController : public PlayerAIController {};

// The offline and try-a-hero opponent.
class PlayerAIOfflineController : public PlayerAIController {
  protected:
    std::unique_ptr<StatePlayerController> MakeStateController() override;
};

// A tournament opponent.
class PlayerAITutonamentController : public PlayerAIController {
  protected:
    std::unique_ptr<StatePlayerController> MakeStateController() override;
};

}  // namespace parabola
