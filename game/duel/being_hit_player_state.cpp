/*
 * Plays a hit from impact to outcome as a chain of sequences. StartState launches the ragdoll and
 * starts WaitUntilStopped, which hands over to Restore once the body lies still; Restore stands
 * the duelist up, removes the ragdoll and picks the next turn, a respawn offer or defeat. The
 * ragdoll belongs to a component on the duelist's object, while playerController->ragdoll is a
 * borrowed pointer that is set while the body lies and null after it has stood up. The standing
 * body and its colliders stay off between Launch and AddRigidbody, and the isEndgame flag keeps a
 * finished match from being ended again.
 */
#include "game/duel/being_hit_player_state.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/ragdoll_bridge.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/app/app.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "engine/physics/ragdoll.h"
#include "game/duel/data_player_public.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/match_records.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/standing_room.h"
#include "game/duel/state_player_controller.h"
#include "game/foundation/body_parts.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/game_modes.h"
#include "game/hub/data_manager.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

// Names this state's listener on SendWatchedVideoRespawn; EndState must pass the same tag as
// StartState for the removal to match.
constexpr int kWatchedVideoTag = 42;
constexpr float kStayInReach = 0.85f;

// Bodies and colliders a ragdoll may need (one a bone, with room to spare).
constexpr size_t kRagdollRoom = 24;

// Owns a duelist's ragdoll so that it goes before the physics world does. The ragdoll and its
// description are kept from hit to hit, made when the duelist is set up, so that a knock-back
// allocates nothing.
class RagdollHolder : public engine::Component {
  public:
    std::unique_ptr<engine::Ragdoll> ragdoll;
    engine::RagdollDef def;

  protected:
    void OnDestroy() override { ragdoll.reset(); }
};

// Finds or creates the holder, so it can be called at any time and later calls reuse the same
// ragdoll. The duelist's object must already be in a scene, because the ragdoll is built in that
// scene's physics world.
RagdollHolder& HolderOf(PlayerController& p) {
    auto* h = p.gameObject()->GetComponent<RagdollHolder>();
    if (!h) h = p.gameObject()->AddComponent<RagdollHolder>();
    if (!h->ragdoll) {
        auto& world = engine::PhysicsScene::Of(*p.gameObject()->scene()).world;
        h->ragdoll = std::make_unique<engine::Ragdoll>(world);
        h->ragdoll->Reserve(kRagdollRoom);
        world.Reserve(kRagdollRoom, kRagdollRoom);
        h->def.bones.reserve(kRagdollRoom);
    }
    return *h;
}

// The match's clock and turn count for the end line.
int TurnsPlayed(const SceneController* match) {
    // Adds up the shots of both sides: 3 by one duelist and 4 by the other give 7. Without a match
    // the count is 0.
    int turns = 0;
    if (match)
        for (const PlayerController* p : match->listPlayer)
            turns += p->parameterPlayer.numberShot;
    return turns;
}

}  // namespace

BeingHitPlayerState::~BeingHitPlayerState() = default;

void BeingHitPlayerState::Init(PlayerController* controller) {
    State::Init(controller);
    // Creating the holder here moves its allocations to set-up; Launch would otherwise make them
    // during the first hit.
    if (controller && controller->gameObject()) HolderOf(*controller);
}

void BeingHitPlayerState::StartState() {
    State::StartState();
    PlayerController& pc = *playerController;
    if (pc.rig2d && pc.rig2d->body()) pc.rig2d->body()->SetType(engine::BodyType::Dynamic);
    SceneController* match = pc.sceneController;
    otherPlayerController = nullptr;
    // Player 1 faces list entry 0, any other id faces entry 1. With fewer than two duelists the
    // pointer stays null, and the distance and reach below become 0.
    if (match && match->listPlayer.size() >= 2)
        otherPlayerController = match->listPlayer[pc.parameterPlayer.idPlayer == 1 ? 0 : 1];
    float dist = 0.0f;
    if (otherPlayerController)
        dist = std::fabs(pc.transform().position().x -
                         otherPlayerController->transform().position().x);
    // Example with distMax 20: at a distance of 10 the reach is max(10, 17) = 17, at 19 it is 19.
    // With distBonus 0 both are below 20, so both allow a sideways push. Without a match distMax
    // is 0 and the launch goes straight up.
    const float distMax = match ? match->distMax : 0.0f;
    // Knocked back or not, it gets up no farther away than it was or than a comfortable
    // share of the weaker weapon's range.
    standUpReach = otherPlayerController ? std::max(dist, distMax * kStayInReach) : 0.0f;
    Launch(distBonus + dist < distMax && !pc.parameterPlayer.isNoMoveRagdoll);
    // Launch has already read the ranges, so this roll sets the strength of the next hit; the
    // first one uses the header's defaults. Swapping the two calls would change which hit a roll
    // applies to.
    SetInfoKnockBack();
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendWatchedVideoRespawn.Add(
            playerController, kWatchedVideoTag, [this](bool w) { WatchedVideos(w); });
}

