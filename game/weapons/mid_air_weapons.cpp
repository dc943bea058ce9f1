/*
 * Runs two weapons whose skill opens an area around them in mid-air. The bomb opens its area in
 * ActiveWeapon and TriggerEnter deals the area damage; a landing or a direct hit shows only the
 * small explosion. The hammer's area takes a callback: a catch starts ShowDamageWeapon, which
 * drains the caught duelist and then raises the hit event, while an empty field ends in a platform
 * report. If it meets a platform first, CheckEndCollsionFlatform polls until it rests. Launch and
 * disable both reset the area and the looks.
 */
#include "game/weapons/mid_air_weapons.h"

#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/weapons/mid_air_publics.h"
#include "game/weapons/weapon_damage.h"
#include "game/weapons/weapon_duelist.h"

namespace parabola {
namespace {

void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// The bomb.

void JokerWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                 int index) {
    WeaponController::Init(settings, weaponData, index);
    jokerWeaponPublic = dynamic_cast<JokerWeaponPublic*>(settings);
    // Bound even without a matching record, then with a null trigger; the looks are instead
    // guarded wherever they are used.
    blast.Bind(*this, jokerWeaponPublic ? jokerWeaponPublic->boxTrigger : nullptr);
}

void JokerWeaponController::OnLaunched() {
    SkillWeaponController::OnLaunched();
    blast.Close();
    if (jokerWeaponPublic) {
        Show(jokerWeaponPublic->objTexture, true);
        Show(jokerWeaponPublic->objExplosion, false);
        Show(jokerWeaponPublic->objExplosionNormal, false);
    }
}

void JokerWeaponController::ShowFx(bool isActive) {
    if (jokerWeaponPublic) {
        Show(jokerWeaponPublic->objExplosion, isActive);
        // The two explosions exclude each other: true shows the detonation, false the small blast,
        // and the drawing goes in both cases.
        Show(jokerWeaponPublic->objExplosionNormal, !isActive);
        Show(jokerWeaponPublic->objTexture, false);
    }
    if (playerController) playerController->PlayWeaponSound("PlayerJorkerExplotion");
}

void JokerWeaponController::ActiveWeapon() {
    isCheckActive = false;
    // A bomb that has landed or struck never detonates afterwards.
    if (isStop || isEnded || !isFire) return;
    // The solid collider goes off before the area opens, so the detonating bomb cannot also score
    // a direct hit or a landing.
    if (boxCollider2d) boxCollider2d->SetEnabled(false);
    ShowFx(true);
    blast.Open(checkDelay);
}

void JokerWeaponController::TriggerEnter(engine::Collider& self, engine::Collider& other) {
    // No skill flag is passed, unlike in the landing-blast family: this area opens only through
    // ActiveWeapon.
    blast.TriggerEnter(self, other, AreaHitDamage(DamageRuleOf(WeaponIdOf(*this)), data));
}

void JokerWeaponController::ColliderFlatForm(const engine::ContactInfo&) {
    if (isStop || isEnded) return;
    StopBody();
    IEEndColliderFlatform();
    ShowFx(false);  // the landing blast has no area
}

void JokerWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    if (StrikeDuelist(contact, true)) ShowFx(false);
}

void JokerWeaponController::DisableWeapone() {
    if (jokerWeaponPublic) {
        Show(jokerWeaponPublic->objTexture, true);
        Show(jokerWeaponPublic->objExplosion, false);
        Show(jokerWeaponPublic->objExplosionNormal, false);
    }
    blast.Close();
    isCheckActive = false;
    WeaponController::DisableWeapone();
    // Undoes the switch-off in ActiveWeapon, so a bomb that detonated does not go back for reuse
    // without its solid collider.
    if (boxCollider2d) boxCollider2d->SetEnabled(true);
}

void JokerWeaponController::GetInfoCompetitorOnTarget() {
    DrawOnTargetDistance();
    DrawOnTargetHeight();
}

void JokerWeaponController::ActiveWeaponOnTarget() {
    // Both tests must pass: a bomb near enough but far above the opponent holds its fire until it
    // comes within the height range.
    if (NearTest() && InHeightTest()) ActiveWeapon();
}

