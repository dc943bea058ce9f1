/*
 * Runs the parent projectiles that stop in mid-air and split into children, and ends the shot once
 * the children are done. Each ActiveWeapon calls BeginBurst, stops and hides the parent, calls
 * FireChild per child and closes with EndBurst. Children report through WeaponChildEnd; the last
 * report, a burst without children or the timeout in Tick leads to AllChildrenEnded, which ends
 * the shot at once or after a delay. The flag isWaitingChildren marks that span, and reports
 * outside it are dropped. A parent that lands or strikes before bursting goes through the
 * collision methods instead.
 */
#include "game/weapons/split_weapons.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/hub/data_manager.h"
#include "game/hub/object_pool_manager.h"
#include "game/weapons/split_publics.h"
#include "game/weapons/weapon_animator.h"
#include "game/weapons/weapon_child_controllers.h"
#include "game/weapons/weapon_duelist.h"
#include "game/weapons/weapon_public.h"

namespace parabola {
namespace {

// Visual parts are optional: a record may leave them null, and then nothing is switched.
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

engine::Vec2 PositionOf(const engine::Object* o, engine::Vec2 fallback) {
    return o ? o->transform.position() : fallback;
}

}  // namespace

// The family.

void SplitWeaponController::OnLaunched() {
    // The burst's children are made now, at the launch, if the pool is short of them: the
    // burst in flight then allocates nothing.
    if (ObjectPoolManager* pool =
            DataManager::instance ? DataManager::instance->poolManger : nullptr;
        pool && data) {
        // The number from ChildrenPerBurst has to match the loop in ActiveWeapon; too small a
        // number would leave spawning work for the flight.
        pool->KeepWeaponChildrenReady(static_cast<int>(ChildKind()), *data,
                                      static_cast<int>(ChildrenPerBurst()));
        listChildFired.reserve(ChildrenPerBurst());
    }
    ++shotSerial;  // children of an earlier shot no longer count
    // State left by an earlier burst is cleared before the base launch runs. isActiondragdoll, the
    // guard for the single hit event, is cleared here and not in BeginBurst.
    isWaitingChildren = false;
    countEndWeaponChild = 0;
    countChildFired = 0;
    isHitPlayer = false;
    isActiondragdoll = false;
    SkillWeaponController::OnLaunched();
}

void SplitWeaponController::Tick() {
    SkillWeaponController::Tick();
    if (!isWaitingChildren) return;
    timeSinceBurst += time().deltaTime;
    if (timeSinceBurst > timeChildrenMax) {
        // Children that never ended: the shot ends without them, and they are put away.
        isWaitingChildren = false;
        // The waiting flag is already down when the late children are ended, so a WeaponChildEnd
        // they send returns at its first test and cannot end the shot a second time.
        ++shotSerial;
        std::vector<WeaponChildController*> late;
        // The member list is emptied into a local one first, so changes to it during EndAsMiss
        // cannot upset this loop.
        late.swap(listChildFired);
        for (WeaponChildController* child : late)
            if (!child->isChildEnded) child->EndAsMiss();
        AllChildrenEnded();
    }
}

// Opens the count of children. It must run before the first FireChild, since it zeroes the
// counters and empties the list; clear() keeps the capacity reserved at launch. With isCheckActive
// down, Cell's polling loop ends at its next test.
void SplitWeaponController::BeginBurst() {
    isCheckActive = false;
    isHitPlayer = false;
    countEndWeaponChild = 0;
    countChildFired = 0;
    listChildFired.clear();
    timeSinceBurst = 0.0f;
    isWaitingChildren = true;
}

// Returns null when the pool, the data or the child's controller is missing. Such a child is not
// counted, so the burst waits only for those really fired: with three points and one failed spawn,
// two reports end the shot.
WeaponChildController* SplitWeaponController::FireChild(IndexWeaponChild kind, engine::Vec2 at,
                                                        float speed, float engle) {
    ObjectPoolManager* pool = poolManager.Get();  // the pool this parent came from
    if (!pool || !data) return nullptr;
    engine::Object* o = pool->SpawnWeaponChild(static_cast<int>(kind), *data);
    auto* child = o ? o->GetComponent<WeaponChildController>() : nullptr;
    if (!child) return nullptr;
    child->playerController = playerController;
    o->transform.SetPosition(at);
    o->transform.localRotation = 0.0f;
    // Counted and listed before Fire, so the child is already included should it report from
    // inside that call.
    ++countChildFired;
    listChildFired.push_back(child);
    child->Fire(speed, engle, this);
    return child;
}

// Covers the burst in which no child was fired: no report would come, and the shot would hang
// until the timeout in Tick. With at least one child fired it does nothing.
void SplitWeaponController::EndBurst() {
    if (countChildFired == 0 && isWaitingChildren) {
        isWaitingChildren = false;
        ++shotSerial;
        AllChildrenEnded();
    }
}

// Called as a child ends. Of three claws reporting hit, hit and miss, the first raises the hit
// event, the second finds isActiondragdoll set and is only counted, and the third makes 3 of 3 and
// ends the shot.
void SplitWeaponController::WeaponChildEnd(bool hitPlayer) {
    if (!isWaitingChildren) return;
    ++countEndWeaponChild;
    if (hitPlayer) {
        isHitPlayer = true;
        if (!isActiondragdoll) {
            isActiondragdoll = true;
            isEnded = true;  // the shot's one end event
            // The parent's part is reported (BODY), not the part the child found.
            if (EventManagerIngame::instance && playerController)
                EventManagerIngame::instance->SendHitPlayer.Raise(playerController->IdDuelist(),
                                                                  this, static_cast<int>(typeHit));
        }
    }
    if (countEndWeaponChild >= countChildFired) {
        isWaitingChildren = false;
        ++shotSerial;
        AllChildrenEnded();
    }
}

// The hit was already raised by WeaponChildEnd, so the platform report is sent only if no child
// struck. DisableWeapone comes last because it resets the parent for its next use.
void SplitWeaponController::EndShotAfterChildren() {
    if (!isHitPlayer) ReportHitPlatform();
    isEnded = true;
    if (playerController) playerController->HandCameraToOpponent();
    isActiondragdoll = false;
    DisableWeapone();
}

engine::Sequence SplitWeaponController::EndShotAfter(float seconds) {
    co_await engine::Wait{seconds};
    EndShotAfterChildren();
}

// Wolf.

void WolfWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                int index) {
    SplitWeaponController::Init(settings, weaponData, index);
    // Null if the record is of another type. The uses are guarded, and a burst then fires no child
    // and ends through EndBurst.
    wolfWeaponPublic = dynamic_cast<WolfWeaponPublic*>(settings);
}