void BeingHitPlayerState::EndState() {
    // The no-move request lasts for one hit and is cleared on leaving the state.
    playerController->parameterPlayer.isNoMoveRagdoll = false;
    // The listener captures this state, so it is taken off before the state is left; otherwise a
    // late video answer would still reach WatchedVideos.
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendWatchedVideoRespawn.Remove(playerController,
                                                                     kWatchedVideoTag);
    State::EndState();
}

void BeingHitPlayerState::Launch(bool attackForce) {
    PlayerController& pc = *playerController;
    PlayerParameter& p = pc.parameterPlayer;
    isAttackForce = attackForce;
    pc.ResetTracksAni();
    pc.PlayAnim(p.nameAniRagdoll, true, p.indexAniDragWeapon);
    // The standing body and colliders go off before the ragdoll's bodies enter the world, so the
    // two sets don't occupy the same place and push each other apart.
    RemoveRigidbody();
    engine::SkeletonRenderer* skel = pc.skeletonAnimation;
    if (!skel) return;
    // The root and world pose are refreshed before the definition is built from them, so the
    // ragdoll starts exactly where the figure stands.
    skel->animation.skeleton().SetRoot(pc.transform().WorldMatrix());
    skel->animation.skeleton().UpdateWorld();
    RagdollHolder& holder = HolderOf(pc);
    holder.ragdoll->Remove();  // a ragdoll still lying is replaced
    engine::RagdollDefFromSkeleton(skel->animation.skeleton(), holder.def);
    holder.ragdoll->Apply(holder.def);
    pc.ragdoll = holder.ragdoll.get();
    engine::Ragdoll* r = pc.ragdoll;
    // From here the physics bodies drive the drawn bones. The lambda keeps a plain pointer, which
    // stays valid because the holder keeps the ragdoll object even after Remove.
    skel->poseSource = [r](std::vector<engine::Pose2>& out) { r->BonePoses(out); };

    engine::Random& rnd = engine::Engine::Current().random;
    // Player 1 is thrown toward positive x and player 0 toward negative x: a range of 5 to 15
    // gives 5..15 for one and -15..-5 for the other. The value is drawn even when it is zeroed
    // below, so a hit uses the same number of random draws either way.
    float vx = p.idPlayer == 1 ? rnd.Range(knockBackMin, knockBackMax)
                               : rnd.Range(-knockBackMax, -knockBackMin);
    const float vy = rnd.Range(knockUpMin, knockUpMax);
    if (!attackForce) vx = 0.0f;
    tempVector2 = {vx, vy};
    r->SetRootVelocity(tempVector2);
    pc.StartSequence(WaitUntilStopped());
}

void BeingHitPlayerState::SetInfoKnockBack() {
    const int r = engine::Engine::Current().random.Range(0, 100);
    // A push needs a draw below 41 and at least five wins. In all other cases the four ranges are
    // 0, so the next launch has no starting velocity and the body just collapses.
    if (r >= 41 || CurrentMatchRecords().GetInt(match_keys::kNumberWin) <= 4) {
        knockBackMin = knockBackMax = knockUpMin = knockUpMax = 0.0f;
    } else {
        knockBackMin = 5.0f;
        knockBackMax = 15.0f;
        knockUpMin = 10.0f;
        knockUpMax = 20.0f;
    }
}

void BeingHitPlayerState::RemoveRigidbody() {
    // The standing body is switched off rather than destroyed; it comes back on standing up.
    PlayerController& pc = *playerController;
    if (pc.rig2d && pc.rig2d->body()) pc.rig2d->body()->SetEnabled(false);
    for (engine::Collider* c : pc.naturalCollider)
        if (c) c->SetEnabled(false);
}

