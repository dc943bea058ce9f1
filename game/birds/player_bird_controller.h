// The hero of the birds hunt: a duelist whose machine only aims and shoots (no being hit).
#pragma once

#include "game/duel/player_controller.h"

namespace parabola {

class PlayerBirdController : public PlayerController {
  public:
    bool autopilot = false;  // the developer's autopilot aims at birds
    bool PlaysSkillsByItself() const override { return autopilot; }

  protected:
    std::unique_ptr<StatePlayerController> MakeStateController() override;
};

}  // namespace parabola

namespace parabola {

// The same hero played by the developer's autopilot.
class PlayerBirdAutopilotController : public PlayerBirdController {
  public:
    PlayerBirdAutopilotController() { autopilot = true; }
};

}  // namespace parabola
