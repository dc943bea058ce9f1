// The birds-hunt variant of a hero's weapon: the hero's duel controller with what a contact
// means changed. There is no opponent and no damage: a platform only ends the shot, a bird is
// told it was struck. Each hero picks its pattern by deriving from one of these templates over
// its duel controller, so the flight and the skill stay the duel's own. Birds-mode weapons raise
// no hit events of their own and never move the camera.
#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/foundation/string_helper.h"
#include "game/weapons/bird_target.h"
#include "game/weapons/weapon_controller.h"

namespace parabola {

// The plain pattern: one bird per shot, the weapon vanishes at that bird; on a platform it
// comes to rest and hides after its hide time.
template <class Duel>
class PlainBirdWeapon : public Duel {
  public:
    void ContactEnter(const engine::ContactInfo& contact) override {
        if (!this->isFire || !contact.other) return;
        if (contact.other->CompareTag(StringHelper::TAG_FLATFROM)) this->ColliderFlatForm(contact);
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
    virtual void ColliderBirds(engine::Collider& bird) {
        BirdTarget* target = BirdTarget::Of(bird);
        if (!target) return;
        target->OnCollisionWeapon();
        this->DisableWeapone();
    }

  protected:
    void OnTriggerEnter2D(engine::Collider& self, engine::Collider& other) override {
        // Only the flying solid body takes birds; a hidden or resting weapon does not.
        if (!this->isFire || this->isStop || !self.IsEnabled() || self.IsTrigger()) return;
        if (other.CompareTag(StringHelper::TAG_BIRD)) ColliderBirds(other);
    }
};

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
