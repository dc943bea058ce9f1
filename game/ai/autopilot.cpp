#include "game/ai/autopilot.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics_scene.h"
#include "game/ai/shot_rules.h"
#include "game/duel/data_player_public.h"
#include "game/duel/match_records.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/data_config.h"
#include "game/foundation/game_catalogues.h"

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

}  // namespace

void SetAutopilot(bool enabled) {
    Enabled() = enabled;
}

bool AutopilotEnabled() {
    return Enabled();
}

AutopilotShot DecideAutopilotShot(const ConfigAI& config, const MatchRecords& records,
                                  engine::Random& random, engine::Vec2 from, engine::Vec2 target,
                                  float gravity, float rateConvertForce, float forceMax,
                                  float elevationShift) {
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
    if (auto catalogues = GameCatalogues::Current())
        if (const WeaponShopData* w = catalogues->dataShop.GetWeaponOfCharacter(
                playerController->parameterPlayer.idCharacter);
            w && w->rateConvertForce > 0.0f)
            rate = w->rateConvertForce;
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
    const AutopilotShot shot = DecideAutopilotShot(
        config, CurrentMatchRecords(), engine::Engine::Current().random, from, aimAt,
        g > 0.0f ? g : 9.81f, rate, DataConfig::FORCE_MAX, 13.0f * float(failedHits_));
    lastMeantToHit_ = shot.meantToHit;
    lastTargetHp_ = target->parameterPlayer.hp;
    angleZReal = shot.engleShot;
    distance = shot.magnitudeForce;
    playerController->parameterPlayer.positionTarget = shot.aimPoint;
    ChangeShotState();
}

void StateAutopilotController::InitState() {
    StatePlayerController::InitState();
    // The human's aiming state stays built but is never entered.
    prepareShotState = Own(std::make_unique<AutopilotPrepareShotState>());
    prepareShotState->Init(playerController);
}

std::unique_ptr<StatePlayerController> PlayerAutopilotController::MakeStateController() {
    return std::make_unique<StateAutopilotController>();
}

}  // namespace parabola
