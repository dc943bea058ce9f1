/*
 * Copies a bone point's position and angle to the object, leaving it untouched without a valid
 * bone.
 */
#include "game/duel/bone_follower.h"

#include <cmath>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/object.h"

namespace parabola {

void BoneFollower::Follow() {
    if (!skeleton) return;
    const engine::Skeleton& s = skeleton->animation.skeleton();
    if (!s.IsValid(bone)) return;
    engine::Pose2 pose = s.FollowPoint(bone, offset);
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    if (keepHandedness) {
        float& y = transform().localScale.y;
        // Taking the magnitude first makes repeated calls harmless: 2 becomes -2 while flipped and
        // stays -2.
        y = s.flipX() ? -std::fabs(y) : std::fabs(y);
    }
}

}  // namespace parabola
