/*
 * Decides what this duelist does once the opponent's shot has landed. Init makes the blood marks
 * and subscribes to the bus's two hit events. Each report is dropped if it is about the duelist's
 * own shot, acted on if this state is running, or parked in pendingReport while the duelist is
 * idle; StartState then plays the parked one. A miss runs a timed sequence that ends in
 * prepareShotState, while a hit stores its type and goes straight to beingHitPlayerState.
 */
#include "game/duel/prepare_being_hit_state.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/renderer2d.h"
#include "game/duel/data_player_public.h"
#include "game/duel/player_controller.h"
#include "game/duel/state_player_controller.h"
#include "game/foundation/event_manager_ingame.h"

namespace parabola {
namespace {
constexpr int kHitPlatformTag = 40;
constexpr int kHitPlayerTag = 41;
}  // namespace

// Tops the list up to three, so calling it again adds nothing. With one mark in the template, the
// loop makes "fxBlood 1" and "fxBlood 2". New marks start inactive.
void EnsureBloodMarks(PlayerController& player) {
    DataPlayerPublic* d = player.dataPlayerStatic;
    if (!d) return;
    engine::Scene* scene = player.gameObject()->scene();
    while (d->listFxBlood.size() < 3) {
        engine::Object* fx = scene->CreateObject("fxBlood " + std::to_string(d->listFxBlood.size()),
                                                 player.gameObject());
        auto* r = fx->AddComponent<engine::ShapeRenderer>();
        r->sortingLayer = 7;
        const engine::Color blood = engine::Color::Hex(0xB3121B);
        r->AddCircle({}, 0.22f, blood);
        r->AddCircle({0.2f, -0.12f}, 0.11f, blood);
        r->AddCircle({-0.16f, 0.15f}, 0.08f, blood);
        r->AddCircle({0.05f, -0.3f}, 0.07f, blood);
        fx->SetActive(false);
        d->listFxBlood.push_back(fx);
    }
}

void PrepareBeingHitState::Init(PlayerController* controller) {
    State::Init(controller);
    EnsureBloodMarks(*controller);
    if (auto* bus = EventManagerIngame::instance) {
        bus->SendHitPlatform.Add(playerController, kHitPlatformTag,
                                 [this](int id) { HitPlatform(id); });
        bus->SendHitPlayer.Add(playerController, kHitPlayerTag,
                               [this](int id, WeaponController* w, int t) { HitPlayer(id, w, t); });
    }
}

void PrepareBeingHitState::StartState() {
    State::StartState();
    if (playerController->rig2d && playerController->rig2d->body())
        playerController->rig2d->body()->SetType(engine::BodyType::Static);
    // Copied and cleared before it is acted on, so a later start of this state cannot replay the
    // same report.
    const int pending = pendingReport;
    pendingReport = 0;
    if (pending == 1) {
        ChangeStatePreShot();
    } else if (pending == 2) {
        // Written before the transition, so the hit type is already in place when
        // beingHitPlayerState starts.
        playerController->parameterPlayer.typeHit = pendingTypeHit;
        stateController->TransitionToState(stateController->beingHitPlayerState);
    }
}

bool PrepareBeingHitState::FromOpponent(int idShooter) const {
    return idShooter != playerController->parameterPlayer.idPlayer;
}

bool PrepareBeingHitState::WaitingToStart() const {
    // Idle after our own shot: the opponent's SendJustFire has not come yet.
    return stateController && stateController->currentState == stateController->idleState;
}

void PrepareBeingHitState::HitPlatform(int idplayerShoot) {
    if (!FromOpponent(idplayerShoot)) return;
    if (isStartState)
        ChangeStatePreShot();
    else if (WaitingToStart())
        pendingReport = 1;
}

void PrepareBeingHitState::HitPlayer(int idPlayerShoot, WeaponController*, int typeHit) {
    if (!FromOpponent(idPlayerShoot)) return;
    if (isStartState) {
        playerController->parameterPlayer.typeHit = typeHit;
        stateController->TransitionToState(stateController->beingHitPlayerState);
    } else if (WaitingToStart()) {
        pendingReport = 2;
        pendingTypeHit = typeHit;
    }
}

void PrepareBeingHitState::ChangeStatePreShot() {
    playerController->StartSequence(ScaredThenAim());
}

// The sequence is started on the player and not on this state, so isStartState is tested after
// each wait; without that, a late resume would pull the duelist out of a newer state.
engine::Sequence PrepareBeingHitState::ScaredThenAim() {
    co_await engine::Wait{0.5f};
    if (!isStartState) co_return;  // the match moved on meanwhile
    PlayerParameter& p = playerController->parameterPlayer;
    playerController->PlayAnim(p.nameAniScare, true, 0);
    // Read after PlayAnim, so the wait follows the scare clip and not the one before it.
    co_await engine::Wait{playerController->GetTimeAniCurrent()};
    if (!isStartState) co_return;
    stateController->TransitionToState(stateController->prepareShotState);
}

}  // namespace parabola
