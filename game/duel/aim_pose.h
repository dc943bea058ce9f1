// How a duelist's figure shows where it aims, shared by the human's drag and the computer's
// visible aim: the aim point is kept in the skeleton's own space, and every frame the aiming
// bone (DataPlayerPublic.bone) is turned at it from its joint, so both arms and the weapon
// hanging from that bone point along the shot.
#pragma once

#include "engine/math/vec2.h"

namespace engine {
class Skeleton;
}

namespace parabola {

// A world point in the skeleton's own space: relative to its root, x negated while the
// skeleton is flipped (so "in front" keeps its sign whichever way the duelist faces).
engine::Vec2 AimPointInSkeleton(const engine::Skeleton& skeleton, engine::Vec2 world);

// Turns `aimBone` so that its x axis points from its joint at `aimPoint` (skeleton space).
// Meant for the skeleton's per-frame hook, after the clips and before the world pose; does
// nothing for an invalid bone or a point on the joint.
void PoseAimBone(engine::Skeleton& skeleton, int aimBone, engine::Vec2 aimPoint);

}  // namespace parabola
