// The online AI's invisible angle probe: flies like a shot at a target, deals no damage, moves
// no camera and reports only whether it reached the opponent, with the angle under test.
#pragma once

#include "game/weapons/weapon_controller.h"

namespace parabola {

class WeaponTestEngleController : public WeaponController {
  public:
    float engleFire = 0.0f;

    void Move() override {}
    void ColliderFlatForm(const engine::ContactInfo& contact) override;
    void ColliderPlayer(const engine::ContactInfo& contact) override;
    void Tick() override;

  protected:
    void ReturnToPool() override;
    void Report(bool onTarget);
};

}  // namespace parabola
