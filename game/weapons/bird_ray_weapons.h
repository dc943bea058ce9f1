// The birds-hunt controllers of the ray-guided heroes, Songoku and Frieza: no skill and no ray.
// The ball flies, and at the first bird or platform it stops and bursts (without a sound),
// gone 0.4 s later.
#pragma once

#include "engine/core/object.h"
#include "game/weapons/bird_weapon.h"
#include "game/weapons/ray_blast_publics.h"
#include "game/weapons/ray_blast_weapons.h"

namespace parabola {

template <class Duel>
class RayBirdWeapon : public BirdWeapon<Duel> {
  public:
    void Init(WeaponPublic* settings, const WeaponShopData* weaponData, int index) override {
        Duel::Init(settings, weaponData, index);
        if (this->blast.boxTrigger) this->blast.boxTrigger->SetEnabled(false);
    }
    // Flight and our guards only: no skill, no turning.
    void Tick() override { WeaponController::Tick(); }
    void StartMove() override { WeaponController::StartMove(); }

    void TriggerEnter(engine::Collider& self, engine::Collider& other) override {
        if (this->FlyingBodyMet(self) && this->BirdOf(other)) ColliderBirds(other);
    }
    void ColliderBirds(engine::Collider& bird) override {
        BirdTarget* target = BirdTarget::Of(bird);
        if (!target) return;
        target->OnCollisionWeapon();
        Burst();
    }
    void ColliderFlatForm(const engine::ContactInfo&) override {
        if (this->isStop) return;
        Burst();
    }
    void FinshFire() override {
        if (this->boxCollider2d) this->boxCollider2d->SetEnabled(false);
        this->CountHideWeapon();  // 0.4 s
    }
    void ShowFx() override {
        if (RayBlastWeaponPublic* p = this->weaponPanPublic) {
            if (p->objDefaultFxFrieza) p->objDefaultFxFrieza->SetActive(false);
            if (p->skinBullet) p->skinBullet->SetActive(true);
            if (p->fxExplosSkin) p->fxExplosSkin->SetActive(true);
        }
    }

  protected:
    bool TapStartsSkill() const override { return false; }

  private:
    void Burst() {
        this->StopBody();
        FinshFire();
        ShowFx();
    }
};

class SongokuWeaponBirdController : public RayBirdWeapon<SongokuWeaponController> {};
class FriezaWeaponBirdController : public RayBirdWeapon<FriezaWaponController> {};

}  // namespace parabola
