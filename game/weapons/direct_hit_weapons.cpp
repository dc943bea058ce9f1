/*
 * Handles flight, contact and clean-up for the heroes without a skill. The plain family leaves
 * contacts to the base class, adds a sound, and shows its effect when the shot finishes. Deadpool
 * replaces the contact handling to stop an animated spin as well, while Groot delays the landing
 * report: the first ground contact starts a rest, then a push, and Tick watches the roll until
 * EndRoll reports it. Since weapons are pooled, DisableWeapone and StartMove together undo what a
 * shot changed.
 */
#include "game/weapons/direct_hit_weapons.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "game/weapons/direct_hit_publics.h"
#include "game/weapons/weapon_animator.h"
#include "game/weapons/weapon_duelist.h"

namespace parabola {
namespace {

void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// The plain family.

void PlainHitWeaponController::PlaySound(std::string_view clip) {
    if (playerController) playerController->PlayWeaponSound(clip);
}

void PlainHitWeaponController::ColliderFlatForm(const engine::ContactInfo& contact) {
    WeaponController::ColliderFlatForm(contact);
    // The clip comes from a virtual call, so a hero changes its sound by overriding OnTargetSound
    // alone.
    PlaySound(OnTargetSound());
}

void PlainHitWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    WeaponController::ColliderPlayer(contact);
    PlaySound(OnTargetSound());
}

void PlainHitWeaponController::FinshFire() {
    WeaponController::FinshFire();
    Show(objExplosion, true);
}

void PlainHitWeaponController::DisableWeapone() {
    Show(objExplosion, false);
    WeaponController::DisableWeapone();
}

void ArcherWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                  int index) {
    WeaponController::Init(settings, weaponData, index);
    weaponArchrerPublic = dynamic_cast<ArcherWeaponPublic*>(settings);
    // Copying the effect into the shared field lets the plain family's FinshFire and
    // DisableWeapone work without knowing the record's type. If the cast fails, the field is left
    // as it was, and a null effect is skipped.
    if (weaponArchrerPublic) objExplosion = weaponArchrerPublic->objExplosion;
}

void PantheonWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                    int index) {
    WeaponController::Init(settings, weaponData, index);
    weaponPanPublic = dynamic_cast<PantheonWeaponPublic*>(settings);
    if (weaponPanPublic) objExplosion = weaponPanPublic->objExplosion;
}

void VegetaWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                  int index) {
    WeaponController::Init(settings, weaponData, index);
    weaponVegetaPublic = dynamic_cast<VegetaWeaponPublic*>(settings);
    if (weaponVegetaPublic) objExplosion = weaponVegetaPublic->objExplosion;
}

// Deadpool.

void DeadpoolWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                    int index) {
    WeaponController::Init(settings, weaponData, index);
    weaponPanPublic = dynamic_cast<DeadpoolWeaponPublic*>(settings);
}

void DeadpoolWeaponController::StartMove() {
    WeaponController::StartMove();
    WeaponAnimator* animator = weaponPanPublic ? weaponPanPublic->animator : nullptr;
    if (!animator) return;
    // StopSpin and DisableWeapone switch the animator off, so each launch has to switch it on
    // again. Duelist id 0 gets the first trigger, any other id the second.
    animator->enabled = true;
    const bool second = playerController && playerController->IdDuelist() != 0;
    animator->SetTrigger(second ? aniPlayer2 : aniPlayer1);
}

void DeadpoolWeaponController::ColliderFlatForm(const engine::ContactInfo&) {
    // A contact after the stop is ignored, so one shot reports a single landing and flashes once.
    if (isStop) return;
    StopBody();
    IEEndColliderFlatform();
    StopSpin();
    ShowFx();
}

void DeadpoolWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    // When the strike is refused, the knife keeps spinning and shows no effect.
    if (!StrikeDuelist(contact, true)) return;
    StopSpin();
    ShowFx();
}

// The spin is the drawing's alone: once the blade stops, the drawing lines up with its body
// again, so it rests where its collider touched.
void DeadpoolWeaponController::StopSpin() {
    WeaponAnimator* animator = weaponPanPublic ? weaponPanPublic->animator : nullptr;
    if (!animator) return;
    animator->enabled = false;
    if (animator->target) animator->target->transform.localRotation = 0.0f;
}

void DeadpoolWeaponController::ShowFx() {
    if (weaponPanPublic) Show(weaponPanPublic->objExplosion, true);
    if (playerController) playerController->PlayWeaponSound("PlayerPanOnTarget");
}

void DeadpoolWeaponController::DisableWeapone() {
    if (weaponPanPublic) {
        Show(weaponPanPublic->objExplosion, false);
        // The same reset as StopSpin, repeated for a shot that returns to the pool without having
        // touched anything.
        if (WeaponAnimator* animator = weaponPanPublic->animator) {
            animator->enabled = false;
            if (animator->target) animator->target->transform.localRotation = 0.0f;
        }
    }
    WeaponController::DisableWeapone();
}

