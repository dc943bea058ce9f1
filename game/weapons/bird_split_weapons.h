// The birds-hunt controllers of the split heroes and of their children. Wolf's and TF's bursts
// keep working: each child takes one bird (or ends on a platform) and counts towards its
// parent, which goes back to its pool once the last child has ended, without a report. Before
// the burst the parent is a one-bird weapon. Flash's and Cell's weapons have no skill in the
// hunt and ignore taps.
#pragma once

#include "game/weapons/bird_weapon.h"
#include "game/weapons/split_weapons.h"
#include "game/weapons/weapon_child_controllers.h"

namespace parabola {

// The Wolf parent: the plain pattern, and its claws' end puts it away at once. Played by
// itself, it bursts near a bird that its claws' fan points at.
class WolfWeaponBirdController : public PlainBirdWeapon<WolfWeaponController> {
  public:
    void FinshFire() override;

  protected:
    void AllChildrenEnded() override;
    bool SkillFaces(const BirdSighting&, engine::Vec2 toBird) const override {
        return WithinDegrees(Heading(), toBird, kClawsCone);
    }

  private:
    static constexpr float kClawsCone = 20.0f;  // the fan's 15 degrees and a margin
};

// Flies and turns along its flight only.
class FlashWeaponBirdController : public PlainBirdWeapon<FlashWeaponController> {
  public:
    void Tick() override { WeaponController::Tick(); }

  protected:
    bool TapStartsSkill() const override { return false; }
};

// The card comes to rest where it meets a bird or a platform and hides 2 s later; after the
// burst it waits, hidden, for its fifth card. The duel's computer never bursts it; played by
// itself in the hunt it bursts within the on-target distance of a bird below it, where the
// cards fan downwards.
class TfWeaponBirdController : public BirdWeapon<TfWeaponController> {
  public:
    void TriggerEnter(engine::Collider& self, engine::Collider& other) override;
    void ColliderBirds(engine::Collider& bird) override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void FinshFire() override;
    void GetInfoCompetitorOnTarget() override { DrawOnTargetDistance(); }
    void ActiveWeaponOnTarget() override {
        if (NearTest()) ActiveWeapon();
    }

  protected:
    void AllChildrenEnded() override;
    bool WindowsStartSkill() const override { return true; }
    bool SkillFaces(const BirdSighting&, engine::Vec2 toBird) const override {
        return toBird.y < 0.0f;
    }
};

// No skill: the ball flies, and stops at the first bird or platform with its explosion.
class CellWeaponBirdController : public BirdWeapon<CellWeaponController> {
  public:
    void Tick() override { WeaponController::Tick(); }
    void StartMove() override { WeaponController::StartMove(); }
    void TriggerEnter(engine::Collider& self, engine::Collider& other) override;
    void ColliderBirds(engine::Collider& bird) override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void FinshFire() override;
    void ShowFx();

  protected:
    // Armed as a split weapon, without the computer's check loop.
    void OnLaunched() override { SplitWeaponController::OnLaunched(); }
    bool TapStartsSkill() const override { return false; }
};

// A child in the hunt: the first bird it meets is told and the child vanishes at once; a
// platform ends it as in a duel. Either way its parent hears of its end (never as a hit).
template <class Child>
class ChildBirdWeapon : public BirdWeapon<Child> {
  public:
    void TriggerEnter(engine::Collider& self, engine::Collider& other) override {
        if (this->FlyingBodyMet(self) && !this->isChildEnded && this->BirdOf(other))
            ColliderBirds(other);
    }
    void ColliderBirds(engine::Collider& bird) override {
        BirdTarget* target = BirdTarget::Of(bird);
        if (!target) return;
        target->OnCollisionWeapon();
        this->DisableWeapone();  // tells the parent
    }
    // A child's guard tells its parent as well.
    void EndAsMiss() override { Child::EndAsMiss(); }
};

class WolfWeaponChildBirdController : public ChildBirdWeapon<WolfWeaponChildController> {};
// Cards still end above their height limit.
class TfWeaponChildBirdController : public ChildBirdWeapon<TfChildWeaponController> {};
// Flash children are never fired in the hunt (its weapon has no skill there).
class FlashWeaponChildBirdController : public FlashWeaponBirdController {};

}  // namespace parabola
