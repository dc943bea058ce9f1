// The birds-hunt variant of a hero's weapon: the hero's duel controller with what a contact
// means changed. There is no opponent and no damage: a platform only ends the shot, a bird is
// told it was struck. Each hero picks its pattern by deriving from one of these templates over
// its duel controller, so the flight and the skill stay the duel's own. Birds-mode weapons raise
// no hit events of their own and never move the camera.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/foundation/string_helper.h"
#include "game/weapons/bird_target.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_skill.h"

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

    // The hunt has no opponent to gather: a shooter that plays by itself checks its skill
    // against the birds instead, every frame (ActionActiveAI).
    void GetInfoCompetitor() override {}
    // The computer's on-target rule of the hero, with the nearest bird the skill faces in the
    // opponent's place. The windows are drawn once per shot, at its first check.
    void ActionActiveAI() override {
        if constexpr (std::derived_from<Duel, SkillWeaponController>) {
            if (!this->isCheckActive || !this->WindowsStartSkill()) return;
            if (windowsDrawnFor_ != this->frameFired) {
                windowsDrawnFor_ = this->frameFired;
                this->GetInfoCompetitorOnTarget();
            }
            BirdSighting bird;
            if (!NearestBirdFaced(bird)) return;
            SightBird(bird);
            this->ActiveWeaponOnTarget();
        }
    }

  protected:
    // Whether the skill, started now, goes towards a bird that far from the weapon: an area
    // around the weapon reaches every way.
    virtual bool SkillFaces(const BirdSighting& /*bird*/, engine::Vec2 /*toBird*/) const {
        return true;
    }
    // The bird takes the opponent's place in the windows' tests: its centre for the opponent's
    // position, its body widened by rangerBonusY for the height window.
    virtual void SightBird(const BirdSighting& bird) {
        this->posPlayerCompetitor = bird.Centre();
        this->ableAttackMinY = bird.body.min.y - this->rangerBonusY;
        this->ableAttackMaxY = bird.body.max.y + this->rangerBonusY;
    }
    // The weapon's way now (its velocity; zero when it has none).
    engine::Vec2 Heading() const {
        return this->rig2d && this->rig2d->body() ? this->rig2d->body()->Velocity()
                                                  : engine::Vec2{};
    }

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

  private:
    // Birds farther than this from the weapon, either way, are never checked.
    static constexpr float kSightRange = 8.0f;

    bool NearestBirdFaced(BirdSighting& out) {
        engine::Scene* scene = this->gameObject()->scene();
        if (!scene) return false;
        const engine::Vec2 at = this->transform().position();
        const engine::Vec2 reach{kSightRange, kSightRange};
        BirdsInBox(*scene, {at - reach, at + reach}, birds_);
        float best = -1.0f;
        for (const BirdSighting& b : birds_) {
            const engine::Vec2 to = b.Centre() - at;
            const float d = to.Length();
            if (!SkillFaces(b, to) || (best >= 0.0f && d >= best)) continue;
            best = d;
            out = b;
        }
        return best >= 0.0f;
    }

    int64_t windowsDrawnFor_ = -1;
    std::vector<BirdSighting> birds_;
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

// Whether `to` lies within `degrees` of the way `way` points (never for a zero vector).
inline bool WithinDegrees(engine::Vec2 way, engine::Vec2 to, float degrees) {
    const float lengths = way.Length() * to.Length();
    if (!(lengths > 0.0f)) return false;
    return (way.x * to.x + way.y * to.y) / lengths >= std::cos(degrees * engine::kDeg2Rad);
}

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
