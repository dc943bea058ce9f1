#include "game/ai/autopilot.h"

#include "game/ai/autopilot_intro_state.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/math/vec2.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "game/ai/shot_rules.h"
#include "game/duel/data_player_public.h"
#include "game/duel/match_records.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/duel/standing_room.h"
#include "game/foundation/data_config.h"
#include "game/hub/game_catalogues.h"
#include "game/weapons/projectile_looks.h"

namespace parabola {
namespace {

bool& Enabled() {
    static bool enabled = false;
    return enabled;
}

// Speed a projectile needs at this elevation, or infinity.
float NeededSpeed(engine::Vec2 from, engine::Vec2 to, float angle, float g) {
    return SpeedToReach(from, to, angle, g).value_or(INFINITY);
}

// Room either side of the path: the projectile's radius and a little more (the largest
// radius when the weapon is unknown).
constexpr float kPathClearance = 0.1f;
constexpr float kProjectileMargin = 0.6f + kPathClearance;

}  // namespace

bool FlightClearOfPlatforms(const engine::PhysicsWorld& world, engine::Vec2 from,
                            engine::Vec2 velocity, engine::Vec2 aim, float g, float radius) {
    // Stepped as the physics steps it (velocity first, then position), so the path is the
    // one the projectile will fly, not the ideal parabola; one ray per two steps.
    constexpr float kStep = engine::kFixedTimeStep;
    constexpr int kStepsPerRay = 2;
    constexpr float kLongestFlight = 12.0f;
    const float side = velocity.x >= 0.0f ? 1.0f : -1.0f;
    engine::Vec2 p = from, v = velocity;
    for (int step = 1; float(step) * kStep <= kLongestFlight; step += kStepsPerRay) {
        engine::Vec2 next = p;
        for (int k = 0; k < kStepsPerRay; ++k) {
            v.y -= g * kStep;
            next = next + v * kStep;
        }
        const engine::Vec2 d = next - p;
        const float len = d.Length();
        if (len > 1e-5f) {
            const engine::Vec2 n = engine::Vec2{-d.y, d.x} * (radius / len);
            for (engine::Vec2 offset : {engine::Vec2{}, n, n * -1.0f})
                if (FirstPlatformAlong(world, p + offset, d, len)) return false;
        }
        p = next;
        if ((p.x - aim.x) * side >= 0.0f) return true;  // level with the aim point
        if (p.y < aim.y - 30.0f) return false;          // fell far below it
    }
    return false;
}

void SetAutopilot(bool enabled) {
    Enabled() = enabled;
}

bool AutopilotEnabled() {
    return Enabled();
}

AutopilotShot DecideAutopilotShot(const ConfigAI& config, const MatchRecords& records,
                                  engine::Random& random, engine::Vec2 from, engine::Vec2 target,
                                  float gravity, float rateConvertForce, float forceMax,
                                  float elevationShift, const AutopilotPathClear& pathClear) {
    AutopilotShot shot;
    float elevation = DrawOfflineElevation(config, random);
    if (elevationShift != 0.0f)
        elevation = 15.0f + std::fmod(elevation - 15.0f + elevationShift, 70.0f);
    const int level = config.LevelForWins(records.GetInt(match_keys::kNumberWin));
    const int bonus = StreakBonus(config, records, StreakKind::OFFLINE);
    shot.meantToHit = DrawHit(random, OfflineHitChance(config, level, bonus));
    shot.aimPoint = target;
    if (!shot.meantToHit)
        shot.aimPoint.x +=
            DrawMissOffset(random, config.rangerMissOfflineMin, config.rangerMissOfflineMax);
    elevation = ReachableElevation(from, shot.aimPoint, elevation);
    float speed = NeededSpeed(from, shot.aimPoint, elevation, gravity);
    if (speed > forceMax * rateConvertForce) {
        // The drawn elevation needs more than a full drag: take the cheapest one instead.
        for (int a = 5; a <= 85; ++a) {
            const float s = NeededSpeed(from, shot.aimPoint, float(a), gravity);
            if (s < speed) {
                speed = s;
                elevation = float(a);
            }
        }
    }
    const bool toRight = shot.aimPoint.x >= from.x;
    const float side = toRight ? 1.0f : -1.0f;
    const float maxSpeed = forceMax * rateConvertForce;
    auto velocityAt = [&](float a, float s) {
        const float r = a * engine::kDeg2Rad;
        return engine::Vec2{side * std::cos(r) * s, std::sin(r) * s};
    };
    if (shot.meantToHit && pathClear && std::isfinite(speed) &&
        !pathClear(velocityAt(elevation, speed))) {
        // Nearest clear elevation first, alternating below and above the blocked one.
        for (int step = 1; step <= 80; ++step) {
            bool found = false;
            for (float a : {elevation - float(step), elevation + float(step)}) {
                if (a < 5.0f || a > 85.0f) continue;
                const float s = NeededSpeed(from, shot.aimPoint, a, gravity);
                if (!(s <= maxSpeed) || !pathClear(velocityAt(a, s))) continue;
                elevation = a;
                speed = s;
                found = true;
                break;
            }
            if (found) break;
        }
    }
    shot.engleShot = toRight ? elevation : 180.0f - elevation;
    // Out of reach even so: a full drag, short of the target.
    shot.magnitudeForce = std::isfinite(speed) ? speed / rateConvertForce : forceMax;
    return shot;
}

void AutopilotPrepareShotState::StartState() {
    PrepareShotPlayerState::StartState();
    playerController->StartSequence(Think(++turn_));
}

void AutopilotPrepareShotState::EndState() {
    ++turn_;
    PrepareShotPlayerState::EndState();
}

engine::Sequence AutopilotPrepareShotState::Think(int turn) {
    co_await engine::Wait{timeThink};
    if (turn == turn_ && isStartState && !isPause) Release();
    // Paused: wait for the resume, then release.
    while (turn == turn_ && isStartState) {
        co_await engine::NextFrame{};
        if (!isPause) Release();
    }
}

void AutopilotPrepareShotState::Release() {
    SceneController* match = playerController->sceneController;
    if (!match || match->listPlayer.size() < 2) return;
    const int id = playerController->parameterPlayer.idPlayer;
    PlayerController* target = match->listPlayer[id == 0 ? 1 : 0];
    ConfigAI config;
    if (SceneGameManager::instance && SceneGameManager::instance->aiConfig)
        config = *SceneGameManager::instance->aiConfig;
    engine::Vec2 from = playerController->transform().position();
    if (DataPlayerPublic* data = playerController->dataPlayerStatic;
        data && data->transShotBoneFollow)
        from = data->transShotBoneFollow->transform.position();
    float rate = 10.0f;  // the weapons' default force-to-speed rate
    float margin = kProjectileMargin;
    if (auto catalogues = GameCatalogues::Current())
        if (const WeaponShopData* w = catalogues->dataShop.GetWeaponOfCharacter(
                playerController->parameterPlayer.idCharacter)) {
            if (w->rateConvertForce > 0.0f) rate = w->rateConvertForce;
            if (const int index = DataConfig::mapIdWeapon[w->id]; index >= 0)
                margin = ProjectileLooks::Get().Radius(index) + kPathClearance;
        }
    const float g =
        engine::PhysicsScene::Of(*playerController->gameObject()->scene()).world.Gravity().Length();
    // A shot meant to hit that left the target unharmed met something on the way: lift the
    // next ones until one gets through.
    if (lastMeantToHit_ && target->parameterPlayer.hp >= lastTargetHp_) ++failedHits_;
    if (target->parameterPlayer.hp < lastTargetHp_) failedHits_ = 0;
    // The body rather than the feet: a shot at the root of a duelist on a ledge meets the ledge.
    engine::Vec2 aimAt = target->transform().position();
    if (DataPlayerPublic* data = target->dataPlayerStatic; data && data->transBodyBoneFollow)
        aimAt = data->transBodyBoneFollow->transform.position();
    const float gravity = g > 0.0f ? g : 9.81f;
    const engine::PhysicsWorld& world =
        engine::PhysicsScene::Of(*playerController->gameObject()->scene()).world;
    const AutopilotPathClear clear = [&](engine::Vec2 velocity) {
        return FlightClearOfPlatforms(world, from, velocity, aimAt, gravity, margin);
    };
    const AutopilotShot shot = DecideAutopilotShot(
        config, CurrentMatchRecords(), engine::Engine::Current().random, from, aimAt, gravity, rate,
        DataConfig::FORCE_MAX, 13.0f * float(failedHits_), clear);
    lastMeantToHit_ = shot.meantToHit;
    lastTargetHp_ = target->parameterPlayer.hp;
    angleZReal = shot.engleShot;
    distance = shot.magnitudeForce;
    playerController->parameterPlayer.positionTarget = shot.aimPoint;
    playerController->parameterPlayer.isShotTargetAi = shot.meantToHit;
    ChangeShotState();
}

void StateAutopilotController::InitState() {
    StatePlayerController::InitState();
    // The human's aiming state stays built but is never entered.
    prepareShotState = Own(std::make_unique<AutopilotPrepareShotState>());
    prepareShotState->Init(playerController);
}

std::unique_ptr<State> StateAutopilotController::MakeIntroState() {
    return std::make_unique<AutopilotIntroState>();
}

std::unique_ptr<StatePlayerController> PlayerAutopilotController::MakeStateController() {
    return std::make_unique<StateAutopilotController>();
}

}  // namespace parabola