size_t WolfWeaponController::ChildrenPerBurst() const {
    return wolfWeaponPublic ? wolfWeaponPublic->listTransSpawnWeapon.size() : 0;
}

void WolfWeaponController::ActiveWeapon() {
    if (isStop || !isFire || isEnded) return;  // a landed claw never bursts
    BeginBurst();
    // Read before the body is stopped, as the claws inherit both direction and speed. A velocity
    // of (6, -6) gives -45 degrees and about 8.5 units per second, so with bonuses of 15, 0 and
    // -15 the claws leave at -30, -45 and -60.
    const engine::Vec2 v = rig2d && rig2d->body() ? rig2d->body()->Velocity() : engine::Vec2{};
    engleCurentWeapon = std::atan2(v.y, v.x) * engine::kRad2Deg;
    velocityCurrent = v;
    magnitudeVelocity = v.Length();
    StopBody();
    // The hidden parent stays behind while it waits for its children, so its collider must not
    // meet anything.
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    if (wolfWeaponPublic) {
        Show(wolfWeaponPublic->objTexture, false);
        Show(wolfWeaponPublic->objExplosionSpawn, true);
        const auto& points = wolfWeaponPublic->listTransSpawnWeapon;
        const auto& bonus = wolfWeaponPublic->listEngleBonus;
        for (size_t i = 0; i < points.size(); ++i) {
            const float add = i < bonus.size() ? bonus[i] : 0.0f;
            WeaponChildController* child =
                FireChild(IndexWeaponChild::WOLF, PositionOf(points[i], transform().position()),
                          magnitudeVelocity, engleCurentWeapon + add);
            if (i == 1 && child && playerController) playerController->CameraFollowWeapon(*child);
        }
    }
    if (playerController) playerController->PlayWeaponSound("PlayerWoftOntarget");
    // Must come last: only now is the number of fired children final.
    EndBurst();
}

