/*
 * Carries one shot from launch to the idle state. StartState launches the projectile at once, and
 * two timed sequences do the rest, since UpdateState is empty. The first waits timeReturnAni,
 * restores the idle pose and announces the shot; the second waits one more second and changes
 * state. With the default 0.15 s the turn leaves this state about 1.15 s after the launch.
 */
#include "game/duel/shot_player_state.h"

#include "game/duel/camera_controller.h"
#include "game/duel/data_player_public.h"
#include "game/duel/player_controller.h"
#include "game/duel/state_player_controller.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/weapons/weapon_launch.h"

namespace parabola {

void ShotPlayerState::StartState() {
    // The base call sets isStartState, which IdleAfter checks before it leaves; without it the
    // duelist would never return to idle.
    State::StartState();
    PlayerParameter& p = playerController->parameterPlayer;
    playerController->PlayQueueTowAni(p.nameAniShot, false, p.indexAniShot, p.nameAniIdle, true,
                                      p.indexAniIdle1, 0.0f);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendShowDistancePlayer.Raise(false, 0.0f, -1);
    weaponFired = LaunchWeapon(*playerController, p.engleShot, p.magnitudeForce);
    // With no projectile the camera stays where it is, but the shot is still counted and the
    // sequences still run.
    if (weaponFired && cameraController) cameraController->ChangeMoveToWeapon(weaponFired);
    playerController->OffBoxCollision();
    ++p.numberShot;
    Shoot();
}

void ShotPlayerState::Shoot() {
    // The sequence is started on the duelist because a state is not a component and cannot run one
    // itself.
    playerController->StartSequence(ShootAfter());
}

engine::Sequence ShotPlayerState::ShootAfter() {
    co_await engine::Wait{timeReturnAni};
    PlayerParameter& p = playerController->parameterPlayer;
    playerController->ResetTracksAni();
    playerController->ResetAni();
    playerController->PlayAnim(p.nameAniIdle, true, p.indexAniIdle1);
    // Starts the one-second wait without blocking, so the event and the sound below follow at
    // once.
    IEChangeShotToIdle();
    if (EventManagerIngame::instance) EventManagerIngame::instance->SendJustFire.Raise(p.idPlayer);
    if (playerController->dataPlayerStatic) playerController->dataPlayerStatic->ShowInfoFire(false);
    playerController->PlaySoundShoot(p.idCharacter);
}

void ShotPlayerState::IEChangeShotToIdle() {
    playerController->StartSequence(IdleAfter());
}

engine::Sequence ShotPlayerState::IdleAfter() {
    co_await engine::Wait{1.0f};
    // A hit on the shooter meanwhile (it cannot happen in a duel) would have moved it on.
    if (isStartState) stateController->TransitionToState(stateController->idleState);
}

}  // namespace parabola
