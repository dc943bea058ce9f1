/*
 * Runs a burst's child projectiles from launch to pool. Fire stamps a child with its parent and
 * the parent's current shot serial, clears the flags left from its last flight and hands over to
 * the virtual Launch. Contacts, the flight limits and the final hide all lead to ReportEnd, where
 * isChildEnded lets one report through per firing. The TF and Cell kinds also swap their texture
 * object for an explosion object at the end, and swap back before the next flight.
 */
#include "game/weapons/weapon_child_controllers.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/hub/object_pool_manager.h"
#include "game/weapons/split_publics.h"
#include "game/weapons/split_weapons.h"
#include "game/weapons/weapon_damage.h"
#include "game/weapons/weapon_duelist.h"
#include "game/weapons/weapon_public.h"

namespace parabola {
namespace {

void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void WeaponChildController::Fire(float force, float engle, SplitWeaponController* parent) {
    weaponParent = parent;
    parentShot = parent ? parent->shotSerial : -1;
    isChildEnded = false;
    isAI = parent && parent->isAI;
    if (rig2d && rig2d->body()) {
        // A reused child still has the frozen static body that StopBody left, so it must be freed
        // before Launch can move it.
        rig2d->body()->ReleaseConstraints();
        rig2d->body()->SetType(engine::BodyType::Dynamic);
    }
    isInit = true;
    isStop = false;
    isEnded = false;
    // Cleared so that this flight's ReturnToPool stores the child again.
    isPooled = false;
    timeFlight = 0.0f;
    Launch(force, engle);
}

void WeaponChildController::Launch(float force, float engle) {
    const float a = engle * engine::kDeg2Rad;
    // A force of 30 at -30 degrees gives a velocity of about (26, -15).
    LaunchWith(engine::Vec2{std::cos(a), std::sin(a)} * force);
}

// Both flags are set before the parent is told, so a call that comes back here during the report
// does nothing. A child fired in shot 4 whose parent is now on shot 5 is marked as ended, but the
// parent hears nothing.
void WeaponChildController::ReportEnd(bool hitPlayer) {
    if (isChildEnded) return;
    isChildEnded = true;
    isEnded = true;
    if (weaponParent && weaponParent->shotSerial == parentShot)
        weaponParent->WeaponChildEnd(hitPlayer);
}

// The miss is reported at once, without the timeEndColliderFlatform wait of a plain weapon. A
// resting child ignores further contacts through isStop.
void WeaponChildController::ColliderFlatForm(const engine::ContactInfo&) {
    if (isStop) return;
    StopBody();
    ShowEnd();
    ReportEnd(false);
    FinshFire();
}

void WeaponChildController::ColliderPlayer(const engine::ContactInfo& contact) {
    if (isStop) return;
    WeaponDuelist* struck = PlayerOf(*contact.other);
    playerCollision = struck;
    if (!struck || !playerController) return;
    if (struck->IdDuelist() == playerController->IdDuelist()) return;  // flies on
    // This sets typeHit, which the damage below reads, so it has to come first. A Cell child skips
    // it and strikes with the BODY value that DisableWeapone restores.
    if (FindsBodyPart()) ShowClingCharacter(*struck, contact.other->Name());
    StopBody();
    // A child hurts with its parent's record, by its parent hero's rule.
    const int parentId = weaponParent ? WeaponIdOf(*weaponParent) : -1;
    struck->TakeHit(*this, DirectHitDamage(DamageRuleOf(parentId), data, typeHit), data,
                    static_cast<int>(typeHit), true);
    FinshFire();
    ReportEnd(true);
    ShowFxBlood(typeHit);
    ShowEnd();
}

// Reached from the base Tick when the flight runs too long or leaves the bounds. A TF card still
// shows its explosion here through its own FinshFire, while a Cell child shows none, as only its
// contacts call ShowEnd.
void WeaponChildController::EndAsMiss() {
    if (isChildEnded) return;
    StopBody();
    ReportEnd(false);
    FinshFire();
}

void WeaponChildController::FinshFire() {
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    CountHideWeapon();
}

void WeaponChildController::DisableWeapone() {
    // An end it never reported (its scene's shot was cut short) still counts for its parent.
    ReportEnd(false);
    WeaponController::DisableWeapone();
}

// Stored under indexSave rather than the weapon id that the base class uses.
void WeaponChildController::ReturnToPool() {
    if (isPooled) return;
    isPooled = true;
    if (ObjectPoolManager* pool = poolManager.Get())
        pool->StoreWeaponChild(indexSave, gameObject());
}

// TF's cards.

void TfChildWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                   int index) {
    WeaponChildController::Init(settings, weaponData, index);
    // Null when the settings are of another type; the card then flies and reports as usual,
    // without the visual swaps.
    childPublic_ = dynamic_cast<TfWeaponChildPublic*>(settings);
}

void TfChildWeaponController::Launch(float force, float engle) {
    if (childPublic_) {
        Show(childPublic_->fxExplosion, false);
        Show(childPublic_->objTexture, true);
    }
    WeaponChildController::Launch(force, engle);
}

void TfChildWeaponController::Tick() {
    WeaponChildController::Tick();
    // Tested after the base Tick, which may itself have just ended the card as a miss.
    if (!isFire || isStop || isChildEnded) return;
    if (transform().position().y <= limitedY) return;
    // Out over the top of the arena: ended at once, and straight back to its pool.
    StopBody();
    // FinshFire is not called on this path, so no hide timer runs and the card has to be hidden
    // and pooled right here.
    gameObject()->SetActive(false);
    ReportEnd(false);
    isFire = false;
    ReturnToPool();
}

void TfChildWeaponController::ShowEnd() {
    if (!childPublic_) return;
    Show(childPublic_->objTexture, false);
    Show(childPublic_->fxExplosion, true);
}

void TfChildWeaponController::FinshFire() {
    ShowEnd();
    // With isFire off, ContactEnter drops later contacts while the explosion is still showing.
    isFire = false;
    WeaponChildController::FinshFire();
}

void TfChildWeaponController::DisableWeapone() {
    if (childPublic_) {
        Show(childPublic_->fxExplosion, false);
        Show(childPublic_->objTexture, true);
    }
    WeaponChildController::DisableWeapone();
}

// Cell's children.

void CellChildWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                     int index) {
    WeaponChildController::Init(settings, weaponData, index);
    childPublic_ = dynamic_cast<CellWeaponChildPublic*>(settings);
}