void BeingHitPlayerState::AddRigidbody() {
    PlayerController& pc = *playerController;
    if (pc.rig2d && pc.rig2d->body()) {
        pc.rig2d->body()->SetEnabled(true);
        // Kinematic keeps the standing duelist from falling or being shoved by contacts.
        // SyncFromObject is needed because Restore moved the object while this body was off.
        pc.rig2d->body()->SetType(engine::BodyType::Kinematic);
        pc.rig2d->body()->SetConstraints(engine::Constraints::FreezeRotation);
        pc.rig2d->SyncFromObject();
    }
    for (engine::Collider* c : pc.naturalCollider)
        if (c) c->SetEnabled(true);
}

engine::Sequence BeingHitPlayerState::WaitUntilStopped() {
    // The first half second is not measured, so a launch that begins slowly is not taken for a
    // body at rest.
    co_await engine::Wait{0.5f};
    float t = 0.0f;
    // The slow time must be unbroken: 0.3 s at rest followed by a bounce above 0.5 starts again
    // from 0. A null ragdoll means the body is no longer lying, and the wait ends without standing
    // up.
    while (t < 0.5f) {
        co_await engine::NextFrame{};
        engine::Ragdoll* r = playerController->ragdoll;
        if (!r) co_return;
        if (r->RootSpeed() <= 0.5f)
            t += FrameDelta();
        else
            t = 0.0f;
    }
    playerController->StartSequence(Restore());
}

engine::Sequence BeingHitPlayerState::Restore() {
    PlayerController& pc = *playerController;
    engine::Ragdoll* r = pc.ragdoll;
    if (!r) co_return;
    // On the platform below, within reach of the opponent and with room to shoot.
    const auto& world = engine::PhysicsScene::Of(*pc.gameObject()->scene()).world;
    // A reach of 0 means no limit. Without an opponent the ragdoll's own x stands in for the
    // opponent's.
    const float reach = standUpReach;
    const float opponentX = otherPlayerController ? otherPlayerController->transform().position().x
                                                  : r->EstimatedPosition().x;
    const engine::Vec2 at = StandUpSpot(world, r->EstimatedPosition(), opponentX, reach);
    // The root is held in place first, so it doesn't go on moving under physics while the figure
    // blends to its animation.
    r->SetRootKinematic(true);
    pc.transform().SetPosition(at);
    bool blended = false;
    if (engine::SkeletonRenderer* skel = pc.skeletonAnimation) {
        skel->animation.skeleton().SetRoot(pc.transform().WorldMatrix());
        skel->BlendToAnimation(pc.parameterPlayer.restoreDuration, [&blended] { blended = true; });
        co_await engine::WaitUntil{[&blended] { return blended; }};
    }
    // The ragdoll goes after the blend, and the standing colliders return after the ragdoll, so
    // the two never overlap. The state change comes last because the next state needs the standing
    // body back.
    HolderOf(pc).ragdoll->Remove();
    pc.ragdoll = nullptr;
    AddRigidbody();
    NextStateFinshOrPreShoot();
}

void BeingHitPlayerState::NextStateFinshOrPreShoot() {
    // Standing up takes time, so the state may have ended meanwhile; then no transition is made
    // from here.
    if (!isStartState) return;
    PlayerParameter& p = playerController->parameterPlayer;
    if (p.hp > 0.0f)
        stateController->TransitionToState(stateController->prepareShotState);
    else if (!p.isEndgame)
        CheckRepawn();
}

void BeingHitPlayerState::CheckRepawn() {
    PlayerParameter& p = playerController->parameterPlayer;
    SceneController* match = playerController->sceneController;
    const bool offline = match && match->TypeMode() == static_cast<int>(TYPE_MODE::AI_OFFLINE);
    if (offline && p.idPlayer == 0 && !p.isWatchedVideoRespawn) {
        // The rewarded-video offer answers through SendWatchedVideoRespawn (WatchedVideos);
        // where it cannot be shown, it counts as declined.
        UICanvasController* layers = UICanvasController::instance;
        // When the layer opens, nothing more happens here: the duelist waits for the event to call
        // WatchedVideos.
        if (!layers || !layers->ShowLayer(UICanvasKey::WATCH_VIDEOS)) WatchedVideos(false);
        return;
    }
    EndGame();
}

