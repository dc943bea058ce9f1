// The settings records of the landing-blast heroes: the visual parts their controllers show and
// hide and the trigger box of the blast area, set by the weapon templates. Each attaches its
// hero's controller.
#pragma once

#include "game/weapons/weapon_public.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace parabola {

class BatManWeaponPublic : public WeaponPublic {
  public:
    engine::Collider* boxTrigger = nullptr;  // the blast area
    engine::Object* objTexture = nullptr;    // the projectile's drawing
    engine::Object* objTrail = nullptr;
    engine::Object* objFx = nullptr;  // the flight effect
    engine::Object* objExplosion = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class HarlyQueenWeaponPublic : public WeaponPublic {
  public:
    engine::Collider* boxTrigger = nullptr;
    engine::Object* objTexture = nullptr;
    engine::Object* objTrail = nullptr;
    engine::Object* objFx = nullptr;
    engine::Object* objExplosion = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class IronManWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objTexture = nullptr;
    engine::Object* objFxTrail = nullptr;
    engine::Object* objFxExplosion = nullptr;
    engine::Collider* boxTrigger = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class VenomWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objTexture = nullptr;
    engine::Collider* boxTrigger = nullptr;
    engine::Object* objFxExplosion = nullptr;
    engine::Object* objFx = nullptr;

  protected:
    WeaponController* AttachController() override;
};

}  // namespace parabola
