/*
 * Gives three heroes' projectiles a skill used in mid-flight: one is thrown back the way it came,
 * one turns onto a new course, one dashes level for a set distance. Each ActiveWeapon clears
 * isCheckActive and rewrites the body's motion, and a later contact or the end of the dash
 * finishes the shot. For the last two, ActiveWeaponOnTarget and ActiveWeaponMiss decide when a
 * shooter that plays by itself starts the skill, and DisableWeapone restores the visuals for the
 * next flight.
 */
#include "game/weapons/direct_hit_skill_weapons.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "game/weapons/direct_hit_publics.h"
#include "game/weapons/weapon_duelist.h"

namespace parabola {
namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

// Works from the absolute value, so the size is kept and a repeated call changes nothing: 0.5 or
// -0.5 with `negative` set both give -0.5.
void SetScaleYSign(engine::Object* o, bool negative) {
    if (!o) return;
    float& y = o->transform.localScale.y;
    y = negative ? -std::fabs(y) : std::fabs(y);
}

}  // namespace

// Captain.

void CaptainWeaponController::RotationWeapon() {
    if (!rig2d || !rig2d->body() || !transTexutreWeapon) return;
    // Read from the current velocity at each call, so once the skill has reversed the flight the
    // spin turns the other way as well.
    directionSpin = rig2d->body()->Velocity().x < 0.0f ? 1.0f : -1.0f;
    transTexutreWeapon->transform.localRotation +=
        speedRotation * directionSpinVector * directionSpin;
}

void CaptainWeaponController::ActiveWeapon() {
    isCheckActive = false;
    if (!rig2d || !rig2d->body()) return;
    const engine::Vec2 v = rig2d->body()->Velocity();
    // A velocity of (6, -2) becomes (-6, -2.7): the horizontal speed is mirrored, while the
    // vertical one grows by 35 percent in the direction it already had.
    rig2d->body()->SetVelocity({-v.x, v.y * 1.35f});
}

void CaptainWeaponController::ColliderFlatForm(const engine::ContactInfo& contact) {
    WeaponController::ColliderFlatForm(contact);
    if (playerController) playerController->PlayWeaponSound("PlayerCapExplosion");
}

void CaptainWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    WeaponController::ColliderPlayer(contact);
    if (playerController) playerController->PlayWeaponSound("PlayerCapExplosion");
}

// Aquaman.

void AquamanWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                   int index) {
    WeaponController::Init(settings, weaponData, index);
    // Null when the record is of another type; the uses below test for that, and the shot then
    // flies without its visual changes.
    weaponAquamanPublic = dynamic_cast<AquamanWeaponPublic*>(settings);
}

void AquamanWeaponController::Fire(engine::Vec2 posTarget, float engle, bool ai) {
    // Aimed above the point: the skill's turn downward brings it back onto the body.
    WeaponController::Fire(posTarget + engine::Vec2{0.0f, posYBonusWhenOntarget}, engle, ai);
}

void AquamanWeaponController::RotationFisrt(engine::Vec2 v) {
    WeaponController::RotationFisrt(v);
    // Mirrored on both axes when flying left, so the trident and the shark stay upright.
    SetScaleYSign(transTexutreWeapon, v.x < 0.0f);
    if (weaponAquamanPublic && weaponAquamanPublic->objShark != transTexutreWeapon)
        SetScaleYSign(weaponAquamanPublic->objShark, v.x < 0.0f);
}

// The turn is mirrored by side. With a bonus of -30, a shot heading 20 degrees (right) goes to -10
// and one heading 160 (left) goes to 190, both 30 degrees lower. A shot with no horizontal speed
// is treated as flying left.
void AquamanWeaponController::DiveCourse(engine::Vec2 v, float& force, float& engle) const {
    const float theta = std::atan2(v.y, v.x) * kRadToDeg;
    force = v.Length();
    engle = v.x > 0.0f ? theta + engleBonusActive : theta - engleBonusActive;
}

engine::Vec2 AquamanWeaponController::DiveVelocity(float force, float engle) const {
    // The cap applies before the conversion: with forceMax 10 and rateConvert 2, a force of 14
    // leaves at speed 20.
    const float f = std::min(forceMax, force);
    const float a = engle * kDegToRad;
    return engine::Vec2{std::cos(a), std::sin(a)} * (f * rateConvert);
}

