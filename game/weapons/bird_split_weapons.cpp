/*
 * Settles how the Wolf, TF and Cell weapons end in the birds hunt. For TF and Cell a bird and a
 * platform lead to the same ending, StopBody and then FinshFire, which turns the collider off and
 * starts the hide timer; a bird is told of the hit first. Wolf and TF also end when their children
 * have.
 */
#include "game/weapons/bird_split_weapons.h"

#include "engine/core/object.h"
#include "game/weapons/split_publics.h"
#include "game/weapons/weapon_animator.h"
#include "game/weapons/weapon_duelist.h"

namespace parabola {
namespace {

void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Wolf.

void WolfWeaponBirdController::FinshFire() {
    PlainBirdWeapon<WolfWeaponController>::FinshFire();
    isCheckActive = false;
}

void WolfWeaponBirdController::AllChildrenEnded() {
    // The third claw has ended: the parent is put away at once, with nothing to report.
    isEnded = true;
    // Called directly rather than through FinshFire, unlike TF's parent.
    DisableWeapone();
}

// TF.

void TfWeaponBirdController::TriggerEnter(engine::Collider& self, engine::Collider& other) {
    if (FlyingBodyMet(self) && BirdOf(other)) ColliderBirds(other);
}

void TfWeaponBirdController::ColliderBirds(engine::Collider& bird) {
    BirdTarget* target = BirdTarget::Of(bird);
    // A collider without a BirdTarget leaves the card flying, as nothing has been stopped yet.
    if (!target) return;
    target->OnCollisionWeapon();
    StopBody();
    FinshFire();
}

void TfWeaponBirdController::ColliderFlatForm(const engine::ContactInfo&) {
    if (isStop) return;
    StopBody();
    FinshFire();
}

// Shared by the bird, platform and last-card endings, so the swap from card to explosion lives
// here. Without tfWeaponPublic the timer and flags are still handled.
void TfWeaponBirdController::FinshFire() {
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    CountHideWeapon();
    if (tfWeaponPublic && tfWeaponPublic->animatorController)
        tfWeaponPublic->animatorController->SetTrigger(aniIdle);
    isCheckActive = false;
    isHitPlayer = false;
    if (tfWeaponPublic) {
        Show(tfWeaponPublic->objTextureWeapon, false);
        Show(tfWeaponPublic->objExplosion, true);
    }
}

void TfWeaponBirdController::AllChildrenEnded() {
    // The fifth card has ended.
    isFire = false;
    // Both flags are settled before FinshFire starts the hide timer.
    isEnded = true;
    FinshFire();
}

// Cell.

void CellWeaponBirdController::TriggerEnter(engine::Collider& self, engine::Collider& other) {
    if (FlyingBodyMet(self) && BirdOf(other)) ColliderBirds(other);
}

void CellWeaponBirdController::ColliderBirds(engine::Collider& bird) {
    BirdTarget* target = BirdTarget::Of(bird);
    if (!target) return;
    target->OnCollisionWeapon();
    StopBody();
    FinshFire();
    // Cell's FinshFire shows nothing, so each ending has to call this as well.
    ShowFx();
}

void CellWeaponBirdController::ColliderFlatForm(const engine::ContactInfo&) {
    // A ball that has already stopped ignores further contacts, so its burst and sound are not
    // repeated.
    if (isStop) return;
    StopBody();
    FinshFire();
    ShowFx();
}

void CellWeaponBirdController::FinshFire() {
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    CountHideWeapon();
}

// Each part is optional: without weaponPanPublic the ball still vanishes and the sound still
// plays.
void CellWeaponBirdController::ShowFx() {
    Show(transTexutreWeapon, false);
    if (weaponPanPublic) Show(weaponPanPublic->objExplosion, true);
    if (playerController) playerController->PlayWeaponSound("PlayerIronExplosion");
}

}  // namespace parabola
