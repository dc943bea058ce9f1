// A developer switch for tests and benchmarks: every human-driven duelist aims by itself with
// the offline decision rules and fires through the human firing path, so a match plays to its
// end without anyone touching the screen. Not a game mode.
#pragma once

#include <optional>

#include "engine/math/vec2.h"
#include "game/duel/player_controller.h"
#include "game/duel/prepare_shot_player_state.h"
#include "game/duel/state_player_controller.h"
#include "game/profile/config_ai.h"

namespace engine {
class Random;
}

namespace parabola {

class MatchRecords;

void SetAutopilot(bool enabled);
bool AutopilotEnabled();

// One shot as a human would give it: the raw drag angle (degrees, towards the target's side)
// and the drag force.
struct AutopilotShot {
    float engleShot = 0.0f;
    float magnitudeForce = 0.0f;
    bool meantToHit = false;
    engine::Vec2 aimPoint{};
};

// The offline rules (elevation, hit chance by wins and streak, miss offset) turned into a drag:
// the force is the one whose launch speed carries the projectile from `from` to the aim point,
// with the elevation lowered or raised to the cheapest whole degree when the drawn one needs
// more than forceMax. elevationShift moves the drawn elevation round [15, 85) (after blocked
// shots). gravity > 0, rateConvertForce > 0.
AutopilotShot DecideAutopilotShot(const ConfigAI& config, const MatchRecords& records,
                                  engine::Random& random, engine::Vec2 from, engine::Vec2 target,
                                  float gravity, float rateConvertForce, float forceMax,
                                  float elevationShift = 0.0f);

// Aiming without a pointer: the human's turn start, a short pause, then the decided drag.
class AutopilotPrepareShotState : public PrepareShotPlayerState {
  public:
    float timeThink = 1.0f;

    void StartState() override;
    void EndState() override;
    void UpdateState() override {}

  private:
    engine::Sequence Think(int turn);
    void Release();
    int turn_ = 0;
    bool lastMeantToHit_ = false;
    float lastTargetHp_ = 0.0f;
    int failedHits_ = 0;
};

class StateAutopilotController : public StatePlayerController {
  public:
    void InitState() override;
};

class PlayerAutopilotController : public PlayerController {
  protected:
    std::unique_ptr<StatePlayerController> MakeStateController() override;
};

}  // namespace parabola
