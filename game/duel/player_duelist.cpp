// The duelist as projectiles see it: identity, shot point, hits, and the match around it.
#include "engine/core/object.h"
#include "engine/physics/physics_scene.h"
#include "game/duel/camera_controller.h"
#include "game/duel/data_player_public.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/map_controller.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"

namespace parabola {
namespace {

// Looks the match up on each call, so callers must handle null when no scene manager exists.
SceneController* Match() {
    return SceneGameManager::instance ? SceneGameManager::instance->sceneController : nullptr;
}

}  // namespace

int PlayerController::IdDuelist() const {
    return parameterPlayer.idPlayer;
}

int PlayerController::IdWeaponHeld() const {
    return parameterPlayer.idWeapon;
}

engine::Object* PlayerController::DuelistRoot() const {
    return gameObject();
}

// Prefers the shot bone's current position, so the origin follows the animation; without it, a
// point 1.5 units above the duelist's root is used.
engine::Vec2 PlayerController::ShotOrigin() const {
    DataPlayerPublic* d = dataPlayerStatic;
    if (d && d->transShotBoneFollow) return d->transShotBoneFollow->transform.position();
    return gameObject()->transform.position() + engine::Vec2{0.0f, 1.5f};
}

// Falls back to ShotOrigin, and so in the end to the raised root position.
engine::Vec2 PlayerController::ProbeOrigin() const {
    DataPlayerPublic* d = dataPlayerStatic;
    return d && d->pointShot ? d->pointShot->transform.position() : ShotOrigin();
}

void PlayerController::TakeHit(WeaponController& weapon, float damage, const WeaponShopData* data,
                               int typeHit, bool rememberWeapon) {
    // The weapon is stored before Hp runs, so code reached from the hp event already sees it.
    if (rememberWeapon) parameterPlayer.weaponChildCurrent = &weapon;
    Hp(damage, data, typeHit, true);
}

// Takes the same damage as TakeHit, but without the voice and head-shot sounds, and
// weaponChildCurrent is left alone.
void PlayerController::TakeSilentHit(float damage, const WeaponShopData* data, int typeHit) {
    Hp(damage, data, typeHit, false);
}

void PlayerController::ShowBoneBlood(int indexBoneBlood) {
    if (dataPlayerStatic) dataPlayerStatic->ShowBoneBlood(indexBoneBlood);
}

engine::Object* PlayerController::BodyPartObject(TypeHit part) const {
    DataPlayerPublic* d = dataPlayerStatic;
    // The body part's numeric value is the index into naturalCollider, so the list must keep the
    // order of TypeHit. A value beyond the list or an empty slot gives null.
    const size_t i = static_cast<size_t>(part);
    if (!d || i >= d->naturalCollider.size() || !d->naturalCollider[i]) return nullptr;
    engine::Rigidbody2D* rb = engine::Rigidbody2D::Of(*d->naturalCollider[i]);
    return rb ? rb->gameObject() : nullptr;
}

const std::vector<engine::Object*>* PlayerController::FxBlood() const {
    // Points into the duelist's data component, so it is valid only while that component lives.
    return dataPlayerStatic ? &dataPlayerStatic->listFxBlood : nullptr;
}

bool PlayerController::ArenaCameraBounds(engine::Vec2& min, engine::Vec2& max) const {
    SceneController* m = Match();
    // On false, min and max are left untouched.
    if (!m || !m->mapController || !m->mapController->arena) return false;
    min = m->mapController->arena->cameraMin;
    max = m->mapController->arena->cameraMax;
    return true;
}

void PlayerController::HandCameraToOpponent() {
    SceneController* m = Match();
    if (!m || m->listPlayer.size() < 2) return;
    // Player 1 hands over to entry 0, any other id to entry 1; this relies on listPlayer being
    // ordered by id.
    PlayerController* next = m->listPlayer[parameterPlayer.idPlayer == 1 ? 0 : 1];
    if (CameraController* cam = m->cameraController) cam->ChangeMoveToPlayer(next);
}

void PlayerController::CameraFollowWeapon(WeaponController& weapon) {
    SceneController* m = Match();
    // A missing match and a missing camera both end as null, and the call is skipped.
    if (CameraController* cam = m ? m->cameraController : nullptr) cam->ChangeMoveToWeapon(&weapon);
}

WeaponDuelist* PlayerController::Competitor() const {
    // The duelist's own scene controller goes first; the global lookup serves one that was given
    // none.
    SceneController* m = sceneController ? sceneController : Match();
    if (!m || m->listPlayer.size() < 2) return nullptr;
    // Id 0 faces entry 1, and any other id faces entry 0.
    return m->listPlayer[parameterPlayer.idPlayer != 0 ? 0 : 1];
}

void PlayerController::PlayWeaponSound(std::string_view clip) {
    CurrentDuelFeedback().PlaySound(clip);
}

engine::Object* PlayerController::SceneRoot() const {
    // Null without a scene manager.
    return SceneGameManager::instance ? SceneGameManager::instance->gameObject() : nullptr;
}

}  // namespace parabola
