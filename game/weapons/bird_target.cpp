/*
 * Finds the bird behind a struck collider through the rigidbody that owns it.
 */
#include "game/weapons/bird_target.h"

#include "engine/core/object.h"
#include "engine/physics/physics_scene.h"

namespace parabola {

BirdTarget* BirdTarget::Of(const engine::Collider& collider) {
    engine::Rigidbody2D* rb = engine::Rigidbody2D::Of(collider);
    // A collider without a body gives nullptr.
    return rb ? rb->gameObject()->GetComponentInParent<BirdTarget>() : nullptr;
}

}  // namespace parabola