// Forecasts with the same two helpers the real dive uses and leaves the body alone, so a change to
// the dive's sums reaches both.
bool AquamanWeaponController::DiveMeetsOpponent() const {
    if (!rig2d || !rig2d->body()) return false;
    float force = 0.0f, engle = 0.0f;
    DiveCourse(rig2d->body()->Velocity(), force, engle);
    return CourseMeetsOpponent(DiveVelocity(force, engle));
}

void AquamanWeaponController::ActiveWeapon() {
    isCheckActive = false;
    isActiveSkill = true;
    if (!rig2d || !rig2d->body()) return;
    float force = 0.0f, engle = 0.0f;
    // The course must be taken before the velocity is cleared; afterwards the force would come out
    // as 0.
    DiveCourse(rig2d->body()->Velocity(), force, engle);
    rig2d->body()->SetVelocity({});
    FireActive(force, engle);
    if (weaponAquamanPublic) {
        Show(weaponAquamanPublic->objWeapon, false);
        Show(weaponAquamanPublic->objShark, true);
    }
}

void AquamanWeaponController::FireActive(float force, float engle) {
    if (!rig2d || !rig2d->body()) return;
    // The body is freed and made dynamic before it gets its velocity, so the dive can also start
    // from a held one.
    rig2d->body()->ReleaseConstraints();
    rig2d->body()->SetType(engine::BodyType::Dynamic);
    const engine::Vec2 v = DiveVelocity(force, engle);
    RotationFisrt(v);
    rig2d->body()->SetVelocity(v);
}

// The ending both contacts share. The visuals change only after a dive, when the explosion
// replaces shark and trident; a plain landing leaves the trident showing.
void AquamanWeaponController::AfterContact() {
    if (playerController) playerController->PlayWeaponSound("PlayerArcherOnTarget");
    if (isActiveSkill && weaponAquamanPublic) {
        Show(weaponAquamanPublic->objExplosion, true);
        Show(weaponAquamanPublic->objShark, false);
        Show(weaponAquamanPublic->objWeapon, false);
    }
}

void AquamanWeaponController::ColliderFlatForm(const engine::ContactInfo& contact) {
    // Switched off first, so a skill check that relies on it cannot start a dive on a shot that
    // has already landed.
    isCheckActive = false;
    WeaponController::ColliderFlatForm(contact);
    AfterContact();
}

void AquamanWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    isCheckActive = false;
    WeaponController::ColliderPlayer(contact);
    AfterContact();
}

void AquamanWeaponController::ActiveWeaponOnTarget() {
    // A dive that would meet a platform first turns a shot on the body into one at the ground
    // before it: steep shots keep their own course instead.
    if (NearTest() && DiveMeetsOpponent()) ActiveWeapon();
}

// A shot meant to miss skips the forecast: the near test alone starts the dive.
void AquamanWeaponController::ActiveWeaponMiss() {
    if (NearTest()) ActiveWeapon();
}

void AquamanWeaponController::DisableWeapone() {
    if (weaponAquamanPublic) {
        Show(weaponAquamanPublic->objExplosion, false);
        Show(weaponAquamanPublic->objWeapon, true);
        Show(weaponAquamanPublic->objShark, false);
    }
    // Left set, it would make the next plain landing show the explosion in AfterContact.
    isActiveSkill = false;
    WeaponController::DisableWeapone();
}

// BlackPanther.

void BlackPantherWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                        int index) {
    WeaponController::Init(settings, weaponData, index);
    weaponPanPublic = dynamic_cast<BlackPanterWeaponPublic*>(settings);
}

void BlackPantherWeaponController::StartMove() {
    WeaponController::StartMove();
    SetScaleYSign(gameObject(), false);
    // Id 0 keeps the texture's Y scale positive and any other id gets it negative, while the root
    // stays positive.
    SetScaleYSign(transTexutreWeapon, playerController && playerController->IdDuelist() != 0);
    isCheckActive = true;
    // The dash sets the gravity scale to 0 and the DisableWeapone below does not set it back
    // itself, so a new flight gets its fall back here.
    if (rig2d && rig2d->body()) rig2d->body()->SetGravityScale(1.0f);
    isDoingActive = false;
}

void BlackPantherWeaponController::Tick() {
    SkillWeaponController::Tick();
    if (isDoingActive) CheckEndMoveSkill();
}

