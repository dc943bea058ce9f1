/*
 * Turns an aim point between world and skeleton space, and rotates one bone so that it faces that
 * point.
 */
#include "game/duel/aim_pose.h"

#include <cmath>

#include "engine/anim/skeleton.h"
#include "engine/math/vec2.h"

namespace parabola {

engine::Vec2 AimPointInSkeleton(const engine::Skeleton& skeleton, engine::Vec2 world) {
    return skeleton.SkeletonToWorld().Inverse().Apply(world);
}

void PoseAimBone(engine::Skeleton& skeleton, int aimBone, engine::Vec2 aimPoint) {
    if (!skeleton.IsValid(aimBone)) return;
    // The parents' frames as this frame's clips left them.
    skeleton.UpdateWorld();
    const engine::Vec2 world = skeleton.SkeletonToWorld().Apply(aimPoint);
    // Subtracting the joint's own position leaves a direction in the parent's frame, where local
    // rotation is measured: (1, 1) gives 45 degrees.
    const engine::Vec2 towards =
        skeleton.WorldToParentSpace(aimBone, world) - skeleton.local(aimBone).position;
    if (towards.Length() < 1e-4f) return;
    skeleton.local(aimBone).rotation = std::atan2(towards.y, towards.x) * engine::kRad2Deg;
}

}  // namespace parabola