void BeingHitPlayerState::WatchedVideos(bool isWatched) {
    if (!isWatched) {
        EndGame();
        return;
    }
    PlayerParameter& p = playerController->parameterPlayer;
    // Guards against a second answer and against one that comes after the match has ended. An
    // accepted offer restores half the hit points, 50 of 100, and tells the listeners before the
    // turn goes on.
    if (p.isWatchedVideoRespawn || p.isEndgame) return;
    p.isWatchedVideoRespawn = true;
    p.hp = 0.5f * p.hpMax;
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendHpCurrent.Raise(p.idPlayer, p.hpMax, p.hp);
    stateController->TransitionToState(stateController->prepareShotState);
}

void BeingHitPlayerState::EndGame() {
    PlayerController& pc = *playerController;
    PlayerParameter& p = pc.parameterPlayer;
    pc.ResetTracksAni();
    pc.ResetAni();
    pc.PlayAnim(p.nameAniLose, true, p.indexAniIdle1);
    ShowFxBloodLose();
    ChangePlayerWin();
}

void BeingHitPlayerState::ShowFxBloodLose() {
    DataPlayerPublic* d = playerController->dataPlayerStatic;
    if (!d) return;
    for (engine::Object* fx : d->listFxBlood)
        if (fx) fx->SetActive(false);
    // The order matches listFxBlood: its first three marks go to head, body and upper right foot,
    // and further ones stay hidden. A mark whose collider is missing is skipped.
    const int anchors[3] = {static_cast<int>(TypeHit::HEAD), static_cast<int>(TypeHit::BODY),
                            static_cast<int>(TypeHit::FOOT_R_UP)};
    for (size_t i = 0; i < 3 && i < d->listFxBlood.size(); ++i) {
        engine::Object* fx = d->listFxBlood[i];
        const size_t at = static_cast<size_t>(anchors[i]);
        if (!fx || at >= d->naturalCollider.size() || !d->naturalCollider[at]) continue;
        engine::Rigidbody2D* rb = engine::Rigidbody2D::Of(*d->naturalCollider[at]);
        if (rb) fx->SetParent(rb->gameObject(), false);
        fx->transform.localPosition = {};
        fx->SetActive(true);
    }
    CurrentDuelFeedback().PlaySound("InGameBloodEndGame");
    d->ShowBoneBloddEndgame();
}

void BeingHitPlayerState::ChangePlayerWin() {
    playerController->StartSequence(IEChangePlayerWin());
    if (playerController->parameterPlayer.idPlayer == 0)
        CurrentDuelFeedback().PlaySound("UiYouLose");
}

engine::Sequence BeingHitPlayerState::IEChangePlayerWin() {
    co_await engine::Wait{timeChangeToplayerWin};
    PlayerParameter& p = playerController->parameterPlayer;
    // Checked after the wait, since the match may have been ended during those seconds; a second
    // end request is then dropped.
    if (p.isEndgame) co_return;
    const int winner = p.idPlayer == 0 ? 1 : 0;
    ReportMatchEnd(winner);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->RequestEndGame.Raise(true, winner);
    p.isEndgame = true;
}

void BeingHitPlayerState::ReportMatchEnd(int idWinner) {
    engine::App* app = engine::App::Current();
    if (!app || !app->options().headless) return;
    const SceneController* match = playerController->sceneController;
    const double started = match ? match->timeMatchStarted : 0.0;
    std::printf("match ended: winner %d turns %d time %.2f\n", idWinner, TurnsPlayed(match),
                engine::Engine::Current().time.time - started);
    // Flushed at once so that a program reading the output through a pipe gets the line without
    // waiting for exit.
    std::fflush(stdout);
    // A developer's headless duel ends once the result layer has opened, or later when a
    // screenshot or an input line asks for a later frame. The hub outlives the scene, so the
    // wait survives a tap that leaves the match.
    if (!app->options().Has("duel")) return;
    const float wait = match ? match->timeShowEndgame + 1.0f : 6.0f;
    if (DataManager* hub = DataManager::instance)
        hub->StartSequence(QuitAfterEnd(wait));
    else
        playerController->StartSequence(QuitAfterEnd(wait));
}

// Static because the hub may run it after this state is gone: it touches no member and keeps its
// own copy of the wait. A missing app counts as done, so the wait can't hang on it.
engine::Sequence BeingHitPlayerState::QuitAfterEnd(float wait) {
    co_await engine::Wait{wait};
    co_await engine::WaitUntil{[] {
        engine::App* app = engine::App::Current();
        return !app || app->frame() >= app->LastAskedFrame();
    }};
    if (engine::App* app = engine::App::Current()) app->RequestQuit(0);
}

}  // namespace parabola
