// The settings records of the ray-guided heroes, Songoku and Frieza: the point that gives the
// skill ray its direction, the ball's flight drawing, the blast with its area and effects, set
// by the weapon templates. Each attaches its hero's controller.
#pragma once

#include "game/weapons/weapon_public.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace parabola {

class RayBlastWeaponPublic : public WeaponPublic {
  public:
    engine::Object* directionShot = nullptr;       // below the ball, ahead: the ray's direction
    engine::Object* objDefaultFxFrieza = nullptr;  // the ball's flight drawing
    engine::Object* skinBullet = nullptr;          // the blast's drawing
    engine::Object* fxExplosSkin = nullptr;        // the blast's burst
    engine::Object* fxRepareShotSkin = nullptr;    // the charge before the blast
    engine::Collider* boxTrigger = nullptr;        // the blast area (a circle)
};

class SongokuWeaponPublic : public RayBlastWeaponPublic {
  public:
    float rateAIActiveSkin = 25.0f;  // percentage of computer shots that keep the skill unused
    float distanceSkinCross = 6.0f;  // how far the blast runs along the ground

  protected:
    WeaponController* AttachController() override;
};

class FriezaWeaponPublic : public RayBlastWeaponPublic {
  protected:
    WeaponController* AttachController() override;
};

}  // namespace parabola
