/*
 * Gives Venom's glob and Thor's hammer their behaviour in the birds hunt. The glob's landing and
 * the hammer's field open an area the same way: the body is frozen, its own collider goes off and
 * the blast's trigger goes on. SightBird stores the point where a dive would meet the bird, which
 * the dive decision then uses. For the hammer, isDoingActiveSkill decides whether a bird ends the
 * shot or is only told of the hit.
 */
#include "game/weapons/bird_area_weapons.h"

#include <cmath>

#include "engine/core/object.h"
#include "game/weapons/mid_air_publics.h"
#include "game/weapons/weapon_duelist.h"

namespace parabola {
namespace {

void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// Venom.

void VenomWeaponBirdController::ColliderFlatForm(const engine::ContactInfo&) {
    if (isStop) return;
    StopBody(engine::Constraints::FreezeAll, engine::BodyType::Kinematic);
    isCheckActive = false;
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    // isActiveTrigger is not set here, so the first bird into the splash still goes through
    // OpenArea in TriggerEnter.
    if (blast.boxTrigger) blast.boxTrigger->SetEnabled(true);
    ShowFx();
    CountHideWeapon();
}

// The fall time is the height down to the bird over the dive speed: a bird 6 below, with a dive of
// 12, is reached in 0.5 s, and at 3 per second across it will be 1.5 further on. With no dive
// speed the bird's present centre is used.
float VenomWeaponBirdController::MeetingX(const BirdSighting& bird, engine::Vec2 toBird) const {
    const float fall = speedDive > 0.0f ? -toBird.y / speedDive : 0.0f;
    return bird.Centre().x + bird.velocity.x * fall;
}

// A bird level with the glob or above it is refused first, as a dive only goes down. A bird 2 wide
// must then be met less than 1 to either side.
bool VenomWeaponBirdController::SkillFaces(const BirdSighting& bird, engine::Vec2 toBird) const {
    if (toBird.y >= 0.0f) return false;
    const float halfWidth = (bird.body.max.x - bird.body.min.x) * 0.5f;
    return std::fabs(MeetingX(bird, toBird) - transform().position().x) < halfWidth;
}

void VenomWeaponBirdController::SightBird(const BirdSighting& bird) {
    ExplosiveBirdWeapon::SightBird(bird);
    // After the base call, so that this x is the one that stands.
    posPlayerCompetitor.x = MeetingX(bird, bird.Centre() - transform().position());
}

// Thor.

void ThorWeaponBirdController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                    int index) {
    // The base runs first, so it cannot overwrite the shorter time that EndActiveWeapon waits for.
    ThorWeaponController::Init(settings, weaponData, index);
    timeShowDamage = 0.5f;  // the hunt's field is short
}

void ThorWeaponBirdController::OnLaunched() {
    ThorWeaponController::OnLaunched();
    // Left on from an earlier shot, the flag would keep the first bird from ending this one.
    isDoingActiveSkill = false;
}

void ThorWeaponBirdController::ActiveWeapon() {
    // Cleared before the guards, so even a refused call uses up the skill.
    isCheckActive = false;
    if (isStop || isEnded || !isFire) return;
    if (thorWeaponPublic) Show(thorWeaponPublic->objActiveSkill, true);
    isDoingActiveSkill = true;
    StopBody(engine::Constraints::FreezeAll, engine::BodyType::Kinematic);
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    if (blast.boxTrigger) blast.boxTrigger->SetEnabled(true);
    if (playerController) playerController->PlayWeaponSound("PlayerThorEletric");
    StartSequence(EndActiveWeapon());
}

engine::Sequence ThorWeaponBirdController::EndActiveWeapon() {
    co_await engine::Wait{timeShowDamage};
    isDoingActiveSkill = false;
    if (thorWeaponPublic) Show(thorWeaponPublic->objActiveSkill, false);
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    if (blast.boxTrigger) blast.boxTrigger->SetEnabled(false);
    DisableWeapone();
}

void ThorWeaponBirdController::TriggerEnter(engine::Collider&, engine::Collider& other) {
    if (!isFire || !BirdOf(other)) return;
    ColliderBirds(other);
    // While the field is on, EndActiveWeapon ends the shot, so more birds can still be told.
    if (isDoingActiveSkill) return;
    // Without the field the hammer takes this one bird and vanishes.
    isCheckEndFlatform = true;
    isCheckActive = false;
    DisableWeapone();
}

void ThorWeaponBirdController::ColliderBirds(engine::Collider& bird) {
    StopBody(engine::Constraints::FreezeAll, engine::BodyType::Kinematic);
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    if (BirdTarget* target = BirdTarget::Of(bird)) target->OnCollisionWeapon();
}

// The blast's trigger is not opened here, so a landing starts no field.
void ThorWeaponBirdController::ColliderFlatForm(const engine::ContactInfo&) {
    if (isStop) return;
    isCheckEndFlatform = true;
    isCheckActive = false;
    StopBody(engine::Constraints::FreezeAll, engine::BodyType::Kinematic);
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    CountHideWeapon();
}

void ThorWeaponBirdController::DisableWeapone() {
    isDoingActiveSkill = false;
    ThorWeaponController::DisableWeapone();
}

}  // namespace parabola