void WolfWeaponController::AllChildrenEnded() {
    StartSequence(EndShotAfter(timeEndColliderFlatform));
}

void WolfWeaponController::FinshFire() {
    SplitWeaponController::FinshFire();
    isCheckActive = false;
}

void WolfWeaponController::DisableWeapone() {
    SplitWeaponController::DisableWeapone();
    // Puts the look back to that of a new shot, since the burst hid the weapon and showed the
    // blast.
    if (wolfWeaponPublic) {
        Show(wolfWeaponPublic->objTexture, true);
        Show(wolfWeaponPublic->objExplosionSpawn, false);
    }
    isActiondragdoll = false;
    // Stops the timeout in Tick and drops reports from children still in flight.
    isWaitingChildren = false;
}

void WolfWeaponController::ActiveWeaponOnTarget() {
    if (NearTest()) ActiveWeapon();
}

void WolfWeaponController::ActiveWeaponMiss() {
    if (NearTest()) ActiveWeapon();
}

// Flash.

void FlashWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                 int index) {
    SplitWeaponController::Init(settings, weaponData, index);
    weaponFlashPublic = dynamic_cast<FlashWeaponPublic*>(settings);
}

void FlashWeaponController::Fire(engine::Vec2 posTarget, float engle, bool ai) {
    SplitWeaponController::Fire(posTarget, engle, ai);
    // A shot meant to hit leaves forcePowerOnTarget faster than the computed speed.
    if (!playerController || !playerController->IsShotTargetAi()) return;
    if (!rig2d || !rig2d->body() || currentSpeed <= 0.0f) return;
    // Both components are scaled, so the direction stays: from a speed of 20 with a bonus of 5 the
    // factor is 25 / 20 = 1.25. The test above keeps the divisor above zero.
    const float faster = currentSpeed + forcePowerOnTarget;
    rig2d->body()->SetVelocity(rig2d->body()->Velocity() * (faster / currentSpeed));
    currentSpeed = faster;
}

size_t FlashWeaponController::ChildrenPerBurst() const {
    return weaponFlashPublic ? weaponFlashPublic->listTransSpawnWeapon.size() : 0;
}

void FlashWeaponController::ActiveWeapon() {
    if (isStop || !isFire || isEnded) return;  // a landed bolt never bursts
    BeginBurst();
    velocityCurrent = rig2d && rig2d->body() ? rig2d->body()->Velocity() : engine::Vec2{};
    StopBody();
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    if (weaponFlashPublic) {
        Show(weaponFlashPublic->objTexture, false);
        Show(weaponFlashPublic->objExplosionSpawn, true);
        const auto& points = weaponFlashPublic->listTransSpawnWeapon;
        const auto& angles = weaponFlashPublic->listEngleBonus;
        for (size_t i = 0; i < points.size(); ++i) {
            // Taken as an absolute direction, unlike Wolf's bonus, so the flight angle does not
            // tilt the fan. A point without an angle fires straight down.
            const float a = i < angles.size() ? angles[i] : -90.0f;
            WeaponChildController* child =
                FireChild(IndexWeaponChild::FLASH, PositionOf(points[i], transform().position()),
                          magnitudeVelocity, a);
            if (i == 1 && child && playerController) playerController->CameraFollowWeapon(*child);
        }
    }
    if (playerController) playerController->PlayWeaponSound("PlayerWoftOntarget");
    EndBurst();
}

void FlashWeaponController::AllChildrenEnded() {
    StartSequence(EndShotAfter(timeEndColliderFlatform));
}

void FlashWeaponController::FinshFire() {
    SplitWeaponController::FinshFire();
    isCheckActive = false;
}

void FlashWeaponController::DisableWeapone() {
    SplitWeaponController::DisableWeapone();
    if (weaponFlashPublic) {
        Show(weaponFlashPublic->objTexture, true);
        Show(weaponFlashPublic->objExplosionSpawn, false);
        Show(weaponFlashPublic->objExplosion, false);
    }
    isActiondragdoll = false;
    isWaitingChildren = false;
}

