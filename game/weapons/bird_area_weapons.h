// The birds-hunt controllers of the heroes whose weapon opens an area: the landing-blast heroes
// (BatMan, HarlyQueen, IronMan, Venom), the bombs of Joker and Beerus, and Thor's hammer.
//
// The explosive pattern: the first bird the weapon meets opens its area (boxTrigger) for one
// physics step at that point, so every bird inside the area in that step is told too; the
// weapon stops there and hides after its hide time. Joker's and Beerus's tap detonates the bomb
// the same way wherever it flies. Thor's hammer takes one bird and vanishes, unless its field
// is on: then every bird flying into the field in its 0.5 s is told.
#pragma once

#include "engine/core/sequence.h"
#include "game/weapons/bird_weapon.h"
#include "game/weapons/landing_blast_weapons.h"
#include "game/weapons/mid_air_weapons.h"

namespace parabola {

template <class Duel>
class ExplosiveBirdWeapon : public BirdWeapon<Duel> {
  public:
    bool isActiveTrigger = false;  // a bird (or the detonation) has opened the area this shot

    void TriggerEnter(engine::Collider&, engine::Collider& other) override {
        if (!this->isFire || !this->BirdOf(other)) return;
        if (!isActiveTrigger) {
            OpenArea();
            ShowAreaFx();
        }
        ColliderBirds(other);
    }
    void ColliderBirds(engine::Collider& bird) override {
        // Held where it met the bird, kinematic so that its area still sees birds.
        this->StopBody(engine::Constraints::FreezeAll, engine::BodyType::Kinematic);
        if (this->boxCollider2d) this->boxCollider2d->SetEnabled(false);
        if (BirdTarget* target = BirdTarget::Of(bird)) target->OnCollisionWeapon();
    }
    // The landing blast: nothing in the area, only the explosion.
    void ColliderFlatForm(const engine::ContactInfo&) override {
        if (this->isStop) return;
        this->StopBody(engine::Constraints::FreezeAll, engine::BodyType::Kinematic);
        if (this->boxCollider2d) this->boxCollider2d->SetEnabled(false);
        if (engine::Collider* area = this->blast.boxTrigger) area->SetEnabled(false);
        ShowAreaFx();
        this->CountHideWeapon();
    }
    void DisableWeapone() override {
        isActiveTrigger = false;
        Duel::DisableWeapone();
    }

  protected:
    // Opens the area for one step and starts the hide timer.
    void OpenArea() {
        isActiveTrigger = true;
        engine::Collider* area = this->blast.boxTrigger;
        if (area) area->SetEnabled(true);
        this->CountHideWeapon();
        this->StartSequence(CloseAreaAfterStep(*this, area));
    }
    // The hero's explosion (the bombs: the big one).
    void ShowAreaFx() {
        if constexpr (requires(Duel & d) { d.ShowFx(true); })
            this->ShowFx(true);
        else
            this->ShowFx();
    }
};

class BatManWeaponBridController : public ExplosiveBirdWeapon<BatManWeaponController> {};
class HarlyQueenWeaponBirdController : public ExplosiveBirdWeapon<HarlyQueenWeaponController> {};
// The boost still answers a tap; played by itself, the rocket boosts at a bird close to its
// heading.
class IronManWeaponBridController : public ExplosiveBirdWeapon<IronManWeaponController> {
  protected:
    bool SkillFaces(const BirdSighting&, engine::Vec2 toBird) const override {
        return WithinDegrees(Heading(), toBird, kBoostCone);
    }

  private:
    static constexpr float kBoostCone = 20.0f;  // degrees either side of the heading
};

// The dive still answers a tap; played by itself, the glob dives when a bird below it will be
// under it as the dive reaches the bird's height (the duel's near test against that point).
// Landed, the splash keeps its area open until it hides: a bird flying into it opens it as a
// first bird would.
class VenomWeaponBirdController : public ExplosiveBirdWeapon<VenomWeaponController> {
  public:
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    // The duel's dive also asks whether it would catch the opponent, whom a hunt has not: here
    // the sighted bird's meeting point already says where the dive meets it.
    void ActiveWeaponOnTarget() override {
        if (NearTest()) ActiveWeapon();
    }

  protected:
    bool SkillFaces(const BirdSighting& bird, engine::Vec2 toBird) const override;
    void SightBird(const BirdSighting& bird) override;

  private:
    // Where the bird will be, across, when a dive from here reaches its height.
    float MeetingX(const BirdSighting& bird, engine::Vec2 toBird) const;
};

// The tap detonates the bomb in the air: every bird in the big area is told. A landing shows the
// small blast and tells none.
template <class Duel>
class DetonatingBirdWeapon : public ExplosiveBirdWeapon<Duel> {
  public:
    void ActiveWeapon() override {
        this->isCheckActive = false;
        if (this->isStop || this->isEnded || !this->isFire) return;
        if (this->boxCollider2d) this->boxCollider2d->SetEnabled(false);
        this->ShowFx(true);
        this->StopBody(engine::Constraints::FreezeAll, engine::BodyType::Kinematic);
        this->OpenArea();
    }
    void ColliderFlatForm(const engine::ContactInfo&) override {
        if (this->isStop) return;
        this->StopBody();
        this->CountHideWeapon();
        this->ShowFx(false);
    }
};

class JokerWeaponBirdController : public DetonatingBirdWeapon<JokerWeaponController> {};
class BeerusWeaponBirdController : public DetonatingBirdWeapon<BeerusWeaponController> {};

class ThorWeaponBirdController : public BirdWeapon<ThorWeaponController> {
  public:
    bool isActiveTrigger = false;     // not read
    bool isDoingActiveSkill = false;  // the field is on

    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override;
    // The field: the hammer hangs where it is for timeShowDamage.
    void ActiveWeapon() override;
    void TriggerEnter(engine::Collider& self, engine::Collider& other) override;
    void ColliderBirds(engine::Collider& bird) override;
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void DisableWeapone() override;

  protected:
    void OnLaunched() override;

  private:
    engine::Sequence EndActiveWeapon();
};

}  // namespace parabola
