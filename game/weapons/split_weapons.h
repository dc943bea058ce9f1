// The split weapons: on the tap (or the computer's window) the flying weapon stops and bursts
// into child projectiles. Wolf's three claws keep the flight direction with a spread, Flash's
// three bolts leave at fixed angles and a fixed speed, TF's five cards at fixed angles, Cell's
// children are pushed out towards its spawn points. The first child that hurts the opponent
// makes the parent report the hit once; when the last child has ended the parent reports a miss
// (if none hurt) and goes back to its pool. A parent that touches something before the burst
// is a plain weapon, and a landed parent never bursts.
//
// Our end rules on top: the parent counts only the children it really launched (a template with
// fewer spawn points, or a pool that could not make a child, still ends the shot), children of
// an earlier shot are ignored, and a shot whose children have not all ended timeChildrenMax
// seconds after the burst ends anyway. TF and Cell parents stay active (hidden) until their
// last child has ended, so they return to the pool once, after the report.
#pragma once

#include <vector>

#include "engine/core/sequence.h"
#include "game/foundation/hero_ids.h"
#include "game/weapons/weapon_skill.h"

namespace parabola {

class CellWeaponPublic;
class FlashWeaponPublic;
class TfWeaponPublic;
class WeaponChildController;
class WolfWeaponPublic;

class SplitWeaponController : public SkillWeaponController {
  public:
    int countEndWeaponChild = 0;
    bool isHitPlayer = false;       // a child hurt the opponent in this shot
    bool isActiondragdoll = false;  // that hit has been reported
    // Our bookkeeping: the shot the children belong to, how many were launched, the wait.
    int shotSerial = 0;
    int countChildFired = 0;
    bool isWaitingChildren = false;
    float timeSinceBurst = 0.0f;
    float timeChildrenMax = 10.0f;
    std::vector<WeaponChildController*> listChildFired;  // this burst's children, in order

    void Tick() override;
    // A child of this shot has ended.
    virtual void WeaponChildEnd(bool hitPlayer);

  protected:
    void OnLaunched() override;
    // The kind of child a burst fires and how many.
    virtual IndexWeaponChild ChildKind() const = 0;
    virtual size_t ChildrenPerBurst() const = 0;
    // Starts counting a new burst's children.
    void BeginBurst();
    // One child of `kind` at `at`, fired at `speed` along `engle` (a Cell child: pushed by
    // that force); nullptr when the pool could not make one.
    WeaponChildController* FireChild(IndexWeaponChild kind, engine::Vec2 at, float speed,
                                     float engle);
    // The children fired; ends the shot at once when there were none.
    void EndBurst();
    // Every child of the burst has ended (or the wait timed out).
    virtual void AllChildrenEnded() = 0;
    // The report of the whole burst, the camera, and the return to the pool.
    void EndShotAfterChildren();
    engine::Sequence EndShotAfter(float seconds);
};

class WolfWeaponController : public SplitWeaponController {
  public:
    WolfWeaponPublic* wolfWeaponPublic = nullptr;
    engine::Vec2 velocityCurrent{};
    float engleCurentWeapon = 0.0f;
    float magnitudeVelocity = 0.0f;

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void ActiveWeapon() override;
    void FinshFire() override;
    void DisableWeapone() override;
    void GetInfoCompetitorOnTarget() override { DrawOnTargetDistance(); }
    void GetInfoCompetitorMiss() override { DrawWideMissDistance(); }
    void ActiveWeaponOnTarget() override;
    void ActiveWeaponMiss() override;

  protected:
    IndexWeaponChild ChildKind() const override { return IndexWeaponChild::WOLF; }
    size_t ChildrenPerBurst() const override;
    void AllChildrenEnded() override;
};

class FlashWeaponController : public SplitWeaponController {
  public:
    FlashWeaponPublic* weaponFlashPublic = nullptr;
    engine::Vec2 velocityCurrent{};
    float magnitudeVelocity = 30.0f;
    float forcePowerOnTarget = 2.0f;  // added to the speed of a computer shot meant to hit

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void Fire(engine::Vec2 posTarget, float engle, bool ai) override;
    using SplitWeaponController::Fire;
    void ActiveWeapon() override;
    void FinshFire() override;
    void DisableWeapone() override;
    void GetInfoCompetitorOnTarget() override { DrawOnTargetDistance(); }
    void GetInfoCompetitorMiss() override { DrawWideMissDistance(); }
    void ActiveWeaponOnTarget() override;
    void ActiveWeaponMiss() override;

  protected:
    IndexWeaponChild ChildKind() const override { return IndexWeaponChild::FLASH; }
    size_t ChildrenPerBurst() const override;
    void AllChildrenEnded() override;
};

class TfWeaponController : public SplitWeaponController {
  public:
    TfWeaponPublic* tfWeaponPublic = nullptr;
    const char* aniIdle = "IsIdle";
    const char* aniActive = "IsActive";
    float forceWeaponChild = 40.0f;
    bool isActionRagdoll = false;

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void ActiveWeapon() override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void IEEndColliderFlatform() override;
    void DisableWeapone() override;

  protected:
    IndexWeaponChild ChildKind() const override { return IndexWeaponChild::TF; }
    size_t ChildrenPerBurst() const override;
    void OnLaunched() override;
    bool WindowsStartSkill() const override { return false; }  // the computer never bursts it
    bool HasAiHook() const override { return false; }          // nor draws anything for it
    void AllChildrenEnded() override;

  private:
    void Showfx();
    engine::Sequence HideBurstAfter(float seconds);
};

class CellWeaponController : public SplitWeaponController {
  public:
    CellWeaponPublic* weaponPanPublic = nullptr;
    float forceWeaponChild = 15000.0f;
    float timeCheckActive = 0.3f;
    int indexObjRaycast = 0;
    engine::Vec2 directionRaycast{};
    float distRaycast = 10.0f;
    float distActiveSkillMiss = 0.0f;
    bool isActionRagdoll = false;
    // Our miss rule: the computer bursts a shot meant to miss once on the way down, while the
    // opponent is more than distActiveSkillMiss + missClearance away and off the ray.
    float missClearance = 2.0f;

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void StartMove() override;
    void Move() override {}  // not turned along its flight
    void RotationFisrt(engine::Vec2 velocityInput) override;
    void ActiveWeapon() override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void DisableWeapone() override;
    void GetInfoCompetitorOnTarget() override;
    void GetInfoCompetitorMiss() override;
    // The computer's check, every timeCheckActive seconds until the burst.
    engine::Sequence IELoopCheckActive();
    // The first duelist the check's ray meets is the opponent.
    bool RayMeetsOpponent() const;

  protected:
    IndexWeaponChild ChildKind() const override { return IndexWeaponChild::CELL; }
    size_t ChildrenPerBurst() const override;
    void OnLaunched() override;
    bool WindowsStartSkill() const override { return false; }  // its own check loop instead
    void AllChildrenEnded() override;

  private:
    void ShowFx();
    engine::Sequence HideBurstAfter(float seconds);
    engine::SequenceId ieChecAIActive_{};
};

}  // namespace parabola
