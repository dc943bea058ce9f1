// The one launch-speed rule for a shot aimed at a point: the human-free launches (the AI's shot,
// its angle probes, the developer's autopilot) all ask it how fast to throw.
#pragma once

#include <optional>

#include "engine/math/vec2.h"

namespace parabola {

// The speed that carries a projectile from `from` through `to` when it leaves at `angleDeg`
// above the horizontal, towards the target's side, under a downward gravity of magnitude g > 0.
// It uses the horizontal distance and the height difference apart, so targets above and below
// the launch point are met as well as level ones. nullopt when no finite speed does: the target
// lies on or above the launch line, straight above or below, or the angle is 90 or more.
std::optional<float> SpeedToReach(engine::Vec2 from, engine::Vec2 to, float angleDeg, float g);

}  // namespace parabola