void BlackPantherWeaponController::ActiveWeapon() {
    isCheckActive = false;
    if (!rig2d || !rig2d->body()) return;
    engine::Body* body = rig2d->body();
    // Taken before the velocity is cleared; without horizontal speed the dash goes left.
    const float side = body->Velocity().x > 0.0f ? 1.0f : -1.0f;
    // Stopped and weightless first, so the push alone makes the dash, however fast the shot was
    // flying.
    body->SetVelocity({});
    body->SetGravityScale(0.0f);
    body->AddForce({side * forceActive, 0.0f});
    // Level along the dash; the fang keeps that heading until it stops.
    RotationFisrt({side, 0.0f});
    isRotating = false;
    isDoingActive = true;
    posXStart = transform().position().x;
}

// Ends a dash that has met nothing the way a platform would: stop, effect, landing report. The
// distance is horizontal and counts both ways: from a start at x 2 with distMoveSkill 5, passing 7
// or -3 ends it.
void BlackPantherWeaponController::CheckEndMoveSkill() {
    if (std::fabs(transform().position().x - posXStart) <= distMoveSkill) return;
    isDoingActive = false;
    StopBody();
    ShowFx();
    IEEndColliderFlatform();
}

void BlackPantherWeaponController::OnStopped() {
    SkillWeaponController::OnStopped();
    isDoingActive = false;  // any stop ends the dash: its distance check cannot report again
}

void BlackPantherWeaponController::ShowFx() {
    if (weaponPanPublic) {
        Show(weaponPanPublic->objExplosion, true);
        Show(weaponPanPublic->objTextureWeapon, false);
        Show(weaponPanPublic->objTrail, false);
        Show(weaponPanPublic->objFxOverWeapon, false);
    }
    if (playerController) playerController->PlayWeaponSound("PlayerIronExplosion");
}

void BlackPantherWeaponController::ColliderFlatForm(const engine::ContactInfo&) {
    // A fang already at rest has had its landing; a second contact must not report it again.
    if (isStop) return;
    StopBody();
    ShowFx();
    IEEndColliderFlatform();
}

void BlackPantherWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    // The struck duelist does not keep this weapon as the one that last struck it.
    if (StrikeDuelist(contact, false)) ShowFx();
}

void BlackPantherWeaponController::DisableWeapone() {
    if (weaponPanPublic) {
        Show(weaponPanPublic->objExplosion, false);
        Show(weaponPanPublic->objTextureWeapon, true);
        Show(weaponPanPublic->objTrail, true);
        Show(weaponPanPublic->objFxOverWeapon, true);
    }
    isDoingActive = false;
    isCheckActive = true;
    WeaponController::DisableWeapone();
}

void BlackPantherWeaponController::GetInfoCompetitor() {
    playerCompetitor = playerController ? playerController->Competitor() : nullptr;
    if (!playerCompetitor || !playerCompetitor->DuelistRoot()) return;
    posPlayerCompetitor = playerCompetitor->DuelistRoot()->transform.position();
    posYMin = posPlayerCompetitor.y;
    posYmax = posPlayerCompetitor.y + highPlayer;
    // Starting values for both windows. The on-target draw replaces the two of them; the miss draw
    // replaces only rangerActiveX and leaves this height at the duelist's top.
    posYActiveSKill = posYmax;
    rangerActiveX = distMoveSkill;
    // No null test is needed: without a playerController the competitor is null and the method has
    // already returned.
    if (playerController->IsShotTargetAi())
        GetInfoCompetitorOnTarget();
    else
        GetInfoCompetitorMiss();
}

void BlackPantherWeaponController::GetInfoCompetitorOnTarget() {
    // The upper bound is the dash's own length, so the drawn range does not exceed what the dash
    // can cover.
    rangerActiveX = random().Range(distActiveSkillXMin, distMoveSkill);
    posYActiveSKill = random().Range(posYMin, posYmax);
}

void BlackPantherWeaponController::GetInfoCompetitorMiss() {
    rangerActiveX = random().Range(distActiveSkillXMin, distMoveSkill + bonusMissX);
}

void BlackPantherWeaponController::ActiveWeaponOnTarget() {
    const float y = transform().position().y;
    // With posYMin 0 and a drawn height of 1.2, the dash starts at or below 1.2 and above 0, level
    // with the body.
    if (NearTest() && y <= posYActiveSKill && y > posYMin) ActiveWeapon();
}

void BlackPantherWeaponController::ActiveWeaponMiss() {
    const float y = transform().position().y;
    // Starts while the fang is still clear of the duelist's top: with the top at 2 and
    // missClearance 0.5 it must be above 2.5, and the level dash then passes overhead.
    if (NearTest() && y > posYActiveSKill + missClearance) ActiveWeapon();
}

}  // namespace parabola