// Groot.

void GrootWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                 int index) {
    WeaponController::Init(settings, weaponData, index);
    weaponPanPublic = dynamic_cast<GrootWeaponPublic*>(settings);
    circleCollider2d = boxCollider2d;  // its one solid collider is a circle
}

void GrootWeaponController::StartMove() {
    WeaponController::StartMove();
    // FinshFire turns this collider off, so a reused pod would otherwise fly without it.
    if (circleCollider2d) circleCollider2d->SetEnabled(true);
}

void GrootWeaponController::Fire(float force, float engle, bool ai) {
    // A roll flag left over from an earlier shot would send Tick down the rolling branch during
    // flight.
    isDoingMoveToTarget = false;
    WeaponController::Fire(force, engle, ai);
    GetInfoCompetitor();
}

void GrootWeaponController::Fire(engine::Vec2 posTarget, float engle, bool ai) {
    isDoingMoveToTarget = false;
    WeaponController::Fire(posTarget, engle, ai);
    GetInfoCompetitor();
}

// The opponent's position is a snapshot taken at launch. The roll's direction is chosen from it
// later, so a move by the opponent in between is not followed. If there is no root, the previous
// position remains.
void GrootWeaponController::GetInfoCompetitor() {
    playerCompetitor = playerController ? playerController->Competitor() : nullptr;
    if (playerCompetitor && playerCompetitor->DuelistRoot())
        posPlayerCompetitor = playerCompetitor->DuelistRoot()->transform.position();
}

void GrootWeaponController::Tick() {
    // The base Tick runs only while the pod is not rolling; during the roll the checks below take
    // its place.
    if (!isDoingMoveToTarget) {
        WeaponController::Tick();
        return;
    }
    if (isEnded) return;
    rollTime_ += time().deltaTime;
    const float moved = std::fabs(transform().position().x - posXStartRoll);
    const float speed = rig2d && rig2d->body() ? rig2d->body()->Speed() : 0.0f;
    // The first 0.1 seconds are exempt because the pod starts from rest and would count as settled
    // before the push shows in its speed. At 20 units per second the 5 units take about 0.25
    // seconds, so timeRollMax matters only for a pod that is slowed or held up.
    const bool settled = rollTime_ > 0.1f && speed < speedSettled;
    if (moved >= distMoveMaxTarget || settled || rollTime_ > timeRollMax) EndRoll();
}

void GrootWeaponController::ColliderFlatForm(const engine::ContactInfo&) {
    // While it rolls, the ground it rolls on is no landing.
    if (isStop || isDoingMoveToTarget || isEnded) return;
    // The landing is not reported here; that waits for EndRoll, after the rest and the roll.
    StopBody(engine::Constraints::None);
    StartSequence(IEStartMove());
}

engine::Sequence GrootWeaponController::IEStartMove() {
    co_await engine::Wait{timeEndColliderFlatform};
    SetStartMoveTotarget();
}

void GrootWeaponController::SetStartMoveTotarget() {
    // Checked again because the shot may have ended during the wait.
    if (isEnded || !rig2d || !rig2d->body()) return;
    isDoingMoveToTarget = true;
    isStop = false;  // it can still strike the opponent it rolls into
    rollTime_ = 0.0f;
    posXStartRoll = transform().position().x;
    // A pod at x = 3 with the opponent at -4 is pushed with -5000. An unknown opponent, or one at
    // the same x, gives a push to the right.
    const float side =
        playerCompetitor && posPlayerCompetitor.x < transform().position().x ? -1.0f : 1.0f;
    engine::Body* body = rig2d->body();
    body->ReleaseConstraints();
    // The body must be dynamic before the push, since a force does not move a static or kinematic
    // one.
    body->SetType(engine::BodyType::Dynamic);
    body->AddForce({side * forceRoll, 0.0f});
}

void GrootWeaponController::EndRoll() {
    // Cleared first, so the next Tick cannot end the same roll again. FinshFire follows only if
    // ReportHitPlatform accepts the report.
    isDoingMoveToTarget = false;
    StopBody();
    if (ReportHitPlatform()) FinshFire();
}

void GrootWeaponController::FinshFire() {
    // Also cleared here for a shot that finishes without passing through EndRoll. With the
    // collider off, the burst pod can touch nothing more.
    isDoingMoveToTarget = false;
    if (circleCollider2d) circleCollider2d->SetEnabled(false);
    WeaponController::FinshFire();
    if (weaponPanPublic) Show(weaponPanPublic->objExplosion, true);
    if (playerController) playerController->PlayWeaponSound("PlayerPanOnTarget");
}

void GrootWeaponController::DisableWeapone() {
    isDoingMoveToTarget = false;
    if (weaponPanPublic) Show(weaponPanPublic->objExplosion, false);
    WeaponController::DisableWeapone();
}

}  // namespace parabola
