// The duelist's body colliders and follow points as data. The duel builds physics colliders
// from this list: entries 0..9 are the body parts in TypeHit order, named as the weapons
// expect; the eleventh is the standing foot box, which stays on while a shot leaves.
#pragma once
#include <span>
#include <string_view>

#include "engine/math/vec2.h"

namespace parabola {

enum class ColliderShape { Box, Circle };

struct BodyColliderDesc {
    std::string_view name;  // collider object name
    std::string_view bone;  // bone the collider follows
    ColliderShape shape = ColliderShape::Box;
    engine::Vec2 center;  // in the bone's frame (x along the bone)
    engine::Vec2 size;    // box width (along the bone) and height
    float radius = 0.0f;  // circle radius
    int typeHit = -1;     // TypeHit value, or -1 for the standing box
};

// Index of the standing box in BodyColliders().
inline constexpr int kStandColliderIndex = 10;

// 11 entries: TypeHit order, then the standing box.
std::span<const BodyColliderDesc> BodyColliders();

// The DataPlayerPublic follow points: field name, bone and offset in the bone's frame.
struct FollowPointDesc {
    std::string_view field;
    std::string_view bone;
    engine::Vec2 offset;
};
std::span<const FollowPointDesc> FollowPoints();

}  // namespace parabola
