// A weapon's catalogue record: launch tuning and damage. Shared read-only by every pooled
// projectile of that weapon.
#pragma once

#include "game/profile/abs_item_shop_data.h"

namespace parabola {

struct WeaponShopData : AbsItemShopData {
    float rateConvertForce = 0.0f;  // launch speed per unit of aiming force
    float damage1 = 20.0f;          // a normal hit
    float damage2 = 30.0f;          // a skill hit
    float damage3 = 40.0f;          // unused
    float damage4 = 50.0f;          // unused
    float rateDamgeHead = 1.5f;     // multiplier of a direct head hit
    float thrustMin = 0.0f;         // unused
    float thrustMax = 0.0f;         // unused
};

}  // namespace parabola
