/*
 * Plays the computer's shot as timed steps that share the sweep fields: StartState works out the
 * path of an aim point, ChangeAni waits out the wind-up and switches the sweep on, UpdateState
 * sinks the point step by step, and the last step starts Shooting. The sweep is for show: the
 * launch takes engleShot and positionTarget from parameterPlayer, not the angle reached here, so
 * both must be filled before this state starts. After the launch BackToIdle returns the state
 * machine to idle.
 */
#include "game/ai/shot_ai_state.h"

#include <cmath>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/math/vec2.h"
#include "game/ai/ai_launch.h"
#include "game/duel/aim_pose.h"
#include "game/duel/camera_controller.h"
#include "game/duel/data_player_public.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/held_weapon.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/state_player_controller.h"
#include "game/foundation/event_manager_ingame.h"

namespace parabola {
void ShotAIState::Init(PlayerController* controller) {
    State::Init(controller);
    transPointOrgin =
        controller->dataPlayerStatic ? controller->dataPlayerStatic->pointOrgin : nullptr;
}

engine::Vec2 ShotAIState::Origin() const {
    if (transPointOrgin) return transPointOrgin->transform.position();
    return playerController->transform().position();
}

void ShotAIState::StartState() {
    State::StartState();  // not the human's: it launches at once
    weaponFired = nullptr;
    auto& p = playerController->parameterPlayer;
    SceneController* match = playerController->sceneController;
    auto* bus = EventManagerIngame::instance;
    if (bus && match && match->listPlayer.size() >= 2) {
        const float d = std::abs(match->listPlayer[0]->transform().position().x -
                                 match->listPlayer[1]->transform().position().x);
        bus->SendShowDistancePlayer.Raise(true, d, p.idPlayer);
    }
    timeMoveArrow = engine::Engine::Current().random.Range(0.5f, 2.0f);
    // The point ends distY below the origin at a sideways distance of distPointControllerOrgin, so
    // its mirror image stands at the elevation: at 45 degrees and a distance of 2, distY is 2.
    distY = distPointControllerOrgin * std::tan(p.engleShot * engine::kDeg2Rad);
    // Behind the AI (to its right when it faces left): the mirror image lies in front of it.
    const float behind = playerController->dataPlayerStatic &&
                                 playerController->skeletonAnimation &&
                                 !playerController->skeletonAnimation->animation.skeleton().flipX()
                             ? -1.0f
                             : 1.0f;
    posStartOffsetX = distPointControllerOrgin * behind;
    posStartMove = Origin() + engine::Vec2{posStartOffsetX, 0.0f};
    distSunk = 0.0f;
    countUpdate = 0.0f;
    timeCurrent = 0.0f;
    // A sweep of 1 s with steps of 0.05 s makes 20 steps, so a distY of 2 sinks by 0.1 each time.
    distStep = distY / (timeMoveArrow / timeUpdate);
    aimAngle = 0.0f;
    playerController->ResetAni();
    playerController->PlayAnim(p.nameAniPreShoot, false, p.indexAniPreShoot);
    if (playerController->skeletonAnimation)
        playerController->skeletonAnimation->animation.onUpdateLocal = [this](engine::Skeleton&) {
            ApplyAimPose();
        };
    playerController->StartSequence(ChangeAni());
    if (DataPlayerPublic* data = playerController->dataPlayerStatic)
        ShowHeldWeapon(*data, objWeapon, isCreatedWeapon);
}

engine::Sequence ShotAIState::ChangeAni() {
    co_await engine::Wait{timeWindUp};
    // The state may have ended during the wind-up; going on would start a sweep outside the turn.
    if (!isStartState) co_return;
    auto& p = playerController->parameterPlayer;
    playerController->PlayAnim(p.nameAniDragWeapon, true, p.indexAniDragWeapon);
    // Worked out again because the figure may have moved since StartState.
    posStartMove = Origin() + engine::Vec2{posStartOffsetX, 0.0f};
    MovePointAim(posStartMove.x, posStartMove.y);  // level, in front: where the sweep starts
    isStartMove = true;
    aiming_ = true;
}

void ShotAIState::UpdateState() {
    if (!isStartMove) return;
    timeCurrent += FrameDelta();
    // Takes at most one step per frame. A slow frame rate therefore gives fewer steps, and the
    // last one makes up the rest by jumping to distY.
    if (timeCurrent < countUpdate * timeUpdate) return;
    countUpdate += 1.0f;
    // The steps come on frame boundaries, so their count only nears timeMoveArrow / timeUpdate:
    // the point never sinks past distY, and the last step lands on it. It is kept beside the
    // origin as the figure moves, so the aim line ends at the elevation.
    const bool last = timeCurrent >= timeMoveArrow;
    // Comparing magnitudes lets the same limit serve a negative distY, where the point rises
    // instead.
    distSunk =
        last || std::abs(distSunk + distStep) > std::abs(distY) ? distY : distSunk + distStep;
    posStartMove = Origin() + engine::Vec2{posStartOffsetX, -distSunk};
    MovePointAim(posStartMove.x, posStartMove.y);
    if (last) {
        // Cleared as Shooting is started, so that the next frame cannot begin a second launch.
        isStartMove = false;
        auto& p = playerController->parameterPlayer;
        playerController->ResetAni();
        playerController->PlayQueueTowAni(p.nameAniShot, false, p.indexAniShot, p.nameAniIdle, true,
                                          p.indexAniIdle1, 0.0f);
        playerController->StartSequence(Shooting());
    }
}

void ShotAIState::MovePointAim(float posMouse_x, float posMouse_y, float /*posMouse_z*/) {
    const engine::Vec2 origin = Origin();
    // Point reflection through the origin: a point at (-2, -1) from it gives a direction of (2,
    // 1), about 26.6 degrees up.
    const engine::Vec2 mirror = origin + (origin - engine::Vec2{posMouse_x, posMouse_y});
    direct = mirror - origin;
    if (playerController->skeletonAnimation)
        skeletonSpacePoint =
            AimPointInSkeleton(playerController->skeletonAnimation->animation.skeleton(), mirror);
    // The figure's flip mirrors x, so the angle above the horizontal serves both facings.
    aimAngle = std::atan2(direct.y, std::abs(direct.x)) / engine::kDeg2Rad;
    if (!isPlaySoundDragArow) {
        isPlaySoundDragArow = true;
        CurrentDuelFeedback().PlaySound("PlayerArcherDragArrow");
    }
}

void ShotAIState::ApplyAimPose() {
    // EndState does not take off the hook set in StartState, so these flags stop it from posing
    // the bone outside the aiming phase.
    if (!aiming_ || !isStartState) return;
    DataPlayerPublic* data = playerController->dataPlayerStatic;
    if (!data || !playerController->skeletonAnimation) return;
    parabola::PoseAimBone(playerController->skeletonAnimation->animation.skeleton(), data->bone(),
                          skeletonSpacePoint);
}

engine::Sequence ShotAIState::Shooting() {
    playerController->OffBoxCollision();
    co_await engine::Wait{timeLaunch};
    auto& p = playerController->parameterPlayer;
    timeLaunched = engine::Engine::HasCurrent() ? engine::Engine::Current().time.time : 0.0;
    weaponFired = LaunchAiShot(*playerController, p.positionTarget, p.engleShot);
    // A null weapon only leaves the camera where it is; the return to idle below is started either
    // way, so the state is still left.
    if (weaponFired && cameraController) cameraController->ChangeMoveToWeapon(weaponFired);
    IEChangeShotToIdle();
    if (auto* bus = EventManagerIngame::instance) bus->SendJustFire.Raise(p.idPlayer);
    playerController->PlaySoundShoot(p.idCharacter);
    HideHeldWeapon(objWeapon);
}

void ShotAIState::IEChangeShotToIdle() {
    playerController->StartSequence(BackToIdle());
}

engine::Sequence ShotAIState::BackToIdle() {
    co_await engine::Wait{timeBackIdle};
    auto& p = playerController->parameterPlayer;
    playerController->ResetAni();
    playerController->PlayAnim(p.nameAniIdle, true, p.indexAniIdle1);
    // Something else may have changed the state during the wait; forcing idle then would cut that
    // state off.
    if (stateController && stateController->currentState == this)
        stateController->TransitionToState(stateController->idleState);
    if (auto* bus = EventManagerIngame::instance)
        bus->SendShowDistancePlayer.Raise(false, 0.0f, -1);
}

void ShotAIState::EndState() {
    State::EndState();
    isPlaySoundDragArow = false;
    // If the state is left in mid-sweep, a flag still set would let the next turn sweep during its
    // wind-up.
    isStartMove = false;
    aiming_ = false;
    // Left before the launch (the match ended): the weapon does not stay in the air.
    HideHeldWeapon(objWeapon);
}

}  // namespace parabola
