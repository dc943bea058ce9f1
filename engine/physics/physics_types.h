// Small shared vocabulary of the physics layer: body kinds, constraints, query options, boxes.
#pragma once

#include <cstdint>

#include "engine/math/vec2.h"

namespace engine {

class Body;
class Collider;
class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

// Length of one physics step: the world always advances in steps of this size.
inline constexpr float kFixedTimeStep = 1.0f / 60.0f;

// A layer mask that lets every layer through.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

// Motion locks of a body. A body with its position frozen stays where it is but still collides.
enum class Constraints : uint8_t {
    None = 0,
    FreezeRotation = 1,
    FreezePosition = 2,
    FreezeAll = FreezeRotation | FreezePosition,
};

constexpr bool HasConstraint(Constraints set, Constraints flag) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

// Whether queries (ray casts, overlaps) report trigger colliders.
enum class QueryTriggers { Ignore, Collide };

// Axis-aligned box in world units.
struct Aabb {
    Vec2 min;
    Vec2 max;
};

}  // namespace engine
