// The settings records of the mid-air area heroes: Joker's and Beerus's bombs (the same parts)
// and Thor's hammer, set by the weapon templates. Each attaches its hero's controller.
#pragma once

#include "game/weapons/weapon_public.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace parabola {

class JokerWeaponPublic : public WeaponPublic {
  public:
    engine::Collider* boxTrigger = nullptr;        // the detonation's area
    engine::Object* objTexture = nullptr;          // the bomb's drawing
    engine::Object* objExplosion = nullptr;        // the detonation
    engine::Object* objExplosionNormal = nullptr;  // the small blast of a landing or a hit

  protected:
    WeaponController* AttachController() override;
};

class BeerusWeaponPublic : public JokerWeaponPublic {
  protected:
    WeaponController* AttachController() override;
};

class ThorWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objActiveSkill = nullptr;  // the electric field
    engine::Collider* boxTrigger = nullptr;    // the field's area

  protected:
    WeaponController* AttachController() override;
};

}  // namespace parabola
