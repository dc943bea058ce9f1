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

float BoneFollower::Shared::AngleOf(int bone, engine::Vec2 localAxis) {
    if (bone >= int(angles.size())) return engine::AngleOf(localAxis);
    // The same axis bit for bit gives the same angle: a pure function remembered.
    Angle& a = angles[size_t(bone)];
    if (!a.valid || !Same(a.axis, localAxis)) {
        a.axis = localAxis;
        a.degrees = engine::AngleOf(localAxis);
        a.valid = true;
    }
    return a.degrees;
}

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
    if (!shared.valid || shared.parent != p) {
        shared.parent = p;
        shared.inverse = t.ParentWorldInverse();
        shared.valid = true;
    }
    // The bone's own x axis carries the angle, so no round trip through degrees is made.
    const engine::Affine2& w = s.WorldTransform(bone);
    t.localPosition = shared.inverse.Apply(w.Apply(offset));
    t.SetLocalAxisAngle(shared.AngleOf(bone, shared.inverse.ApplyVector({w.a, w.b})));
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
