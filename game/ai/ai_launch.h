// The AI's way into the weapons: one real shot towards a point at an elevation, and one probe
// shot that reports back on the in-match bus whether that elevation reaches the target.
#pragma once

#include "engine/math/vec2.h"

namespace parabola {

class PlayerController;
class WeaponController;

// Launches the shooter's projectile towards target at angleDeg above the horizontal; nullptr
// when nothing could be launched.
WeaponController* LaunchAiShot(PlayerController& shooter, engine::Vec2 target, float angleDeg);
// Launches a probe towards target at angleDeg; it later raises SendFireOnTarget(hit, angleDeg).
// False when no probe could be launched (the caller counts that as a miss).
bool LaunchAiProbe(PlayerController& shooter, engine::Vec2 target, float angleDeg);

}  // namespace parabola
