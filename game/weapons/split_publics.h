// The settings records of the four split heroes (Wolf, Flash, TF, Cell) and of their child
// projectiles: the spawn points, angle lists and visual parts their controllers use, set by the
// templates. Each attaches its controller.
#pragma once

#include <cstdint>
#include <vector>

#include "game/weapons/weapon_public.h"

namespace engine {
class Object;
}

namespace parabola {

class WeaponAnimator;

class WolfWeaponPublic : public WeaponPublic {
  public:
    std::vector<engine::Object*> listTransSpawnWeapon;  // where the claws start (3)
    std::vector<float> listEngleBonus;                  // added to the flight angle, degrees
    engine::Object* objTrail = nullptr;
    engine::Object* objExplosionSpawn = nullptr;  // the burst
    engine::Object* objTexture = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class FlashWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objExplosion = nullptr;
    std::vector<engine::Object*> listTransSpawnWeapon;  // where the bolts start (3)
    std::vector<float> listEngleBonus;                  // absolute angles, degrees
    engine::Object* objTrail = nullptr;
    engine::Object* objExplosionSpawn = nullptr;
    engine::Object* objTexture = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class TfWeaponPublic : public WeaponPublic {
  public:
    WeaponAnimator* animatorController = nullptr;
    std::vector<float> listEngleSpawn;  // absolute angles of the cards, degrees (5)
    engine::Object* objExplosion = nullptr;
    engine::Object* objTextureWeapon = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class CellWeaponPublic : public WeaponPublic {
  public:
    engine::Object* objExplosion = nullptr;
    engine::Object* objExpActiveWepon = nullptr;       // the burst
    std::vector<engine::Object*> listTransSpawnChild;  // the children's directions (4 or more)
    uint32_t layerTargetRaycast = ~0u;                 // what the computer's ray looks at

  protected:
    WeaponController* AttachController() override;
};

class WolftWeaponChildPublic : public WeaponPublic {
  public:
    engine::Object* objTrailer = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class TfWeaponChildPublic : public WeaponPublic {
  public:
    engine::Object* objTexture = nullptr;
    engine::Object* fxExplosion = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class CellWeaponChildPublic : public WeaponPublic {
  public:
    engine::Object* objTexture = nullptr;
    engine::Object* fxExplosion = nullptr;

  protected:
    WeaponController* AttachController() override;
};

class FlashWeaponChildPublic : public WeaponPublic {
  public:
    engine::Object* objTrailer = nullptr;

  protected:
    WeaponController* AttachController() override;
};

}  // namespace parabola
