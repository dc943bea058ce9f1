// The direct-hit heroes whose skill changes the course in flight: Captain's spinning shield
// turns back and climbs, Aquaman's trident turns downward and relaunches at full speed as a
// shark, BlackPanther dashes horizontally for five units. The skill is armed at launch and
// disarmed by the first stop (weapon_skill.h).
#pragma once

#include "game/weapons/weapon_skill.h"

namespace parabola {

class AquamanWeaponPublic;
class BlackPanterWeaponPublic;

class CaptainWeaponController : public SkillWeaponController {
  public:
    float speedRotation = 50.0f;       // degrees per frame
    float directionSpinVector = 1.0f;  // about z
    float directionSpin = 1.0f;

    void RotationWeapon() override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    // (vx, vy) becomes (-vx, 1.35 vy).
    void ActiveWeapon() override;

  protected:
    bool WindowsStartSkill() const override { return false; }  // the computer never uses it
};

class AquamanWeaponController : public SkillWeaponController {
  public:
    AquamanWeaponPublic* weaponAquamanPublic = nullptr;
    bool isCollisionPlayerWhenActiveTrigger = false;  // not read
    float engleBonusActive = -20.0f;
    bool isActiveSkill = false;
    float posYBonusWhenOntarget = 2.0f;

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void Fire(engine::Vec2 posTarget, float engle, bool ai) override;
    void RotationFisrt(engine::Vec2 velocityInput) override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void DisableWeapone() override;
    void GetInfoCompetitorOnTarget() override { DrawOnTargetDistance(); }
    void GetInfoCompetitorMiss() override { DrawWideMissDistance(); }
    void ActiveWeaponOnTarget() override;
    void ActiveWeaponMiss() override;
    // Turns the course 20 degrees downward and relaunches at full speed as the shark.
    void ActiveWeapon() override;
    void FireActive(float force, float engle);
    // Whether the shark, leaving now, would strike the opponent before any platform.
    bool DiveMeetsOpponent() const;

  private:
    // The shark's force and angle from the trident's velocity `v`, and its launch velocity.
    void DiveCourse(engine::Vec2 v, float& force, float& engle) const;
    engine::Vec2 DiveVelocity(float force, float engle) const;
    void AfterContact();
};

// Our vertical windows before the computer dashes: a shot meant to hit dashes once the weapon
// has come down to the drawn height posYActiveSKill and is still above the opponent's feet, so
// the dash runs into the body; a shot meant to miss dashes only while the weapon is more than
// missClearance above the opponent's head, so the dash passes over it.
class BlackPantherWeaponController : public SkillWeaponController {
  public:
    bool isCollisionPlayerWhenActiveTrigger = false;  // not read
    bool isDoingActive = false;
    float distMoveSkill = 5.0f;
    float distActiveSkillXMin = 3.0f;
    float bonusMissX = 3.0f;
    float forceActive = 20000.0f;
    float posXStart = 0.0f;
    float highPlayer = 2.6f;
    BlackPanterWeaponPublic* weaponPanPublic = nullptr;
    float posYMin = 0.0f, posYmax = 0.0f, posYActiveSKill = 0.0f;
    float missClearance = 0.5f;

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void Tick() override;
    void StartMove() override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void DisableWeapone() override;
    void GetInfoCompetitor() override;
    void GetInfoCompetitorOnTarget() override;
    void GetInfoCompetitorMiss() override;
    void ActiveWeaponOnTarget() override;
    void ActiveWeaponMiss() override;
    // The dash: gravity off and one push of forceActive along the flight's side.
    void ActiveWeapon() override;
    void CheckEndMoveSkill();
    void ShowFx();

  protected:
    void OnStopped() override;
};

}  // namespace parabola
