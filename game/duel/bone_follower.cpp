#include "game/duel/bone_follower.h"

#include <cmath>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/object.h"

namespace parabola {

void BoneFollower::Follow() {
    if (!skeleton) return;
    const engine::Skeleton& s = skeleton->animation.skeleton();
    if (!s.IsValid(bone)) return;
    // The bone's own x axis carries the angle, so no round trip through degrees is made.
    const engine::Affine2& w = s.WorldTransform(bone);
    transform().SetPositionAndAxis(w.Apply(offset), {w.a, w.b});
    if (keepHandedness) {
        float& y = transform().localScale.y;
        y = s.flipX() ? -std::fabs(y) : std::fabs(y);
    }
}

}  // namespace parabola