void JokerWeaponController::ActiveWeaponMiss() {
    if (AtMissPointTest()) ActiveWeapon();
}

// The hammer.

void ThorWeaponController::Init(WeaponPublic* settings, const WeaponShopData* weaponData,
                                int index) {
    WeaponController::Init(settings, weaponData, index);
    // The integer part of 2 / 0.1; the hair keeps float rounding from making it 19.
    numberUpdate = static_cast<int>(timeShowDamage / timeUpdateShowDamage + 1e-3f);
    thorWeaponPublic = dynamic_cast<ThorWeaponPublic*>(settings);
    blast.Bind(*this, thorWeaponPublic ? thorWeaponPublic->boxTrigger : nullptr);
}

void ThorWeaponController::OnLaunched() {
    SkillWeaponController::OnLaunched();
    blast.Close();
    isCheckEndFlatform = false;
    // A duelist caught by an earlier shot must not be drained by this one.
    caught_ = nullptr;
    Show(transTexutreWeapon, true);
    if (thorWeaponPublic) Show(thorWeaponPublic->objActiveSkill, false);
}

void ThorWeaponController::ActiveWeapon() {
    isCheckActive = false;
    // The platform flag needs its own test, because a bouncing hammer has neither isStop nor
    // isEnded set by its landing.
    if (isStop || isEnded || !isFire || isCheckEndFlatform) return;
    if (thorWeaponPublic) Show(thorWeaponPublic->objActiveSkill, true);
    // With the defaults the area is given 2.0 + 0.1 = 2.1 seconds, slightly longer than the
    // field's nominal time. The callback handles a field that caught nobody.
    blast.Open(timeShowDamage + 0.1f, [this] { CheckColliderPlayerWhenActiveTrigger(); });
    if (playerController) playerController->PlayWeaponSound("PlayerThorEletric");
}

void ThorWeaponController::CheckColliderPlayerWhenActiveTrigger() {
    // When the report is refused, the camera, the hide timer and the looks are left alone.
    if (!ReportHitPlatform()) return;
    if (playerController) playerController->HandCameraToOpponent();
    CountHideWeapon();
    HideHammer();
}

void ThorWeaponController::HideHammer() {
    // Out of sight at once; the object stays active so that the hide timer pools it.
    if (thorWeaponPublic) Show(thorWeaponPublic->objActiveSkill, false);
    Show(transTexutreWeapon, false);
}

void ThorWeaponController::TriggerEnter(engine::Collider& self, engine::Collider& other) {
    WeaponDuelist* struck = blast.Catch(self, other);
    if (!struck) return;
    // Stored before ActiveAttackPlayer, which reads the caught duelist from here and does nothing
    // when it is null.
    caught_ = struck;
    ActiveAttackPlayer();
    if (playerController) playerController->HandCameraToOpponent();
}

void ThorWeaponController::ActiveAttackPlayer() {
    countShow = 0;
    if (!caught_) return;
    caught_->TakeHit(*this, 0.0f, data, static_cast<int>(typeHit), false);
    StartSequence(ShowDamageWeapon());
}

engine::Sequence ThorWeaponController::ShowDamageWeapon() {
    // Fetched once before the first wait, so every tick costs the same.
    const float tick = AreaHitDamage(DamageRuleOf(WeaponIdOf(*this)), data);
    // Counts 1 to 20 with a 0.1 second wait before each tick, about 2 seconds in all; at 21 the
    // loop ends. ActiveAttackPlayer must reset countShow first, or a later catch would get no
    // ticks.
    while (++countShow <= numberUpdate) {
        co_await engine::Wait{timeUpdateShowDamage};
        // Tested again after each wait, since a launch or a disable may have cleared it meanwhile.
        if (caught_) caught_->TakeSilentHit(tick, data, static_cast<int>(TypeHit::BODY));
    }
    co_await engine::Wait{0.0f};
    if (rig2d && rig2d->body()) rig2d->body()->SetType(engine::BodyType::Static);
    // Held where it stands before it hears it was hit: its fall must not move it.
    if (caught_) caught_->HoldStillWhenFalling();
    if (!isEnded && playerController) {
        // Set before the event is raised, so a listener that calls back into the weapon finds the
        // shot already ended and no second result is sent.
        isEnded = true;
        if (EventManagerIngame::instance)
            EventManagerIngame::instance->SendHitPlayer.Raise(playerController->IdDuelist(), this,
                                                              static_cast<int>(typeHit));
    }
    CountHideWeapon();
    HideHammer();
}

