/*
 * Turns physics query results into birds: a collider leads through its rigidbody to the bird
 * component on or above that object, and a box query becomes a list of bounds and flight
 * velocities for a shooter to check its skill against.
 */
#include "game/weapons/bird_target.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_scene.h"
#include "game/foundation/string_helper.h"

namespace parabola {

BirdTarget* BirdTarget::Of(const engine::Collider& collider) {
    engine::Rigidbody2D* rb = engine::Rigidbody2D::Of(collider);
    return rb ? rb->gameObject()->GetComponentInParent<BirdTarget>() : nullptr;
}

void BirdsInBox(engine::Scene& scene, const engine::Aabb& box, std::vector<BirdSighting>& out) {
    out.clear();
    // Kept between calls: a shooter asks every frame, and this allocates only once.
    static thread_local std::vector<engine::Collider*> found;
    // Triggers are asked for too, so a bird whose body is a trigger is still found.
    engine::PhysicsScene::Of(scene).world.OverlapAabb(box, found, engine::kAllLayers,
                                                      engine::QueryTriggers::Collide);
    // A bird with two tagged colliders in the box is listed twice, each time with that collider's
    // bounds.
    for (const engine::Collider* c : found) {
        if (!c->CompareTag(StringHelper::TAG_BIRD)) continue;
        if (const BirdTarget* bird = BirdTarget::Of(*c))
            out.push_back({c->Bounds(), bird->FlightVelocity()});
    }
}

}  // namespace parabola
