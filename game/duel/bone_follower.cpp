#include "game/duel/bone_follower.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/object.h"

namespace parabola {

namespace {
// The group every follower belongs to: the ones next to each other in the frame go together.
constexpr char kFollowers = 0;

bool Same(engine::Vec2 a, engine::Vec2 b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}
}  // namespace

void BoneFollower::Follow() {
    Shared shared;
    Follow(shared);
}

void BoneFollower::Follow(Shared& shared) {
    if (!skeleton) return;
    const engine::Skeleton& s = skeleton->animation.skeleton();
    if (!s.IsValid(bone)) return;
    engine::Transform& t = transform();
    // Followers of one figure share its root as parent: its inverse is worked out once. It is
    // the last follower's parent, and a follower moves only itself (never its parent or what
    // that hangs on), so it still holds for the next follower with the same parent.
    const engine::Object* p = gameObject()->parent();
    if (shared.parentCount == 0 || shared.parent != p) {
        shared.parent = p;
        shared.inverse = t.ParentWorldInverse();
        ++shared.parentCount;
    }
    Shared::Bone scratch;
    Shared::Bone& seen = size_t(bone) < shared.bones.size() ? shared.bones[size_t(bone)] : scratch;
    if (seen.skeleton != &s || seen.parent != shared.parentCount) {
        // The bone's own x axis carries the angle, so no round trip through degrees is made.
        const engine::Affine2& w = s.WorldTransform(bone);
        seen = {&s, shared.parentCount, offset, shared.inverse.Apply(w.Apply(offset)),
                engine::AngleOf(shared.inverse.ApplyVector({w.a, w.b}))};
        t.localPosition = seen.position;
    } else if (Same(seen.offset, offset)) {
        t.localPosition = seen.position;
    } else {
        t.localPosition = shared.inverse.Apply(s.WorldTransform(bone).Apply(offset));
    }
    t.SetLocalAxisAngle(seen.degrees);
    if (keepHandedness) {
        float& y = t.localScale.y;
        y = s.flipX() ? -std::fabs(y) : std::fabs(y);
    }
}

const void* BoneFollower::LateUpdateGroup() const {
    return &kFollowers;
}

void BoneFollower::LateUpdateTogether(std::span<engine::Component* const> members) {
    Shared shared;
    for (engine::Component* c : members)
        if (WouldUpdate(*c)) static_cast<BoneFollower*>(c)->Follow(shared);
}

}  // namespace parabola
