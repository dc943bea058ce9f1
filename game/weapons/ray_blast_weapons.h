// The ray-guided heroes: Songoku's and Frieza's energy ball. On the tap the ball stops in the air
// and casts a ray (at most 100 units) forward and down, ahead of the shooter; after a 0.6 s
// charge the blast opens where the ray met a platform or a duelist and hurts a duelist in it
// with damage2. Songoku's blast then runs distanceSkinCross along the ground in 1.2 s before
// the shot reports; Frieza's stays. Untapped, the ball opens its blast (damage1) where it lands
// and hurts directly (damage1, always BODY) when it strikes a duelist. A ray that meets nothing
// ends the shot at once with one SendHitPlatform and returns the ball to its pool.
//
// The sense of the ray and of Songoku's run is the shooter's side (rightward for the duelist on
// the left), which is the computer's rule in every computer duel and also holds between two
// players on one device. The computer polls the same ray while the ball flies and taps when the
// blast would land well or, for a shot meant to miss, badly.
#pragma once

#include <optional>

#include "engine/anim/tween.h"
#include "engine/core/sequence.h"
#include "engine/physics/physics_world.h"
#include "game/weapons/blast_area.h"
#include "game/weapons/weapon_skill.h"

namespace parabola {

class RayBlastWeaponPublic;
class SongokuWeaponPublic;

class RayBlastWeaponController : public SkillWeaponController {
  public:
    RayBlastWeaponPublic* weaponPanPublic = nullptr;
    BlastArea blast;                   // holds boxTrigger and isCollisionPlayerWhenActiveTrigger
    bool isWeaponActived = false;      // the skill was used in this shot
    bool isAICheckActiveSkin = false;  // the computer has decided about the skill this shot
    float rayLength = 100.0f;
    float timeRepareShot = 0.6f;  // the charge before the blast
    float checkDelay = 0.1f;      // seconds an open blast is checked before the landing report
    int directionSkinAtack = 1;   // +1 rightward, -1 leftward

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void StartMove() override;
    void Move() override {}  // not turned along its flight
    void RotationFisrt(engine::Vec2 velocityInput) override;
    // The tap: the ball stops and casts the skill ray.
    void ActiveWeapon() override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void DisableWeapone() override;
    void ActionActiveAI() override;

    virtual void TriggerEnter(engine::Collider& self, engine::Collider& other);
    // The blast where the ball is: ball hidden, solid collider off, blast and burst shown.
    virtual void ShowFx();
    // Places directionShot below the ball on the shooter's forward side.
    void SetPosDirection();
    // Where the skill ray meets a platform or a duelist, if anywhere within rayLength.
    std::optional<engine::Vec2> Raycast() const;
    std::optional<engine::RaycastHit> CastRay() const;
    // Whether the blast opened where `hit` is (and carried along `run`) would catch the
    // opponent: the ray meets the opponent, or the area there overlaps it. Comparing x alone
    // taps when the ray meets the ground below a duelist on a raised platform.
    bool BlastAtRayCatches(const engine::RaycastHit& hit, engine::Vec2 run = {}) const;

  protected:
    void OnLaunched() override;
    void OnTriggerEnter2D(engine::Collider& self, engine::Collider& other) override {
        TriggerEnter(self, other);
    }
    // The blast has opened at the ray's point (the skill) and rests on the ground there.
    virtual void BlastOnGround() = 0;
    // The computer's poll for this shot, once it has decided to use the skill.
    virtual engine::Sequence CheckActiveWeaspon() = 0;
    virtual engine::Sequence CheckActiveWeasponMiss() = 0;
    // Whether the computer keeps the skill unused in this shot (drawn once per shot).
    virtual bool SkipsSkill() { return false; }
    virtual void PlayLandingSound() {}

    engine::Sequence ShotSkin(engine::Vec2 point, bool onDuelist);
    // The shot ends as a miss at once: the ray found nothing.
    void EndWithNothingFound();
    // Moves the stopped ball (and its blast) to `at`.
    void PlaceAt(engine::Vec2 at);
    bool ShooterOnLeft() const;
};

class SongokuWeaponController : public RayBlastWeaponController {
  public:
    SongokuWeaponPublic* songokuPublic = nullptr;
    float timeCross = 1.2f;
    float randomStartAIActiveSkill = 0.0f;
    bool isAbleTrigerPlatform = true;  // the blast may still start running

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    void ShowFx() override;
    void TriggerEnter(engine::Collider& self, engine::Collider& other) override;
    void DisableWeapone() override;
    float DistanceSkinCross() const;

  protected:
    void BlastOnGround() override;
    engine::Sequence CheckActiveWeaspon() override;
    engine::Sequence CheckActiveWeasponMiss() override;
    bool SkipsSkill() override;

  private:
    engine::TweenHandle cross_{};
};

// Frieza's computer windows are ours: it taps on a shot meant to hit when the ray meets the
// ground within 0.4 to 0.8 units of the opponent (well inside the blast, and wider than the
// ray's travel between two polls) and the blast there would catch it, and on one meant to miss
// when it meets it within 0.1 of the point 2 to 6 units to one side.
class FriezaWaponController : public RayBlastWeaponController {
  public:
    engine::Vec2 originPosSkinBullet{};

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    float onTargetMin = 0.4f, onTargetMax = 0.8f;

    void GetInfoCompetitorOnTarget() override;
    void GetInfoCompetitorMiss() override;
    void DisableWeapone() override;

  protected:
    void BlastOnGround() override;
    engine::Sequence CheckActiveWeaspon() override;
    engine::Sequence CheckActiveWeasponMiss() override;
    void PlayLandingSound() override;
};

}  // namespace parabola