void FlashWeaponController::ActiveWeaponOnTarget() {
    if (NearTest()) ActiveWeapon();
}

void FlashWeaponController::ActiveWeaponMiss() {
    if (NearTest()) ActiveWeapon();
}

// TF.

void TfWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) {
    SplitWeaponController::Init(settings, weaponData, index);
    tfWeaponPublic = dynamic_cast<TfWeaponPublic*>(settings);
}

// The look is set again at each launch, so a card that was hidden and at rest after its burst
// flies visible and spinning.
void TfWeaponController::OnLaunched() {
    SplitWeaponController::OnLaunched();
    if (!tfWeaponPublic) return;
    if (tfWeaponPublic->animatorController)
        tfWeaponPublic->animatorController->SetTrigger(aniActive);
    Show(tfWeaponPublic->objExplosion, false);
    Show(tfWeaponPublic->objTextureWeapon, true);
}

size_t TfWeaponController::ChildrenPerBurst() const {
    return tfWeaponPublic ? tfWeaponPublic->listEngleSpawn.size() : 0;
}

void TfWeaponController::ActiveWeapon() {
    if (isStop || !isFire || isEnded) return;
    BeginBurst();
    StopBody();
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    if (tfWeaponPublic) {
        if (tfWeaponPublic->animatorController)
            tfWeaponPublic->animatorController->SetTrigger(aniIdle);
        Show(tfWeaponPublic->objTextureWeapon, false);
        Show(tfWeaponPublic->objExplosion, true);
        for (float a : tfWeaponPublic->listEngleSpawn)
            FireChild(IndexWeaponChild::TF, transform().position(), forceWeaponChild, a);
    }
    // The burst fades after 2 s; the parent itself waits, hidden, for its last card.
    StartSequence(HideBurstAfter(timeAutoHideWeapone));
    if (playerController) playerController->PlayWeaponSound("PlayerTFExplosion");
    EndBurst();
}

engine::Sequence TfWeaponController::HideBurstAfter(float seconds) {
    co_await engine::Wait{seconds};
    if (tfWeaponPublic) Show(tfWeaponPublic->objExplosion, false);
}

void TfWeaponController::AllChildrenEnded() {
    EndShotAfterChildren();  // at once
}

// Used when the card itself lands or strikes without splitting: the look and sound of the burst,
// but no children.
void TfWeaponController::Showfx() {
    if (playerController) playerController->PlayWeaponSound("PlayerTFExplosion");
    if (tfWeaponPublic && tfWeaponPublic->animatorController)
        tfWeaponPublic->animatorController->SetTrigger(aniIdle);
    isCheckActive = false;
    if (tfWeaponPublic) {
        Show(tfWeaponPublic->objTextureWeapon, false);
        Show(tfWeaponPublic->objExplosion, true);
    }
    isHitPlayer = false;
}

void TfWeaponController::ColliderFlatForm(const engine::ContactInfo& contact) {
    if (isStop) return;
    SplitWeaponController::ColliderFlatForm(contact);
    Showfx();
}

void TfWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    if (StrikeDuelist(contact, true)) Showfx();
}

void TfWeaponController::IEEndColliderFlatform() {
    if (tfWeaponPublic) Show(tfWeaponPublic->objTextureWeapon, false);
    SplitWeaponController::IEEndColliderFlatform();
}

void TfWeaponController::DisableWeapone() {
    SplitWeaponController::DisableWeapone();
    if (tfWeaponPublic) {
        Show(tfWeaponPublic->objExplosion, false);
        Show(tfWeaponPublic->objTextureWeapon, true);
    }
    // isActionRagdoll is a different flag from isActiondragdoll, the guard of the burst's hit
    // event, which OnLaunched and EndShotAfterChildren reset.
    isActionRagdoll = false;
    isWaitingChildren = false;
}

// Cell.

void CellWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                int index) {
    SplitWeaponController::Init(settings, weaponData, index);
    weaponPanPublic = dynamic_cast<CellWeaponPublic*>(settings);
}

