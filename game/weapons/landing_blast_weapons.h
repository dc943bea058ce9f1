// The landing-blast heroes: a projectile that opens a blast area where it lands on a platform
// (blast_area.h) and hurts directly, like a plain weapon, when it strikes a duelist. BatMan's
// batarang spins and HarlyQueen's bomb points along its path, neither with a skill; IronMan's
// rocket boosts along its heading and Venom dives straight down, both hitting harder after the
// skill. A skill never runs once the weapon has stopped.
#pragma once

#include "game/weapons/blast_area.h"
#include "game/weapons/weapon_skill.h"

namespace parabola {

class BatManWeaponPublic;
class HarlyQueenWeaponPublic;
class IronManWeaponPublic;
class VenomWeaponPublic;

// What the family shows and hides.
struct BlastLooks {
    engine::Object* texture = nullptr;
    engine::Object* trail = nullptr;
    engine::Object* fx = nullptr;  // the flight effect
    engine::Object* explosion = nullptr;
};

class LandingBlastWeaponController : public SkillWeaponController {
  public:
    BlastArea blast;          // holds boxTrigger and isCollisionPlayerWhenActiveTrigger
    float checkDelay = 0.1f;  // seconds the open area is checked before the landing report

    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void DisableWeapone() override;
    // No skill unless the hero has one.
    void ActiveWeapon() override {}

    // The area's rule with the hero's area damage.
    virtual void TriggerEnter(engine::Collider& self, engine::Collider& other);
    // The explosion: drawing, trail and flight effect hidden, explosion shown, its sound.
    virtual void ShowFx();
    // Flight effects shown and explosion hidden when isStart, the opposite otherwise.
    virtual void SetFxStart(bool isStart);

  protected:
    // The hero's skill ran in this shot (its damage rule reads it).
    virtual bool SkillUsed() const { return false; }
    virtual const char* ExplosionSound() const = 0;
    bool TapStartsSkill() const override { return false; }
    bool WindowsStartSkill() const override { return false; }
    void OnLaunched() override;
    void OnTriggerEnter2D(engine::Collider& self, engine::Collider& other) override {
        TriggerEnter(self, other);
    }
    // Takes the record's parts and binds the area to its trigger box.
    void BindLooks(const BlastLooks& looks, engine::Collider* boxTrigger);

    BlastLooks looks_;
};

class BatManWeaponController : public LandingBlastWeaponController {
  public:
    BatManWeaponPublic* batmanPublic = nullptr;
    float speedRotation = 40.0f;       // degrees per frame
    float directionSpinVector = 1.0f;  // about z
    float directionSpin = 1.0f;

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    // The batarang does not turn along its path: its drawing spins 40 degrees a frame.
    void RotationWeapon() override;

  protected:
    const char* ExplosionSound() const override { return "PlayerBatExplosion"; }
};

class HarlyQueenWeaponController : public LandingBlastWeaponController {
  public:
    HarlyQueenWeaponPublic* harlyQueenPublic = nullptr;

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;

  protected:
    const char* ExplosionSound() const override { return "PlayerHarlyQueenExplosion"; }
};

// The boost: one push of forceActive along the rocket's heading, which it then keeps; a direct
// hit and the blast cost damage2 after it. The computer boosts 1 to 2 units before the opponent
// on a shot meant to hit, 2 to 6 units before it on one meant to miss.
class IronManWeaponController : public LandingBlastWeaponController {
  public:
    IronManWeaponPublic* ironmanWeaponPublic = nullptr;
    float forceActive = 10000.0f;
    bool isDoingActive = false;

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void ActiveWeapon() override;
    void SetFxStart(bool isStart) override;
    void DisableWeapone() override;
    void GetInfoCompetitorOnTarget() override { DrawOnTargetDistance(); }
    void GetInfoCompetitorMiss() override { DrawWideMissDistance(); }
    void ActiveWeaponOnTarget() override;
    void ActiveWeaponMiss() override;

  protected:
    bool SkillUsed() const override { return isDoingActive; }
    bool TapStartsSkill() const override { return true; }
    bool WindowsStartSkill() const override { return true; }
    const char* ExplosionSound() const override { return "PlayerIronExplosion"; }
};

// The dive: straight down at 20 units a second, pointing down; the blast costs damage2 after
// it, a direct hit always damage1. The computer dives above the opponent on a shot meant to
// hit and at the miss point, 2 to 6 units to one side, on one meant to miss.
class VenomWeaponController : public LandingBlastWeaponController {
  public:
    VenomWeaponPublic* venomWeaponPublic = nullptr;
    bool isWeaponActived = false;
    float speedDive = 20.0f;

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void ActiveWeapon() override;
    void ShowFx() override;
    void DisableWeapone() override;
    void GetInfoCompetitorOnTarget() override { DrawOnTargetDistance(); }
    void GetInfoCompetitorMiss() override;
    void ActiveWeaponOnTarget() override;
    void ActiveWeaponMiss() override;
    // Whether a dive now lands on the opponent or opens the blast where it catches it. The
    // near test alone dives 1 to 2 units short, past the edge of a platform the opponent
    // stands near, and the glob falls to the ground below.
    bool DiveCatchesOpponent() const;

  protected:
    bool SkillUsed() const override { return isWeaponActived; }
    bool TapStartsSkill() const override { return true; }
    bool WindowsStartSkill() const override { return true; }
    const char* ExplosionSound() const override { return "PlayerVenomExplosion"; }
};

}  // namespace parabola
