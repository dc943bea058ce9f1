// The birds-hunt variant of a hero's weapon: the hero's duel controller with what a contact
// means changed. There is no opponent and no damage: a platform only ends the shot, a bird is
// told it was struck. Each hero picks its pattern by deriving from one of these templates over
// its duel controller, so the flight and the skill stay the duel's own. Birds-mode weapons raise
// no hit events of their own and never move the camera.
#pragma once

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/foundation/string_helper.h"
#include "game/weapons/bird_target.h"
#include "game/weapons/weapon_controller.h"

namespace parabola {

template <class Duel>
concept HasTriggerEnter = requires(Duel& duel, engine::Collider& c) {
    duel.TriggerEnter(c, c);
};

// Gives every birds controller a TriggerEnter to override: the duel's own when it has one.
template <class Duel>
class WithTriggerEnter : public Duel {
  public:
    virtual void TriggerEnter(engine::Collider& self, engine::Collider& other) = 0;
};
template <class Duel>
requires HasTriggerEnter<Duel>
class WithTriggerEnter<Duel> : public Duel {
};

// What every pattern shares: duelists are never hit, a platform goes to ColliderFlatForm and a
// trigger overlap to TriggerEnter, which hands birds to ColliderBirds.
template <class Duel>
class BirdWeapon : public WithTriggerEnter<Duel> {
  public:
    void ContactEnter(const engine::ContactInfo& contact) override {
        if (!this->isFire || !contact.other) return;
        if (contact.other->CompareTag(StringHelper::TAG_FLATFROM)) this->ColliderFlatForm(contact);
    }
    // A bird the weapon has met.
    virtual void ColliderBirds(engine::Collider& bird) = 0;

    // Our guard (a flight too long or out of the view) ends the shot quietly: no report.
    void EndAsMiss() override {
        if (this->isEnded) return;
        this->isEnded = true;
        this->StopBody();
        if (this->boxCollider2d) this->boxCollider2d->SetEnabled(false);
        this->CountHideWeapon();
    }

  protected:
    void OnTriggerEnter2D(engine::Collider& self, engine::Collider& other) override {
        this->TriggerEnter(self, other);
    }
    // The bird a collider belongs to, or nullptr for anything else.
    static BirdTarget* BirdOf(const engine::Collider& other) {
        return other.CompareTag(StringHelper::TAG_BIRD) ? BirdTarget::Of(other) : nullptr;
    }
    // The weapon's flying solid body met it (not an area, nor a weapon at rest).
    bool FlyingBodyMet(const engine::Collider& self) const {
        return this->isFire && !this->isStop && &self == this->boxCollider2d && self.IsEnabled();
    }
};

// The plain pattern: one bird per shot, the weapon vanishes at that bird; on a platform it
// comes to rest and hides after its hide time.
template <class Duel>
class PlainBirdWeapon : public BirdWeapon<Duel> {
  public:
    void TriggerEnter(engine::Collider& self, engine::Collider& other) override {
        if (this->FlyingBodyMet(self) && this->BirdOf(other)) ColliderBirds(other);
    }
    void ColliderFlatForm(const engine::ContactInfo&) override {
        if (this->isStop) return;
        this->StopBody();
        FinshFire();
    }
    void FinshFire() override {
        if (this->boxCollider2d) this->boxCollider2d->SetEnabled(false);
        this->CountHideWeapon();
    }
    // A bird: told, then the weapon is gone at once.
    void ColliderBirds(engine::Collider& bird) override {
        BirdTarget* target = BirdTarget::Of(bird);
        if (!target) return;
        target->OnCollisionWeapon();
        this->DisableWeapone();
    }
};

// Keeps an area open through the next physics step, so that every bird inside it in that step
// enters it, then closes it.
engine::Sequence CloseAreaAfterStep(WeaponController& weapon, engine::Collider* area);

// Attaches the controller of the match's mode: the birds variant in the hunt, the duel's
// otherwise. Used by every weapon's settings record.
template <class Duel, class Birds>
WeaponController* AttachForMode(engine::Object& o, bool birdsMode) {
    if (auto* existing = o.GetComponent<WeaponController>()) return existing;
    if (birdsMode) return o.AddComponent<Birds>();
    return o.AddComponent<Duel>();
}

// The hub's mode is the birds hunt (weapons made now belong to a hunt's scene).
bool IsBirdsMode();

}  // namespace parabola
