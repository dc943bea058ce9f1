// What a projectile in the birds hunt sees of a bird: something it can tell "you were struck".
// The birds implement it; weapons never include the birds' folder.
#pragma once

#include <vector>

#include "engine/math/vec2.h"
#include "engine/physics/physics_types.h"

namespace engine {
class Collider;
class Scene;
}  // namespace engine

namespace parabola {

class BirdTarget {
  public:
    virtual ~BirdTarget() = default;
    // The bird decides the kill, the pay-out and its death; a dead bird ignores it.
    virtual void OnCollisionWeapon() = 0;
    // How it flies now, in world units per second (still once dead).
    virtual engine::Vec2 FlightVelocity() const = 0;
    // The bird whose body owns the collider, or nullptr.
    static BirdTarget* Of(const engine::Collider& collider);
};

// A living bird as a shooter sees it: its body's bounds and its flight.
struct BirdSighting {
    engine::Aabb body;
    engine::Vec2 velocity;
    engine::Vec2 Centre() const { return (body.min + body.max) * 0.5f; }
};

// Every living bird whose body overlaps `box` in the scene's physics, in the physics' query
// order (a dead bird's body no longer answers).
void BirdsInBox(engine::Scene& scene, const engine::Aabb& box, std::vector<BirdSighting>& out);

}  // namespace parabola
