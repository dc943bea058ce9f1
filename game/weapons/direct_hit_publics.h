// The settings records of the eight direct-hit heroes: the visual parts their controllers show
// and hide, set by the weapon templates. Each attaches its hero's controller.
#pragma once

#include "game/weapons/weapon_public.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace parabola {

class WeaponAnimator;

class ArcherWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objExplosion = nullptr;  // the impact effect

  protected:
    WeaponController* AttachController() override;
};

class PantheonWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objExplosion = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class VegetaWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objExplosion = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class DeadpoolWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objExplosion = nullptr;
    WeaponAnimator* animator = nullptr;  // the knife's tumble, one clip per side

  protected:
    WeaponController* AttachController() override;
};

class GrootWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objExplosion = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class CaptainWeaponPublic : public WeaponPublic {
  protected:
    WeaponController* AttachController() override;
};

class AquamanWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objExplosion = nullptr;
    engine::Object* objWeapon = nullptr;     // the trident
    engine::Object* objShark = nullptr;      // what the skill turns it into
    engine::Collider* boxTrigger = nullptr;  // not used in duels

  protected:
    WeaponController* AttachController() override;
};

class BlackPanterWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objExplosion = nullptr;
    engine::Object* objTextureWeapon = nullptr;
    engine::Object* objTrail = nullptr;
    engine::Object* objFxOverWeapon = nullptr;

  protected:
    WeaponController* AttachController() override;
};

}  // namespace parabola
