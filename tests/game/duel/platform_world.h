// Platform boxes, tagged as the arenas tag theirs, straight in a physics world: for tests of
// what stands in the way of a duelist or a shot.
#pragma once

#include <string>
#include <string_view>

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "game/foundation/string_helper.h"

namespace parabola::testing {

inline void AddPlatform(engine::PhysicsWorld& world, engine::Vec2 min, engine::Vec2 max,
                        std::string_view tag = StringHelper::TAG_FLATFROM) {
    engine::BodyDef bd;
    bd.position = (min + max) * 0.5f;
    engine::ColliderDef cd;
    cd.size = max - min;
    cd.tag = std::string(tag);
    world.CreateBody(bd)->CreateCollider(cd);
}

}  // namespace parabola::testing
