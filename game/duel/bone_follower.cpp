#include "game/duel/bone_follower.h"

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/object.h"

namespace parabola {

void BoneFollower::Follow() {
    if (!skeleton) return;
    const engine::Skeleton& s = skeleton->animation.skeleton();
    if (!s.IsValid(bone)) return;
    engine::Pose2 pose = s.FollowPoint(bone, offset);
    transform().SetPositionAndRotation(pose.position, pose.rotation);
}

}  // namespace parabola
