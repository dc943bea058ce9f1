// Launching a duelist's projectile from outside the weapon code: the human and AI firing states
// and the AI's angle probes call these. Each takes a projectile from the hub's pool, sets its
// shooter, places it at the shooter's shot point and fires it; nullptr when there is no pool,
// no weapon record or no template for the shooter's weapon.
#pragma once

#include "engine/math/vec2.h"

namespace parabola {

class WeaponDuelist;
class WeaponController;
class WeaponTestEngleController;

// Force and angle (the human's drag): speed min(force, FORCE_MAX) * rateConvertForce along
// (cos angleDeg, sin angleDeg). The camera is not moved; the caller decides.
WeaponController* LaunchWeapon(WeaponDuelist& shooter, float angleDeg, float force);

// Target point and elevation angle (the AI): the speed that lands on `target` under the world's
// gravity at that elevation, towards the target's side. When no speed reaches the target at that
// angle the launch falls back to the 45-degree speed towards it (never a non-finite velocity).
WeaponController* LaunchWeaponAtTarget(WeaponDuelist& shooter, engine::Vec2 target, float angleDeg);

// One probe from the probe pool fired at `target` with elevation `angleDeg` from the shooter's
// pointShot; it reports SendFireOnTarget(onTarget, angleDeg) and goes back to its pool.
WeaponTestEngleController* LaunchWeaponTestEngle(WeaponDuelist& shooter, engine::Vec2 target,
                                                 float angleDeg);

}  // namespace parabola
