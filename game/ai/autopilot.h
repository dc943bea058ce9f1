// A developer switch for tests and benchmarks: every human-driven duelist aims by itself with
// the offline decision rules and fires through the human firing path, so a match plays to its
// end without anyone touching the screen. Not a game mode.
#pragma once

#include <functional>
#include <optional>

#include "engine/math/vec2.h"
#include "game/duel/player_controller.h"
#include "game/duel/prepare_shot_player_state.h"
#include "game/duel/state_player_controller.h"
#include "game/profile/config_ai.h"

namespace engine {
class PhysicsWorld;
class Random;
}  // namespace engine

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

// Whether a launch at this velocity reaches the aim point without meeting a platform.
using AutopilotPathClear = std::function<bool(engine::Vec2 velocity)>;

// The offline rules (elevation, hit chance by wins and streak, miss offset) turned into a drag:
// the force is the one whose launch speed carries the projectile from `from` to the aim point,
// with the elevation lowered or raised to the cheapest whole degree when the drawn one needs
// more than forceMax. elevationShift moves the drawn elevation round [15, 85) (after blocked
// shots). A shot meant to hit whose path `pathClear` refuses takes the whole-degree elevation
// nearest the drawn one that is clear and within forceMax, as a player looks for a way over
// a wall; when none is, the drawn shot stands. gravity > 0, rateConvertForce > 0.
AutopilotShot DecideAutopilotShot(const ConfigAI& config, const MatchRecords& records,
                                  engine::Random& random, engine::Vec2 from, engine::Vec2 target,
                                  float gravity, float rateConvertForce, float forceMax,
                                  float elevationShift = 0.0f,
                                  const AutopilotPathClear& pathClear = {});

// Samples the flight from `from` at `velocity` under gravity `g` (magnitude, downwards) until it
// comes level with `aim` and tells whether a platform (a collider tagged as one) lies on the
// path or within `radius` of it.
bool FlightClearOfPlatforms(const engine::PhysicsWorld& world, engine::Vec2 from,
                            engine::Vec2 velocity, engine::Vec2 aim, float g, float radius);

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

  protected:
    std::unique_ptr<State> MakeIntroState() override;
};

// Its projectiles start their skills through the computer's activation windows, with the
// autopilot's own verdict (meant to hit or not) as isShotTargetAi.
class PlayerAutopilotController : public PlayerController {
  public:
    bool PlaysSkillsByItself() const override { return true; }

  protected:
    std::unique_ptr<StatePlayerController> MakeStateController() override;
};

}  // namespace parabola
