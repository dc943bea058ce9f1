/*
 * Drives the match camera through its states. The intro starts on the second duelist, zooms in,
 * then glides to the first, with a timed sequence flipping the flags that EveryFrame and
 * UpdateState act on. The two follow states close a fixed share of the gap to their target on each
 * update and keep the size between bounds picked by orientation. Init must run with a non-null
 * controller before StartState, because the states use it unchecked. Handlers added in a follow
 * state's StartState are taken off again in its EndState.
 */
#include "game/duel/camera_states.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics_scene.h"
#include "game/duel/camera_controller.h"
#include "game/duel/camera_zoom_animator.h"
#include "game/duel/data_player_public.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/hub/data_manager.h"
#include "game/weapons/weapon_controller.h"

namespace parabola {
namespace {

// A handler is identified by its owner and a tag, so Add and Remove must use the same pair. Both
// follow states can share kSolutionTag because each passes its own this.
constexpr int kExtentTag = 50;
constexpr int kSolutionTag = 51;

// Lands exactly on the target once it is within one step, so the camera cannot overshoot and
// jitter. From (0,0) to (3,4) with a step of 1 the length is 5, giving (0.6, 0.8).
engine::Vec2 MoveTowards(engine::Vec2 from, engine::Vec2 to, float maxStep) {
    engine::Vec2 d = to - from;
    const float len = d.Length();
    if (len <= maxStep || len <= 0.0f) return to;
    return from + d * (maxStep / len);
}

// Prefers the body bone's follow point, which moves with the pose, and falls back to the object's
// own position. A null player gives (0,0).
engine::Vec2 BodyPoint(PlayerController* p) {
    if (!p) return {};
    if (p->dataPlayerStatic && p->dataPlayerStatic->transBodyBoneFollow)
        return p->dataPlayerStatic->transBodyBoneFollow->transform.position();
    return p->transform().position();
}

PlayerController* Duelist(SceneController* match, size_t i) {
    return match && match->listPlayer.size() > i ? match->listPlayer[i] : nullptr;
}

EventManager* OutOfMatchBus() {
    return DataManager::instance ? DataManager::instance->eventManager : nullptr;
}

}  // namespace

void CameraState::Init(CameraController* controller) {
    cameraController = controller;
    sceneManager = SceneGameManager::instance;
    sceneController = sceneManager ? sceneManager->sceneController : nullptr;
}

// Only the orientation matters; the ratio is ignored, which is why the StartState methods can pass
// 0.
void CameraSizeBounds::UpdateSolutionScreen(float, bool isLandcape) {
    sizeMin = isLandcape ? DataConfig::CAMERA_SIZE_MIN : DataConfig::CAMERA_SIZE_MIN_VERTICAL;
    sizeMax = isLandcape ? DataConfig::CAMERA_SIZE_MAX : DataConfig::CAMERA_SIZE_MAX_VERTICAL;
}

// --- intro ---

void IntroStateCamera::StartState() {
    CameraController& c = *cameraController;
    PlayerController* other = Duelist(sceneController, 1);
    PlayerController* mine = Duelist(sceneController, 0);
    if (other) {
        c.playerController = other;
        c.SetPosition(other->transform().position());
        posPlayerOther = BodyPoint(other);
    }
    // Enable first, trigger second: enabling records the base size and clears the playing clip, so
    // a trigger sent earlier would be lost.
    if (c.animator) {
        c.animator->SetEnabled(true);
        c.animator->SetTrigger(strAniZoomin);
    }
    StopZoomIn();
    if (mine) {
        c.playerController = mine;
        posTargetMove = BodyPoint(mine);
    }
    distance = std::fabs(c.Position().x - posTargetMove.x);
    // The step is the horizontal distance spread over the frames in timeMove: 12 units at 1/60 s
    // is 12 / 90, about 0.13 per frame. The floor on dt keeps a zero frame time from making the
    // step zero, which would leave the camera standing still.
    const float dt = std::max(engine::Engine::Current().time.deltaTime, 1.0f / 60.0f);
    rateMoveTarget = distance / (timeMove / dt);
    isDoingZoomin = true;
}

void IntroStateCamera::EveryFrame() {
    // The camera was placed on the opponent's origin, so this covers just the short way to its
    // body point.
    if (isDoingZoomin)
        cameraController->SetPosition(
            MoveTowards(cameraController->Position(), posPlayerOther, rateMoveTarget));
}

void IntroStateCamera::UpdateState() {
    if (isMovePlayerNext)
        cameraController->SetPosition(
            MoveTowards(cameraController->Position(), posTargetMove, rateMoveTarget));
}

void IntroStateCamera::StopZoomIn() {
    cameraController->StartSequence(StopZoomInAfter());
}

// The flags swap after the first wait, handing the camera from EveryFrame to UpdateState. With the
// default times the event comes one second into a glide planned for 1.5 seconds, so a receiver
// must not assume the camera has arrived.
engine::Sequence IntroStateCamera::StopZoomInAfter() {
    co_await engine::Wait{timeZoonIn};
    isMovePlayerNext = true;
    if (cameraController->animator) cameraController->animator->SetTrigger(strAniZoomOut);
    isDoingZoomin = false;
    co_await engine::Wait{timeZoomOut};
    // Disabling completes the zoom-out and releases the size before the event lets other code set
    // it.
    if (cameraController->animator) cameraController->animator->SetEnabled(false);
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendIntroCameraDone.Raise();
}

// --- move to a duelist ---

void MoveToPlayerState::StartState() {
    isMovePlayerNext = true;
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendRequestExtentCamera.Add(
            this, kExtentTag, [this](float f, float m) { ExtentSizeCamera(f, m); });
    if (EventManager* bus = OutOfMatchBus())
        bus->SendEventChangeSolutionScreen.Add(this, kSolutionTag,
                                               [this](float r, bool l) { RefitToScreen(r, l); });
    isResetSizeCamera = true;
    UpdateSolutionScreen(0.0f, cameraController->IsLandscape());
}

void MoveToPlayerState::UpdateState() {
    CameraController& c = *cameraController;
    // Shrinks by a fixed amount per update: from 6 to a minimum of 4 at 0.07 takes 29 updates, and
    // the next one clears the flag. A size already at or below the minimum is left as it is.
    if (isResetSizeCamera && c.Size() > sizeMin)
        c.SetSize(std::max(sizeMin, c.Size() - sizeDownFrame));
    else
        isResetSizeCamera = false;
    if (!c.playerController) return;
    pointTarget = BodyPoint(c.playerController);
    // Moves 6% of the remaining gap per update, so a gap of 10 closes by 0.6, then 0.564, slowing
    // as it nears.
    c.SetPosition(c.Position() + (pointTarget - c.Position()) * rateMoveTarget);
}

void MoveToPlayerState::ExtentSizeCamera(float forceCurrent, float forceMax) {
    // A drag cannot widen the view until the shrink has finished, or the two would fight over the
    // size. The second test also prevents a division by zero.
    if (isResetSizeCamera || forceMax <= 0.0f) return;
    cameraController->SetSize(sizeMin +
                              std::min(forceCurrent, forceMax) / forceMax * (sizeMax - sizeMin));
}

void MoveToPlayerState::RefitToScreen(float screenRatio, bool isLandscape) {
    UpdateSolutionScreen(screenRatio, isLandscape);
    CameraController& c = *cameraController;
    // A size above the new minimum restarts the shrink even if a drag had widened it, and drag
    // requests are ignored until that ends.
    if (c.Size() < sizeMin)
        c.SetSize(sizeMin);
    else if (c.Size() > sizeMin)
        isResetSizeCamera = true;
}

// The handlers capture this, so they must go before the state is destroyed, and a state that is no
// longer current must not resize the camera.
void MoveToPlayerState::EndState() {
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendRequestExtentCamera.Remove(this, kExtentTag);
    if (EventManager* bus = OutOfMatchBus())
        bus->SendEventChangeSolutionScreen.Remove(this, kSolutionTag);
}

// --- follow the projectile ---

void MoveFollowWeaponState::StartState() {
    isMoveFollowWeapon = true;
    velocityMaxLength = velocityMax.Length();
    if (EventManager* bus = OutOfMatchBus())
        bus->SendEventChangeSolutionScreen.Add(
            this, kSolutionTag, [this](float r, bool l) { UpdateSolutionScreen(r, l); });
    UpdateSolutionScreen(0.0f, cameraController->IsLandscape());
}

void MoveFollowWeaponState::UpdateState() {
    CameraController& c = *cameraController;
    WeaponController* w = c.weaponController;
    // Without a projectile the camera holds both its position and its size.
    if (!w) return;
    engine::Vec2 at = w->transform().position();
    // The target is clamped rather than the camera, so it eases up to the arena limits instead of
    // stopping dead. Each minimum must not exceed its maximum.
    pointTarget = {std::clamp(at.x, c.limitedMinX, c.limitedMaxX),
                   std::clamp(at.y, c.limitedMinY, c.limitedMaxY)};
    c.SetPosition(c.Position() + (pointTarget - c.Position()) * rateMoveTarget);
    float v = 0.0f;
    if (w->rig2d && w->rig2d->body()) v = w->rig2d->body()->Speed();
    // Capping the speed keeps the size within sizeMax. The cap is the length of (17.5, 17.5),
    // about 24.75, so half that speed with bounds 4 and 6 asks for size 5.
    velocityCurrent = std::min(v, velocityMaxLength);
    sizeCurrent = sizeMin + velocityCurrent / velocityMaxLength * (sizeMax - sizeMin);
    c.SetSize(c.Size() + (sizeCurrent - c.Size()) * rateLerp);
}

void MoveFollowWeaponState::EndState() {
    isMoveFollowWeapon = false;
    if (EventManager* bus = OutOfMatchBus())
        bus->SendEventChangeSolutionScreen.Remove(this, kSolutionTag);
}

}  // namespace parabola
