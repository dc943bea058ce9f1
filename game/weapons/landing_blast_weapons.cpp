/*
 * Runs the landing-blast projectiles through one shared cycle. Init binds the record's parts and
 * trigger box, OnLaunched resets the looks and closes the area, and DisableWeapone clears the shot
 * for the next one. A platform contact opens the area and shows the explosion, with damage
 * following through TriggerEnter, while a struck duelist goes through StrikeDuelist. IronMan and
 * Venom add a skill whose flag SkillUsed reads back when damage is worked out, so the flag must
 * last until DisableWeapone.
 */
#include "game/weapons/landing_blast_weapons.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/math/vec2.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/foundation/string_helper.h"
#include "game/weapons/landing_blast_publics.h"
#include "game/weapons/weapon_damage.h"
#include "game/weapons/weapon_duelist.h"

namespace parabola {
namespace {

// Accepts null, which lets a hero leave out parts it has no drawing for.
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// The family.

void LandingBlastWeaponController::BindLooks(const BlastLooks& looks, engine::Collider* trigger) {
    looks_ = looks;
    // A record without its own drawing uses transTexutreWeapon, so the explosion still has
    // something to hide.
    if (!looks_.texture) looks_.texture = transTexutreWeapon;
    blast.Bind(*this, trigger);
}

void LandingBlastWeaponController::OnLaunched() {
    SkillWeaponController::OnLaunched();
    // An area left open from an earlier shot would otherwise hurt during the flight.
    blast.Close();
    Show(looks_.texture, true);
    SetFxStart(true);
}

void LandingBlastWeaponController::SetFxStart(bool isStart) {
    Show(looks_.trail, isStart);
    Show(looks_.fx, isStart);
    Show(looks_.explosion, !isStart);
}

// Sets the parts one by one instead of calling SetFxStart(false), because IronMan's override of
// that keeps the trail lit and the exhaust would outlive the explosion.
void LandingBlastWeaponController::ShowFx() {
    Show(looks_.texture, false);
    Show(looks_.explosion, true);
    Show(looks_.trail, false);
    Show(looks_.fx, false);
    if (playerController) playerController->PlayWeaponSound(ExplosionSound());
}

void LandingBlastWeaponController::ColliderFlatForm(const engine::ContactInfo&) {
    // Later contacts of a finished shot are dropped; without this a bounce would open the area and
    // play the sound again.
    if (isStop || isEnded) return;
    blast.Open(checkDelay);
    ShowFx();
}

void LandingBlastWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    // A direct hit opens no area.
    if (StrikeDuelist(contact, true, SkillUsed())) ShowFx();
}

// Damage is worked out when something enters the area, not at landing, so SkillUsed must still
// hold its value then.
void LandingBlastWeaponController::TriggerEnter(engine::Collider& self, engine::Collider& other) {
    blast.TriggerEnter(self, other,
                       AreaHitDamage(DamageRuleOf(WeaponIdOf(*this)), data, SkillUsed()));
}

void LandingBlastWeaponController::DisableWeapone() {
    blast.Close();
    Show(looks_.texture, true);
    SetFxStart(false);
    WeaponController::DisableWeapone();
}

// BatMan.

void BatManWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                  int index) {
    WeaponController::Init(settings, weaponData, index);
    // A record of another type gives null; the looks and the area then stay unbound.
    batmanPublic = dynamic_cast<BatManWeaponPublic*>(settings);
    if (batmanPublic)
        BindLooks({batmanPublic->objTexture, batmanPublic->objTrail, batmanPublic->objFx,
                   batmanPublic->objExplosion},
                  batmanPublic->boxTrigger);
}

void BatManWeaponController::RotationWeapon() {
    if (!rig2d || !rig2d->body() || !transTexutreWeapon) return;
    // Rolls the way it travels: flying right gives 40 * 1 * -1 = -40 degrees a call, clockwise, a
    // full turn in nine calls. A zero x speed counts as flying right.
    directionSpin = rig2d->body()->Velocity().x < 0.0f ? 1.0f : -1.0f;
    transTexutreWeapon->transform.localRotation +=
        speedRotation * directionSpinVector * directionSpin;
}

// HarlyQueen.

void HarlyQueenWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                      int index) {
    WeaponController::Init(settings, weaponData, index);
    harlyQueenPublic = dynamic_cast<HarlyQueenWeaponPublic*>(settings);
    if (harlyQueenPublic)
        BindLooks({harlyQueenPublic->objTexture, harlyQueenPublic->objTrail,
                   harlyQueenPublic->objFx, harlyQueenPublic->objExplosion},
                  harlyQueenPublic->boxTrigger);
}

// IronMan.

void IronManWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                   int index) {
    WeaponController::Init(settings, weaponData, index);
    ironmanWeaponPublic = dynamic_cast<IronManWeaponPublic*>(settings);
    if (ironmanWeaponPublic)
        BindLooks({ironmanWeaponPublic->objTexture, ironmanWeaponPublic->objFxTrail, nullptr,
                   ironmanWeaponPublic->objFxExplosion},
                  ironmanWeaponPublic->boxTrigger);
}

// Overridden so that the reset in DisableWeapone leaves the exhaust on; ShowFx still hides it at
// the explosion, and the next launch shows it again.
void IronManWeaponController::SetFxStart(bool isStart) {
    // The exhaust burns all the way.
    Show(looks_.trail, true);
    Show(looks_.explosion, !isStart);
}

void IronManWeaponController::ActiveWeapon() {
    // Cleared ahead of the guard, so a refused call ends the check as well.
    isCheckActive = false;
    if (isStop || !isFire || !rig2d || !rig2d->body()) return;
    // Along the rocket's own heading as last turned, which already points the way it flies.
    const engine::Vec2 heading = engine::FromAngle(transform().localRotation);
    // The push adds to the present velocity instead of replacing it. A heading of 0 degrees gives
    // (10000, 0), one of 90 degrees (0, 10000).
    rig2d->body()->AddForce(heading * forceActive);
    // Holds the nose on the boost heading from here on.
    isRotating = false;
    isDoingActive = true;
}

void IronManWeaponController::ActiveWeaponOnTarget() {
    if (NearTest()) ActiveWeapon();
}

// Same test as the on-target shot; the two differ in the distance drawn beforehand by the
// GetInfoCompetitor methods.
void IronManWeaponController::ActiveWeaponMiss() {
    if (NearTest()) ActiveWeapon();
}

void IronManWeaponController::DisableWeapone() {
    isDoingActive = false;
    LandingBlastWeaponController::DisableWeapone();
}

// Venom.

void VenomWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                 int index) {
    WeaponController::Init(settings, weaponData, index);
    venomWeaponPublic = dynamic_cast<VenomWeaponPublic*>(settings);
    if (venomWeaponPublic)
        BindLooks({venomWeaponPublic->objTexture, nullptr, venomWeaponPublic->objFx,
                   venomWeaponPublic->objFxExplosion},
                  venomWeaponPublic->boxTrigger);
}

void VenomWeaponController::ActiveWeapon() {
    isCheckActive = false;
    // A landed glob never dives: it would sink through the floor.
    if (isStop || !isFire || !rig2d || !rig2d->body()) return;
    // Replaces the whole velocity, so all sideways motion is lost and the glob falls from where it
    // is.
    rig2d->body()->SetVelocity({0.0f, -speedDive});
    isRotating = false;
    transform().localRotation = -90.0f;
    // The rotation was written on the object directly, so the body has to be brought into line
    // with it.
    rig2d->SyncFromObject();
    isWeaponActived = true;
}

// Called by the base contact methods; it turns the glob upright before the explosion appears,
// undoing the -90 degrees of a dive.
void VenomWeaponController::ShowFx() {
    transform().localRotation = 0.0f;  // the splash stands upright
    if (rig2d) rig2d->SyncFromObject();
    LandingBlastWeaponController::ShowFx();
}

void VenomWeaponController::GetInfoCompetitorMiss() {
    DrawWideMissDistance();
    WeaponController::GetInfoCompetitorMiss();
}

// Casts a ray straight down and judges by the first thing hit. A player counts only if it is the
// opponent, so the shooter standing in between gives false. A platform counts if a blast at the
// hit point would reach the opponent; anything else, or nothing within kDiveReach, gives false.
bool VenomWeaponController::DiveCatchesOpponent() const {
    if (!playerCompetitor || !gameObject()->scene()) return false;
    const auto& world = engine::PhysicsScene::Of(*gameObject()->scene()).world;
    constexpr float kDiveReach = 100.0f;
    const auto hit = world.Raycast(transform().position(), {0.0f, -1.0f}, kDiveReach);
    if (!hit || !hit->collider) return false;
    if (hit->collider->CompareTag(StringHelper::TAG_PLAYER))
        return PlayerOf(*hit->collider) == playerCompetitor;
    return hit->collider->CompareTag(StringHelper::TAG_FLATFROM) &&
           blast.WouldCatch(hit->point, *playerCompetitor);
}

void VenomWeaponController::ActiveWeaponOnTarget() {
    // The ray is cast only once the near test passes. A dive that would not catch is simply not
    // started, and the flight goes on.
    if (NearTest() && DiveCatchesOpponent()) ActiveWeapon();
}

void VenomWeaponController::ActiveWeaponMiss() {
    if (AtMissPointTest()) ActiveWeapon();
}

void VenomWeaponController::DisableWeapone() {
    isWeaponActived = false;
    LandingBlastWeaponController::DisableWeapone();
}

}  // namespace parabola
