/*
 * Cycles the hero between aiming and shooting until the hunt ends. StatePlayerBirdController
 * builds the states and starts the intro; a shot launches the weapon and its sequence leads back
 * to prepareShotState. The autopilot swaps in its own intro and aiming states, and its aiming
 * state replaces the pointer with a search over the spawner's living birds, using LeadShot to find
 * an angle and force before entering the same shot state.
 */
#include "game/birds/player_bird_states.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics_scene.h"
#include "game/birds/birds_spawn_manager.h"
#include "game/birds/scene_birds_controller.h"
#include "game/duel/being_hit_player_state.h"
#include "game/duel/data_player_public.h"
#include "game/duel/player_controller.h"
#include "game/duel/prepare_being_hit_state.h"
#include "game/foundation/data_config.h"
#include "game/hub/game_catalogues.h"
#include "game/weapons/ballistic_speed.h"
#include "game/weapons/weapon_launch.h"
#include "game/weapons/weapon_skill.h"

namespace parabola {

void IntroPlayerBirdState::StartState() {
    IntroPlayerState::StartState();
    PlayVoiceIntro();
}

void AutopilotIntroPlayerBirdState::StartState() {
    AutopilotIntroState::StartState();
    PlayVoiceIntro();
}

bool PreparePlayerBirdState::PressStartsPull() const {
    const engine::Scene* scene = playerController->gameObject()->scene();
    // Without a scene there is no projectile to ask about, so the press counts as a pull.
    return !scene || !AwaitsSkillTap(*playerController, *scene);
}

void ShotPlayerBirdState::StartState() {
    State::StartState();
    PlayerParameter& p = playerController->parameterPlayer;
    if (playerController->rig2d && playerController->rig2d->body())
        playerController->rig2d->body()->SetType(engine::BodyType::Static);
    playerController->PlayQueueTowAni(p.nameAniShot, false, p.indexAniShot, p.nameAniIdle, true,
                                      p.indexAniIdle1, 0.0f);
    // The camera keeps the hunt's framing: it never follows the projectile.
    LaunchWeapon(*playerController, p.engleShot, p.magnitudeForce);
    playerController->OffBoxCollision();
    ++p.numberShot;
    playerController->StartSequence(BackToAiming());
}

// Two waits in a row: the pose returns to idle after 0.15 s and aiming resumes 0.7 s later, so
// with the defaults shots are at least 0.85 s apart.
engine::Sequence ShotPlayerBirdState::BackToAiming() {
    co_await engine::Wait{timeReturnAni};
    PlayerParameter& p = playerController->parameterPlayer;
    playerController->ResetTracksAni();
    playerController->PlayAnim(p.nameAniIdle, true, p.indexAniIdle1);
    if (playerController->dataPlayerStatic) playerController->dataPlayerStatic->ShowInfoFire(false);
    playerController->PlaySoundShoot(p.idCharacter);
    co_await engine::Wait{timeShotAgain};
    // The sequence runs on the player controller and can outlast this state; the check keeps it
    // from pulling the hero back to aiming once another state, such as the end of the game, has
    // taken over.
    if (isStartState) stateController->TransitionToState(stateController->prepareShotState);
}

void StatePlayerBirdController::InitState() {
    if (autopilot)
        introState = Own(std::make_unique<AutopilotIntroPlayerBirdState>());
    else
        introState = Own(std::make_unique<IntroPlayerBirdState>());
    if (autopilot)
        prepareShotState = Own(std::make_unique<AutopilotPreparePlayerBirdState>());
    else
        prepareShotState = Own(std::make_unique<PreparePlayerBirdState>());
    shotState = Own(std::make_unique<ShotPlayerBirdState>());
    idleState = Own(std::make_unique<IdlePlayerBirdState>());
    endgameState = Own(std::make_unique<EndGamePlayerBirdState>());
    // Nothing shoots at the hunter; these stay built so that nothing asks for a missing state.
    prepareBeingHitState = Own(std::make_unique<PrepareBeingHitState>());
    beingHitPlayerState = Own(std::make_unique<BeingHitPlayerState>());
    // The intro starts only after this loop, because states work through the controller handed to
    // them here. The two being-hit states are not in the list: they exist only as non-null
    // targets.
    for (State* s : {shotState, introState, prepareShotState, idleState, endgameState})
        s->Init(playerController);
    introState->StartState();
}

// Tries each elevation from 20 to 85 degrees and keeps the one needing the least force. Where to
// aim depends on the flight time, which depends on where one aims, so a few passes refine both
// together. On false the two outputs are left untouched.
bool LeadShot(engine::Vec2 from, engine::Vec2 bird, engine::Vec2 birdVelocity, float gravity,
              float rateConvertForce, float forceMax, float& angleDeg, float& force) {
    // Both values end up in divisions or arcs that need them positive; the negated form also turns
    // away NaN.
    if (!(gravity > 0.0f) || !(rateConvertForce > 0.0f)) return false;
    float best = std::numeric_limits<float>::max();
    bool found = false;
    // Every whole elevation towards the bird's side: the cheapest drag that meets it in flight.
    for (int e = 20; e <= 85; ++e) {
        engine::Vec2 aim = bird;
        std::optional<float> speed;
        // Each pass aims at where the bird will be after the previous flight time. For a bird 10
        // units off at equal height, 45 degrees and gravity 10, the speed is 10 and the flight
        // about 1.41 s; flying away at 2 units per second, it is next aimed at about 12.8 units
        // off.
        for (int pass = 0; pass < 4; ++pass) {
            const float a = float(e) * engine::kDeg2Rad;
            speed = SpeedToReach(from, aim, float(e), gravity);
            if (!speed) break;
            // Horizontal distance over horizontal speed. The cosine cannot reach zero, as
            // elevations stop at 85 degrees.
            const float flight = std::fabs(aim.x - from.x) / (*speed * std::cos(a));
            aim = bird + birdVelocity * flight;
        }
        if (!speed) continue;
        const float f = *speed / rateConvertForce;
        // Rejects drags longer than the player could make; on equal force the lower elevation,
        // tried first, stays.
        if (f > forceMax || f >= best) continue;
        best = f;
        found = true;
        // Elevations are counted from the horizontal on the bird's side, so a shot to the left is
        // mirrored: 60 becomes 120.
        angleDeg = aim.x >= from.x ? float(e) : 180.0f - float(e);
        force = f;
    }
    return found;
}

void AutopilotPreparePlayerBirdState::StartState() {
    PreparePlayerBirdState::StartState();
    playerController->StartSequence(Think());
}

engine::Sequence AutopilotPreparePlayerBirdState::Think() {
    co_await engine::Wait{timeThink};
    // Waits for a bird in reach, as a player waits for one to come.
    while (isStartState) {
        if (!isPause) {
            Release();
            // Release leaves this state when it fires, so the sequence must end here; otherwise it
            // found no target and tries again 0.2 s later.
            if (!isStartState) co_return;
        }
        co_await engine::Wait{0.2f};
    }
}

void AutopilotPreparePlayerBirdState::Release() {
    auto* match = dynamic_cast<SceneBirdsController*>(playerController->sceneController);
    BirdsSpawnManager* spawner = match ? match->birdSpawnManager : nullptr;
    if (!spawner) return;
    const engine::Vec2 from = playerController->ShotOrigin();
    // Fallback drag-to-speed rate, used when there is no catalogue, no weapon for the hero or no
    // positive rate.
    float rate = 10.0f;
    if (auto catalogues = GameCatalogues::Current())
        if (const WeaponShopData* w = catalogues->dataShop.GetWeaponOfCharacter(
                playerController->parameterPlayer.idCharacter);
            w && w->rateConvertForce > 0.0f)
            rate = w->rateConvertForce;
    const float g =
        engine::PhysicsScene::Of(*playerController->gameObject()->scene()).world.Gravity().Length();
    // The nearest living bird that a drag can meet.
    float bestDistance = std::numeric_limits<float>::max();
    bool chosen = false;
    float angle = 0.0f, force = 0.0f;
    for (BirdUnit* bird : spawner->listBirdLiving) {
        // Dying birds stay listed for their half second and would otherwise attract a wasted shot.
        if (bird->isDie) continue;
        const engine::Vec2 at{bird->tempPosition_x, bird->tempPosition_y};
        const float d = (at - from).Length();
        // The cheap distance test spares the full elevation search. Only a bird that can be hit
        // updates bestDistance, so an unreachable near one does not hide a reachable one farther
        // away.
        if (d >= bestDistance) continue;
        // The bob is left out of the lead: it keeps reversing within its band, so carrying it
        // forward over a whole flight would aim outside that band.
        const engine::Vec2 v{
            bird->speedFly * BirdsSpawnManager::globalSpeed * (bird->isFacingRight ? 1.0f : -1.0f),
            0.0f};
        float a = 0.0f, f = 0.0f;
        if (!LeadShot(from, at, v, g, rate, DataConfig::FORCE_MAX, a, f)) continue;
        bestDistance = d;
        chosen = true;
        angle = a;
        force = f;
    }
    if (!chosen) return;
    // The result goes into the state's own aim fields, which have to be filled before the change
    // to the shot state.
    angleZReal = angle;
    distance = force;
    ChangeShotState();
}

}  // namespace parabola
