// The room a standing duelist needs to take its turn: its body and its shooting hand, with the
// largest projectile, clear of every platform. A knocked-back duelist that comes to rest at the
// foot of a ledge would otherwise stand with its hand inside the ledge, and every one of its
// shots would end where it starts.
#pragma once

#include <optional>

#include "engine/math/vec2.h"
#include "engine/physics/physics_types.h"

namespace engine {
class PhysicsWorld;
}

namespace parabola {

// The first platform along the ray from `origin` in direction `dir` (need not be unit) within
// `distance`: the hit point, looking through ragdoll bones, duelists and stuck projectiles.
std::optional<engine::Vec2> FirstPlatformAlong(const engine::PhysicsWorld& world,
                                               engine::Vec2 origin, engine::Vec2 dir,
                                               float distance);

// The top of the platform under x, looking down from `fromY` no further than `depth`; ragdoll
// bones and stuck projectiles on the way are looked through.
std::optional<float> PlatformTopBelow(const engine::PhysicsWorld& world, float x, float fromY,
                                      float depth);

// Where a duelist knocked back to `feet` gets up: on the platform below, no farther from the
// opponent at `opponentX` than `reachX` (a duelist out of reach could never be hit again,
// nor hit back), and where it has room to shoot (NearestStandingSpot).
engine::Vec2 StandUpSpot(const engine::PhysicsWorld& world, engine::Vec2 feet, float opponentX,
                         float reachX);

// The box around a duelist standing with its feet at `feet`.
engine::Aabb StandingRoom(engine::Vec2 feet);

bool HasStandingRoom(const engine::PhysicsWorld& world, engine::Vec2 feet);

// The spot nearest `feet`, at most `reach` sideways, where a duelist has standing room: on
// ground at about the same height when there is one, else on the nearest platform top below
// a climb; `feet` itself when it has room or no such spot exists.
engine::Vec2 NearestStandingSpot(const engine::PhysicsWorld& world, engine::Vec2 feet,
                                 float reach = 4.0f);

}  // namespace parabola