void CellWeaponController::StartMove() {
    SplitWeaponController::StartMove();
    // The spawn points are children of the ball, so turning it would turn the burst directions and
    // the computer's ray with them.
    isRotating = false;
}

// Ignores the launch direction: the object is only made active and its body synchronised from it.
void CellWeaponController::RotationFisrt(engine::Vec2) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (rig2d) rig2d->SyncFromObject();
}

void CellWeaponController::OnLaunched() {
    SplitWeaponController::OnLaunched();
    if (!isAI) {
        // Records the opponent even for a tap shot: the camera picks its child by its side.
        playerCompetitor = playerController ? playerController->Competitor() : nullptr;
        if (playerCompetitor && playerCompetitor->DuelistRoot())
            posPlayerCompetitor = playerCompetitor->DuelistRoot()->transform.position();
        return;
    }
    // Stops a loop left from an earlier launch, so that two never poll at once.
    if (ieChecAIActive_) StopSequence(ieChecAIActive_);
    ieChecAIActive_ = StartSequence(IELoopCheckActive());
}

void CellWeaponController::GetInfoCompetitorOnTarget() {
    // Side 0 draws point 0 or 1, the other side 2 or 3; the upper bound is not included. A missing
    // player counts as side 0.
    const bool left = !playerController || playerController->IdDuelist() == 0;
    indexObjRaycast = left ? random().Range(0, 2) : random().Range(2, 4);
    // Stays zero unless a valid point is found. RayMeetsOpponent answers false for a zero
    // direction, so without a point a shot meant to hit does not burst by itself.
    directionRaycast = {};
    if (!weaponPanPublic) return;
    const auto& points = weaponPanPublic->listTransSpawnChild;
    if (size_t(indexObjRaycast) >= points.size() || !points[size_t(indexObjRaycast)]) return;
    const engine::Vec2 d =
        points[size_t(indexObjRaycast)]->transform.position() - transform().position();
    if (d.Length() > 1e-5f) directionRaycast = d * (1.0f / d.Length());
}

void CellWeaponController::GetInfoCompetitorMiss() {
    GetInfoCompetitorOnTarget();  // the ray direction of its drawn point
    // Drawn again after the call, which has already fixed directionRaycast, so the ray stays as it
    // is.
    indexObjRaycast = random().Range(0, 4);
    distActiveSkillMiss =
        random().Range(0.0f, weaponPublic ? weaponPublic->rangerBonusMissMaxX : 6.0f);
}

bool CellWeaponController::RayMeetsOpponent() const {
    if (directionRaycast.Length() < 1e-5f || !playerController) return false;
    auto& world = engine::PhysicsScene::Of(*gameObject()->scene()).world;
    const uint32_t mask = weaponPanPublic ? weaponPanPublic->layerTargetRaycast : ~0u;
    auto hit = world.Raycast(transform().position(), directionRaycast, distRaycast, mask);
    // One hit is judged: if it is not part of a duelist, or belongs to the shooter, the answer is
    // no, even with the opponent standing behind it.
    if (!hit || !hit->collider) return false;
    WeaponDuelist* owner = PlayerOf(*hit->collider);
    return owner && owner->IdDuelist() != playerController->IdDuelist();
}

engine::Sequence CellWeaponController::IELoopCheckActive() {
    while (true) {
        // The wait comes first, so the earliest burst is timeCheckActive after the launch.
        co_await engine::Wait{timeCheckActive};
        if (!isCheckActive || isStop || !isFire) co_return;
        const bool onTarget = playerController && playerController->IsShotTargetAi();
        bool burst = false;
        if (onTarget) {
            burst = RayMeetsOpponent();
        } else {
            // A shot meant to miss bursts only while falling, far enough from the opponent and
            // with a ray that does not meet him. With a drawn distance of 2 and a clearance of 1,
            // the ball must be more than 3 units to the side. Without a body vy is 0 and it never
            // bursts.
            const float vy = rig2d && rig2d->body() ? rig2d->body()->Velocity().y : 0.0f;
            const float dx = std::fabs(transform().position().x - posPlayerCompetitor.x);
            burst = vy < 0.0f && dx > distActiveSkillMiss + missClearance && !RayMeetsOpponent();
        }
        if (burst) {
            ActiveWeapon();
            co_return;
        }
    }
}

