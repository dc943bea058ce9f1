// What a projectile in the birds hunt sees of a bird: something it can tell "you were struck".
// The birds implement it; weapons never include the birds' folder.
#pragma once

namespace engine {
class Collider;
}

namespace parabola {

class BirdTarget {
  public:
    virtual ~BirdTarget() = default;
    // The bird decides the kill, the pay-out and its death; a dead bird ignores it.
    virtual void OnCollisionWeapon() = 0;
    // The bird whose body owns the collider, or nullptr.
    static BirdTarget* Of(const engine::Collider& collider);
};

}  // namespace parabola
