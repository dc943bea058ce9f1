// The direct-hit heroes without a skill: a projectile that hurts only by touching the
// opponent. Archer, Pantheon and Vegeta differ in their hit sound and impact effect; Deadpool's
// knife tumbles one way or the other by its shooter's side and flashes where it strikes;
// Groot's seed pod lands, rests a second and rolls on towards the opponent.
#pragma once

#include <string_view>

#include "engine/core/sequence.h"
#include "game/weapons/weapon_controller.h"

namespace parabola {

class ArcherWeaponPublic;
class PantheonWeaponPublic;
class VegetaWeaponPublic;
class DeadpoolWeaponPublic;
class GrootWeaponPublic;

// The plain rule: the base contacts followed by the hit sound, the impact effect shown when
// the shot ends and hidden on the way back to the pool.
class PlainHitWeaponController : public WeaponController {
  public:
    engine::Object* objExplosion = nullptr;

    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void FinshFire() override;
    void DisableWeapone() override;

  protected:
    virtual std::string_view OnTargetSound() const { return "PlayerArcherOnTarget"; }
    void PlaySound(std::string_view clip);
};

class ArcherWeaponController : public PlainHitWeaponController {
  public:
    ArcherWeaponPublic* weaponArchrerPublic = nullptr;
    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
};

class PantheonWeaponController : public PlainHitWeaponController {
  public:
    PantheonWeaponPublic* weaponPanPublic = nullptr;
    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;

  protected:
    std::string_view OnTargetSound() const override { return "PlayerPanOnTarget"; }
};

class VegetaWeaponController : public PlainHitWeaponController {
  public:
    VegetaWeaponPublic* weaponVegetaPublic = nullptr;
    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
};

class DeadpoolWeaponController : public WeaponController {
  public:
    DeadpoolWeaponPublic* weaponPanPublic = nullptr;
    const char* aniPlayer1 = "isPlayer1";
    const char* aniPlayer2 = "isPlayer2";

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void StartMove() override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void DisableWeapone() override;
    void ShowFx();
    void StopSpin();
};

// The roll: a second after landing the pod is pushed once along the ground towards the
// opponent (a 5000 force over one step, which its mass turns into velocityMove). It hurts the
// opponent it rolls into; otherwise the roll ends as a miss once it has covered
// distMoveMaxTarget, has settled, or after timeRollMax, and reports a platform end once.
class GrootWeaponController : public WeaponController {
  public:
    GrootWeaponPublic* weaponPanPublic = nullptr;
    engine::Collider* circleCollider2d = nullptr;
    float distMoveMaxTarget = 5.0f;
    float velocityMove = 20.0f;
    bool isTargetRight = false;  // not read
    bool isDoingMoveToTarget = false;
    float forceRoll = 5000.0f;
    float timeRollMax = 2.0f;   // our guard
    float speedSettled = 0.5f;  // slower than this after the push has taken: settled
    float posXStartRoll = 0.0f;

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void Tick() override;
    void StartMove() override;
    void Fire(float force, float engle, bool ai) override;
    void Fire(engine::Vec2 posTarget, float engle, bool ai) override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void FinshFire() override;
    void DisableWeapone() override;
    void GetInfoCompetitor() override;
    void SetStartMoveTotarget();
    engine::Sequence IEStartMove();
    void MoveToTarget() {}

  private:
    void EndRoll();
    float rollTime_ = 0.0f;
};

}  // namespace parabola