size_t CellWeaponController::ChildrenPerBurst() const {
    // Null points count too, since ActiveWeapon still fires a child for them.
    return weaponPanPublic ? weaponPanPublic->listTransSpawnChild.size() : 0;
}

void CellWeaponController::ActiveWeapon() {
    if (isStop || !isFire || isEnded) return;  // a landed Cell never bursts
    BeginBurst();
    StopBody();
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    Show(transTexutreWeapon, false);
    if (weaponPanPublic) {
        Show(weaponPanPublic->objExpActiveWepon, true);
        const auto& points = weaponPanPublic->listTransSpawnChild;
        const engine::Vec2 at = transform().position();
        // The camera follows a child on the opponent's side.
        const size_t followed = at.x <= posPlayerCompetitor.x ? 1 : 3;
        for (size_t i = 0; i < points.size(); ++i) {
            // Only the direction from the ball to the point is used: (0.8, -0.6) gives about -37
            // degrees, (-0.8, -0.6) about -143. A null point falls back to one unit below, hence
            // -90.
            const engine::Vec2 d = PositionOf(points[i], at + engine::Vec2{0.0f, -1.0f}) - at;
            const float engle = std::atan2(d.y, d.x) * engine::kRad2Deg;
            WeaponChildController* child =
                FireChild(IndexWeaponChild::CELL, at, forceWeaponChild, engle);
            if (i == followed && child && playerController)
                playerController->CameraFollowWeapon(*child);
        }
    }
    // Started before EndBurst: if no child was fired, EndBurst runs DisableWeapone at once, and
    // its StopAllSequences has to catch this sequence too.
    StartSequence(HideBurstAfter(timeAutoHideWeapone));
    if (playerController) playerController->PlayWeaponSound("PlayerTFExplosion");
    EndBurst();
}

engine::Sequence CellWeaponController::HideBurstAfter(float seconds) {
    co_await engine::Wait{seconds};
    if (weaponPanPublic) Show(weaponPanPublic->objExpActiveWepon, false);
}

void CellWeaponController::AllChildrenEnded() {
    EndShotAfterChildren();  // at once
}

void CellWeaponController::ShowFx() {
    Show(transTexutreWeapon, false);
    if (weaponPanPublic) Show(weaponPanPublic->objExplosion, true);
    if (playerController) playerController->PlayWeaponSound("PlayerIronExplosion");
}

void CellWeaponController::ColliderFlatForm(const engine::ContactInfo& contact) {
    if (isStop) return;
    SplitWeaponController::ColliderFlatForm(contact);
    ShowFx();
}

void CellWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    // A direct hit without a burst: the parent deals the damage itself and no child takes part.
    if (isStop || isEnded) return;
    WeaponDuelist* struck = PlayerOf(*contact.other);
    playerCollision = struck;
    if (!struck || !playerController || struck->IdDuelist() == playerController->IdDuelist())
        return;
    // No body part: the ball is not attached and the head factor never applies.
    StopBody();
    // Set before TakeHit and the event, so a contact arriving during those calls is turned away by
    // the first test.
    isEnded = true;
    typeHit = TypeHit::BODY;
    struck->TakeHit(*this, data ? data->damage1 : 20.0f, data, static_cast<int>(typeHit), true);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendHitPlayer.Raise(playerController->IdDuelist(), this,
                                                          static_cast<int>(typeHit));
    FinshFire();
    if (weaponPanPublic) Show(weaponPanPublic->objExplosion, true);
    ShowFxBlood(typeHit);
    ShowFx();
}

void CellWeaponController::DisableWeapone() {
    if (weaponPanPublic) {
        Show(weaponPanPublic->objExplosion, false);
        Show(weaponPanPublic->objExpActiveWepon, false);
    }
    Show(transTexutreWeapon, true);
    // Also cancels a pending HideBurstAfter, so the blast has to be hidden directly, as above. The
    // handle is cleared so that the next launch does not try to stop a sequence that is gone.
    StopAllSequences();
    ieChecAIActive_ = {};
    isActionRagdoll = false;
    isWaitingChildren = false;
    SplitWeaponController::DisableWeapone();
}

}  // namespace parabola