void ThorWeaponController::ColliderFlatForm(const engine::ContactInfo&) {
    if (isStop || isEnded) return;
    // It keeps bouncing and rolling, and can still strike the opponent; the skill is gone.
    isMove = false;
    // Set before the poll starts: the flag keeps the poll going and also blocks ActiveWeapon.
    isCheckEndFlatform = true;
    StartSequence(CheckEndCollsionFlatform());
    isCheckActive = false;
}

engine::Sequence ThorWeaponController::CheckEndCollsionFlatform() {
    while (true) {
        co_await engine::Wait{0.5f};
        // A direct hit or a disable during the wait clears the flag, and the poll leaves without a
        // report.
        if (!isCheckEndFlatform || isEnded) co_return;
        const float speed = rig2d && rig2d->body() ? rig2d->body()->Speed() : 0.0f;
        // A speed of 0.4 waits another half second, 0.05 counts as rest; a missing body reads as 0
        // and so as rest too.
        if (speed >= 0.1f) continue;
        // Cleared before reporting, so any other poll started by an earlier bounce leaves at its
        // next check.
        isCheckEndFlatform = false;
        StopBody();
        if (ReportHitPlatform()) {
            CountHideWeapon();
            if (playerController) playerController->HandCameraToOpponent();
        }
        co_return;
    }
}

void ThorWeaponController::ColliderPlayer(const engine::ContactInfo& contact) {
    if (isStop || isEnded || !contact.other) return;
    WeaponDuelist* struck = PlayerOf(*contact.other);
    playerCollision = struck;
    // The thrower's own body is ignored by comparing duelist ids, so the hammer can touch it
    // without ending the shot.
    if (!struck || !playerController || struck->IdDuelist() == playerController->IdDuelist())
        return;
    ShowClingCharacter(*struck, contact.other->Name());
    // Unlike the other weapons the hammer is not stopped: it falls away from the body.
    isStop = true;
    isMove = false;
    // Set ahead of the hit and the event: the hammer keeps falling afterwards, and its later
    // contacts must neither strike nor report again.
    isEnded = true;
    struck->TakeHit(*this, DirectHitDamage(DamageRuleOf(WeaponIdOf(*this)), data, typeHit), data,
                    static_cast<int>(typeHit), true);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendHitPlayer.Raise(playerController->IdDuelist(), this,
                                                          static_cast<int>(typeHit));
    FinshFire();
    ShowFxBlood(typeHit);
}

void ThorWeaponController::FinshFire() {
    // The solid collider stays on: the hammer still bounces off what it meets.
    isCheckActive = false;
    // Stops a rest poll begun by an earlier bounce, which would otherwise go on after the hit.
    isCheckEndFlatform = false;
    if (playerController) {
        playerController->HandCameraToOpponent();
        playerController->PlayWeaponSound("PlayerArcherOnTarget");
    }
    CountHideWeapon();
}

void ThorWeaponController::DisableWeapone() {
    blast.Close();
    isCheckEndFlatform = false;
    caught_ = nullptr;
    // Undoes HideHammer, which hides the drawing while leaving the object active.
    Show(transTexutreWeapon, true);
    if (thorWeaponPublic) Show(thorWeaponPublic->objActiveSkill, false);
    WeaponController::DisableWeapone();
    if (boxCollider2d) boxCollider2d->SetEnabled(true);
}

// Draws both values because ActiveWeaponOnTarget tests both distance and height.
void ThorWeaponController::GetInfoCompetitorOnTarget() {
    DrawOnTargetDistance();
    DrawOnTargetHeight();
}

void ThorWeaponController::ActiveWeaponOnTarget() {
    if (NearTest() && InHeightTest()) ActiveWeapon();
}

void ThorWeaponController::ActiveWeaponMiss() {
    // No height test here: reaching the miss point alone opens the field.
    if (AtMissPointTest()) ActiveWeapon();
}

}  // namespace parabola
