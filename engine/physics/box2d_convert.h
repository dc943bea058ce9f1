// Conversions between the engine's vectors and degrees and Box2D's vectors and radians.
#pragma once

#include <box2d/box2d.h>

#include "engine/math/vec2.h"

namespace engine::physics_detail {

inline b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace engine::physics_detail
