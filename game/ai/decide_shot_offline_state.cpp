/*
 * Settles a computer turn in one call and leaves the result in parameterPlayer for the firing
 * state: elevation, intended hit or miss, and aim point. StartState draws the elevation first,
 * then DecideOnTarget picks the verdict and the point, and only then is the elevation corrected,
 * because the correction needs both the angle and the point. Subclasses can swap in their own hit
 * draw, streak or miss range through the virtual methods.
 */
#include "game/ai/decide_shot_offline_state.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "game/duel/data_player_public.h"
#include "game/duel/match_records.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/duel/state_player_controller.h"

namespace parabola {

void DecideShotOfflineState::Init(PlayerController* controller) {
    State::Init(controller);
    if (SceneGameManager::instance && SceneGameManager::instance->aiConfig)
        aiConfig = *SceneGameManager::instance->aiConfig;
}

engine::Random& DecideShotOfflineState::Rng() {
    return engine::Engine::Current().random;
}

int DecideShotOfflineState::Level() const {
    return aiConfig.LevelForWins(CurrentMatchRecords().GetInt(match_keys::kNumberWin));
}

int DecideShotOfflineState::GetRateBonusOntargetComboWin() const {
    return StreakBonus(aiConfig, CurrentMatchRecords(), Streak());
}

// Relies on index 0 of listPlayer holding the local duelist; finding this controller there counts
// as having no target.
engine::Vec2 DecideShotOfflineState::TargetRoot() const {
    SceneController* match = playerController->sceneController;
    if (match && !match->listPlayer.empty() && match->listPlayer[0] != playerController)
        return match->listPlayer[0]->transform().position();
    return playerController->transform().position();
}

engine::Vec2 DecideShotOfflineState::LaunchPoint() const {
    DataPlayerPublic* data = playerController->dataPlayerStatic;
    if (data && data->transShotBoneFollow) return data->transShotBoneFollow->transform.position();
    return playerController->transform().position();
}

void DecideShotOfflineState::StartState() {
    State::StartState();
    GetEngle();
    DecideOnTarget();
    KeepElevationReachable();
    ChangeToShot();
}

void DecideShotOfflineState::GetEngle() {
    playerController->parameterPlayer.engleShot = DrawOfflineElevation(aiConfig, Rng());
}

// A miss moves the aim point sideways only; its height stays that of the target's root. The
// verdict is stored separately in isShotTargetAi.
void DecideShotOfflineState::DecideOnTarget() {
    auto& p = playerController->parameterPlayer;
    const bool hit = IsShotOnTarget();
    p.isShotTargetAi = hit;
    posTarget = TargetRoot();
    if (!hit) posTarget.x += DrawMissOffset(Rng(), MissMin(), MissMax());
    p.positionTarget = posTarget;
}

bool DecideShotOfflineState::IsShotOnTarget() {
    // The tutorial skips the draw, so DecideOnTarget treats the shot as a miss.
    if (playerController->sceneController && playerController->sceneController->isTutorial)
        return false;
    return DrawHit(Rng(), OfflineHitChance(aiConfig, Level(), GetRateBonusOntargetComboWin()));
}

void DecideShotOfflineState::KeepElevationReachable() {
    auto& p = playerController->parameterPlayer;
    p.engleShot = ReachableElevation(LaunchPoint(), p.positionTarget, p.engleShot);
}

void DecideShotOfflineState::ChangeToShot() {
    if (stateController && stateController->shotState)
        stateController->TransitionToState(stateController->shotState);
}

}  // namespace parabola
