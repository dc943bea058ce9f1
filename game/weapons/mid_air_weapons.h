// The mid-air area heroes, whose skill stops the weapon where it flies and opens an area around
// it. Joker's and Beerus's bombs detonate on the tap and hurt an opponent in the blast once with
// damage2; untapped they only hurt by a direct hit, and a landing shows a small harmless blast.
// Thor's hammer hangs in an electric field that drains a caught opponent of damage2 in twenty
// silent ticks before knocking it down where it stands; untapped it bounces along the platforms
// until it rests. No skill runs once the weapon has touched a platform or stopped.
#pragma once

#include "engine/core/sequence.h"
#include "game/weapons/blast_area.h"
#include "game/weapons/weapon_skill.h"

namespace parabola {

class JokerWeaponPublic;
class ThorWeaponPublic;

// The computer detonates 1 to 2 units from the opponent and between its feet - 1 and its head
// + 1 on a shot meant to hit, at a point 4 to 6 units to one side on one meant to miss.
class JokerWeaponController : public SkillWeaponController {
  public:
    JokerWeaponPublic* jokerWeaponPublic = nullptr;
    BlastArea blast;          // holds boxTrigger and isCollisionPlayerWhenActiveTrigger
    float checkDelay = 0.5f;  // seconds the detonation's area is checked before the report

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    // The detonation in the air.
    void ActiveWeapon() override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void DisableWeapone() override;
    void GetInfoCompetitorOnTarget() override;
    void GetInfoCompetitorMiss() override { DrawFarMissDistance(); }
    void ActiveWeaponOnTarget() override;
    void ActiveWeaponMiss() override;

    virtual void TriggerEnter(engine::Collider& self, engine::Collider& other);
    // The detonation's blast when isActive, the small landing blast otherwise; the bomb hidden.
    virtual void ShowFx(bool isActive);

  protected:
    void OnLaunched() override;
    void OnTriggerEnter2D(engine::Collider& self, engine::Collider& other) override {
        TriggerEnter(self, other);
    }
};

// The same bomb in every step.
class BeerusWeaponController : public JokerWeaponController {};

class ThorWeaponController : public SkillWeaponController {
  public:
    ThorWeaponPublic* thorWeaponPublic = nullptr;
    BlastArea blast;                    // the field's area
    float timeShowDamage = 2.0f;        // seconds of field
    float timeUpdateShowDamage = 0.1f;  // seconds per tick
    int numberUpdate = 0;               // ticks in a field, set by Init (20)
    int countShow = 0;                  // ticks done
    bool isCheckEndFlatform = false;    // bouncing after a platform, not yet reported at rest

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    // The field: the hammer hangs where it is.
    void ActiveWeapon() override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void FinshFire() override;
    void DisableWeapone() override;
    void GetInfoCompetitorOnTarget() override;
    void GetInfoCompetitorMiss() override { DrawFarMissDistance(); }
    void ActiveWeaponOnTarget() override;
    void ActiveWeaponMiss() override;

    virtual void TriggerEnter(engine::Collider& self, engine::Collider& other);
    // A zero-damage hit on the caught duelist, then the ticks.
    virtual void ActiveAttackPlayer();

  protected:
    void OnLaunched() override;
    void OnTriggerEnter2D(engine::Collider& self, engine::Collider& other) override {
        TriggerEnter(self, other);
    }

  private:
    // The field caught nobody: a platform report, and the hammer vanishes.
    void CheckColliderPlayerWhenActiveTrigger();
    engine::Sequence ShowDamageWeapon();
    // Every 0.5 s: once the bouncing hammer is at rest, the platform report.
    engine::Sequence CheckEndCollsionFlatform();
    void HideHammer();

    WeaponDuelist* caught_ = nullptr;
};

}  // namespace parabola
