/*
 * Runs a duelist's opening state, from the intro pose to its first playing state. StartState
 * subscribes to two bus events: the camera's end leads to CaneraDone, which moves on or opens a
 * weapon tutorial, and a finished tutorial leads to DoneTut. Both paths meet in NextState, where
 * the player id decides between aiming and idling. The change itself happens in a sequence on the
 * controller, after a wait.
 */
#include "game/duel/intro_player_state.h"

#include <string>

#include "engine/core/log.h"
#include "game/duel/camera_controller.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/hero_sounds.h"
#include "game/duel/match_records.h"
#include "game/duel/player_controller.h"
#include "game/duel/weapon_tutorial_layer.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {
constexpr int kCameraDoneTag = 10;
constexpr int kDoneTutTag = 11;
}  // namespace

void IntroPlayerState::Init(PlayerController* controller) {
    State::Init(controller);
}

void IntroPlayerState::StartState() {
    State::StartState();
    // Without a bus neither handler is registered, so the state poses until something else moves
    // it on.
    auto* bus = EventManagerIngame::instance;
    if (bus)
        bus->SendIntroCameraDone.Add(playerController, kCameraDoneTag, [this] {
            if (isStartState) CaneraDone();
        });
    auto& p = playerController->parameterPlayer;
    // The menu clip plays once and the looping idle clip is queued behind it on the same track.
    playerController->PlayQueueTowAni(p.nameAniMenu, false, p.indexAniIdle1, p.nameAniIdle, true,
                                      p.indexAniIdle1, 0.0f);
    if (bus)
        bus->SendDoneTutorial.Add(playerController, kDoneTutTag, [this] {
            if (isStartState) DoneTut();
        });
    if (p.idPlayer == static_cast<int>(ID_PLAYER::OTHER)) PlayVoiceIntro();
}

// Removal needs the same owner and tag that StartState passed to Add.
void IntroPlayerState::EndState() {
    State::EndState();
    // The camera intro ends once per match, so its handler may stay.
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendDoneTutorial.Remove(playerController, kDoneTutTag);
}

void IntroPlayerState::CaneraDone() {
    // A hero missing from the map gets tutorial 0. idTut must be set here, since the records
    // check, the layer and DoneTut all read it.
    idTut = DataConfig::mapIdTut.Find(playerController->parameterPlayer.idCharacter).value_or(0);
    // One panel for the local player's hero; a second human on the same device plays on.
    if (CurrentMatchRecords().GetTutWeapon(idTut) ||
        playerController->parameterPlayer.idPlayer != static_cast<int>(ID_PLAYER::MINE))
        NextState();
    else
        ShowWeaponTutorial();
}

WeaponTutorialLayer* IntroPlayerState::ShowWeaponTutorial() {
    UICanvasController* layers = UICanvasController::Instance();
    // dynamic_cast of null gives null, so a missing canvas, a missing layer and a layer of another
    // type all take the branch below.
    auto* tutorial = dynamic_cast<WeaponTutorialLayer*>(
        layers ? layers->ShowLayer(UICanvasKey::TUTORIAL_UI) : nullptr);
    if (!tutorial) {
        // A scene without the layer (a bare test engine): play on, the tutorial still unseen.
        engine::Log::Warning("intro: no weapon tutorial layer to show");
        NextState();
        return nullptr;
    }
    engine::Log::Info("intro: weapon tutorial " + std::to_string(idTut));
    tutorial->ShowTut(idTut);
    return tutorial;
}

// The flag is written before the move, so the next CaneraDone with this idTut finds the tutorial
// done.
void IntroPlayerState::DoneTut() {
    CurrentMatchRecords().SetTutWeapon(idTut);
    NextState();
}

void IntroPlayerState::NextState() {
    if (playerController->parameterPlayer.idPlayer == static_cast<int>(ID_PLAYER::MINE)) {
        // Only the local duelist pulls the camera, as it has the first turn.
        if (cameraController) cameraController->ChangeMoveToPlayer(playerController);
        ChangeStatePrepareShot();
    } else {
        ChangeStateIdle();
    }
}

void IntroPlayerState::ChangeStatePrepareShot() {
    playerController->StartSequence(ToPrepareShot());
}

void IntroPlayerState::ChangeStateIdle() {
    playerController->StartSequence(ToIdle());
}

// The wait suspends this sequence only; the transition runs when it resumes.
engine::Sequence IntroPlayerState::ToPrepareShot() {
    co_await engine::Wait{timeChangeStatePreshoot};
    stateController->TransitionToState(stateController->prepareShotState);
}

engine::Sequence IntroPlayerState::ToIdle() {
    co_await engine::Wait{timeChangeStateIdle};
    stateController->TransitionToState(stateController->idleState);
}

void IntroPlayerState::PlayVoiceIntro() {
    std::string_view clip = HeroIntroVoice(playerController->parameterPlayer.idCharacter);
    if (!clip.empty()) CurrentDuelFeedback().PlaySound(clip);
}

}  // namespace parabola
