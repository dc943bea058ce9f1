// Box2D's callbacks for one PhysicsWorld: the contact filter (layers, groups, enable flags,
// triggers) and the contact listener that applies vetoes and buffers enter/exit events.
// Nothing here calls game code except the veto question; events wait for the end of the step.
#pragma once

#include <box2d/box2d.h>

namespace engine {
class PhysicsWorld;
class Collider;
}  // namespace engine

namespace engine::physics_detail {

class ContactRelay final : public b2ContactFilter, public b2ContactListener {
  public:
    explicit ContactRelay(PhysicsWorld& world) : world_(world) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    void EndContact(b2Contact* contact) override;

    static Collider* ColliderOf(const b2Fixture* fixture);

  private:
    PhysicsWorld& world_;
};

}  // namespace engine::physics_detail