void CellChildWeaponController::StartMove() {
    WeaponChildController::StartMove();
    isRotating = false;
}

// Leaves the rotation alone, but keeps the two other jobs of the base method: waking the pooled
// object and syncing its body.
void CellChildWeaponController::RotationFisrt(engine::Vec2) {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (rig2d) rig2d->SyncFromObject();
}

// Does not go through LaunchWith, so it has to wake the object, start the move, arm isFire and
// note the frame itself.
void CellChildWeaponController::Launch(float force, float engle) {
    if (childPublic_) {
        Show(childPublic_->fxExplosion, false);
        Show(childPublic_->objTexture, true);
    }
    const float a = engle * engine::kDeg2Rad;
    RotationFisrt({});
    if (rig2d && rig2d->body()) {
        // Cleared first so that the push alone decides the child's speed.
        rig2d->body()->SetVelocity({});
        // Pushed outwards: the force acts over one fixed step.
        rig2d->body()->AddForce(engine::Vec2{std::cos(a), std::sin(a)} * force);
    }
    StartMove();
    isFire = true;
    frameFired = time().frameCount;
}

void CellChildWeaponController::ShowEnd() {
    if (!childPublic_) return;
    Show(childPublic_->objTexture, false);
    Show(childPublic_->fxExplosion, true);
}

void CellChildWeaponController::DisableWeapone() {
    if (childPublic_) {
        Show(childPublic_->fxExplosion, false);
        Show(childPublic_->objTexture, true);
    }
    WeaponChildController::DisableWeapone();
}

}  // namespace parabola
