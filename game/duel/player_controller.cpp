/*
 * Sets up one duelist and drives its state machine, clips and body colliders. Init copies the
 * hero's values, collects the components and then starts the machine, which UpdateFrame advances.
 * The end-of-match event reaches EndGame, which notes the result and moves the machine to its end
 * state. Playback methods share indexLayerAniCurrent, the track whose clip length
 * GetTimeAniCurrent reports.
 */
#include "game/duel/player_controller.h"

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/duel/data_player_public.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/hero_sounds.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/game_modes.h"

namespace parabola {

PlayerController::~PlayerController() = default;

void PlayerController::Init(const CharacterShopData& playerData) {
    dataShop = playerData;
    // Without a scene root the camera and scene pointers keep their earlier values, null by
    // default.
    if (SceneGameManager* root = SceneGameManager::instance) {
        cameraController = root->cameraController;
        sceneController = root->sceneController;
    }
    dataPlayerStatic = gameObject()->GetComponent<DataPlayerPublic>();
    if (dataPlayerStatic) {
        dataPlayerStatic->Init(this);
        skeletonAnimation = dataPlayerStatic->skeletonAnimation;
        naturalCollider = dataPlayerStatic->naturalCollider;
    }
    auto& p = parameterPlayer;
    p.hp = p.hpMax = playerData.hp;
    p.idWeapon = playerData.idWeaponDefault;
    p.idCharacter = playerData.id;
    p.isFisrtFire = true;
    p.numberShot = 0;
    p.isEndgame = false;
    p.isWatchedVideoRespawn = false;

    // The machine starts its intro at once, and that reads the hero id, the skeleton and the
    // camera, so those are set first.
    ownedStateController_ = MakeStateController();
    stateController = ownedStateController_.get();
    stateController->Init(this);

    mTrans = gameObject();
    rig2d = gameObject()->GetComponent<engine::Rigidbody2D>();
    isInit = true;
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendEndGame.Add(this, &PlayerController::EndGame);
}

std::unique_ptr<StatePlayerController> PlayerController::MakeStateController() {
    return std::make_unique<StatePlayerController>();
}

// Undoes the subscription made in Init, so the bus does not call a destroyed duelist.
void PlayerController::OnDestroy() {
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendEndGame.Remove(this, &PlayerController::EndGame);
}

void PlayerController::UpdateFrame() {
    if (isInit && stateController) stateController->UpdateState();
}

void PlayerController::EndGame(bool /*isEndgame*/, int idWin) {
    auto& p = parameterPlayer;
    p.isWin = idWin == p.idPlayer;
    // The achievement needs a win by the local duelist with under a fifth of its hit points: with
    // hpMax 100, 19 counts and 20 does not.
    if (p.isWin && p.idPlayer == static_cast<int>(ID_PLAYER::MINE) && p.hp < 0.2f * p.hpMax)
        CurrentDuelFeedback().YouGetNewAchivement(static_cast<int>(IdAchivement::TRY_HARD));
    if (stateController) stateController->TransitionToState(stateController->endgameState);
}

void PlayerController::PlayAnim(const std::string& animName, bool isLoop, int indexAni) {
    indexLayerAniCurrent = indexAni;
    if (animName == nameAniCurrent) return;
    if (skeletonAnimation &&
        !skeletonAnimation->animation.state().SetAnimation(indexAni, animName, isLoop))
        engine::Log::Warning("No Name");
    // Only loops are remembered. A one-shot clip clears the name, so it can be played again and a
    // following loop is really started.
    nameAniCurrent = isLoop ? animName : std::string();
}

float PlayerController::GetTimeAniCurrent() const {
    engine::TrackEntryPtr entry =
        skeletonAnimation ? skeletonAnimation->animation.state().GetCurrent(indexLayerAniCurrent)
                          : nullptr;
    if (!entry) {
        engine::Log::Warning("Cann't get time ani");
        return 0.0f;
    }
    return entry->duration();
}

void PlayerController::ResetTracksAni() {
    if (skeletonAnimation) skeletonAnimation->animation.state().ClearTracks();
}

// Unlike ResetTracksAni this also forgets the loop's name; otherwise PlayAnim would take the
// cleared loop for one still playing.
void PlayerController::ResetAni() {
    nameAniCurrent.clear();
    if (skeletonAnimation) skeletonAnimation->animation.state().ClearTracks();
}

void PlayerController::PlayQueueTowAni(const std::string& nameAni1, bool isLoop1,
                                       int indexLayerAni1, const std::string& nameAni2,
                                       bool isLoop2, int indexLayerAni2, float delayTime) {
    if (skeletonAnimation) {
        auto& state = skeletonAnimation->animation.state();
        // If the first clip is refused, the || stops there and the second is not queued.
        if (!state.SetAnimation(indexLayerAni1, nameAni1, isLoop1) ||
            !state.AddAnimation(indexLayerAni2, nameAni2, isLoop2, delayTime))
            engine::Log::Warning("No Name");
    }
    // Length queries now look at the second clip's track.
    indexLayerAniCurrent = indexLayerAni2;
}

void PlayerController::OffBoxCollision() {
    // Writing i + 1 < size() keeps an empty list out of the loop, where size() - 1 would wrap
    // around. With five colliders, 0 to 3 are switched off and 4 stays on.
    for (size_t i = 0; i + 1 < naturalCollider.size(); ++i)
        if (naturalCollider[i]) naturalCollider[i]->SetEnabled(false);
    StartSequence(OpenBoxAfterLaunch());
}

// Must cover the same range as OffBoxCollision, or a collider would stay off.
engine::Sequence PlayerController::OpenBoxAfterLaunch() {
    co_await engine::Wait{timeOpenBox};
    for (size_t i = 0; i + 1 < naturalCollider.size(); ++i)
        if (naturalCollider[i]) naturalCollider[i]->SetEnabled(true);
}

void PlayerController::PlaySoundShoot(int idCharacter) {
    CurrentDuelFeedback().PlaySound(HeroShotSound(idCharacter));
}

void PlayerController::PlaySoundBeingHit() {
    std::string_view clip = HeroBeingHitVoice(parameterPlayer.idCharacter);
    // A hero without a voice clip stays silent.
    if (!clip.empty()) CurrentDuelFeedback().PlaySound(clip);
}

}  // namespace parabola
