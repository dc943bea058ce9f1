/*
 * Translates Box2D's callbacks into world decisions and buffered events, finding each collider
 * through its fixture's user data. ShouldCollide filters pairs, PreSolve applies vetoes and
 * records new touches, and EndContact records their end. PreSolve and EndContact share the world's
 * touching_ set, so an exit is buffered only for a pair that had its enter.
 */
#include "engine/physics/contact_relay.h"

#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"

namespace engine::physics_detail {

Collider* ContactRelay::ColliderOf(const b2Fixture* fixture) {
    return fixture
               ? reinterpret_cast<Collider*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer)
               : nullptr;
}

bool ContactRelay::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    Collider* a = ColliderOf(fixtureA);
    Collider* b = ColliderOf(fixtureB);
    return a && b && world_.SolidPairAllowed(*a, *b);
}

// Box2D calls BeginContact just before the first PreSolve of a touching pair, but a veto must
// be asked every step (it re-enables contacts each step), so enter events are decided here.
void ContactRelay::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    (void)oldManifold;
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b || !a->IsAlive() || !b->IsAlive()) {
        // A collider destroyed during the step keeps its fixture until the step is over, so its
        // contact must be switched off here.
        contact->SetEnabled(false);
        return;
    }
    // A veto leaves touching_ alone: a pair vetoed after its enter still gets an exit when the
    // contact ends.
    if (world_.ContactVetoed(*a, *b)) {
        contact->SetEnabled(false);
        return;
    }
    bool aFirst = PhysicsWorld::Before(*a, *b);
    Collider& first = aFirst ? *a : *b;
    Collider& second = aFirst ? *b : *a;
    auto key = std::make_pair(first.Id(), second.Id());
    // PreSolve runs again each step the pair touches; only the first insertion goes on to buffer
    // an enter.
    if (!world_.touching_.insert(key)) return;

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    Vec2 normal = FromB2(manifold.normal);  // Box2D's normal points from A to B
    if (!aFirst) normal = -normal;
    int count = contact->GetManifold()->pointCount;
    Vec2 point;
    // Averages the manifold points: (0,0) and (2,0) give (1,0).
    for (int i = 0; i < count; ++i)
        point += FromB2(manifold.points[i]);
    if (count > 0) point = point / static_cast<float>(count);
    world_.BufferPairEvent(PhysicsWorld::EventKind::ContactEnter, first, second, point, normal);
}

void ContactRelay::EndContact(b2Contact* contact) {
    Collider* a = ColliderOf(contact->GetFixtureA());
    Collider* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    bool aFirst = PhysicsWorld::Before(*a, *b);
    Collider& first = aFirst ? *a : *b;
    Collider& second = aFirst ? *b : *a;
    if (world_.touching_.erase({first.Id(), second.Id()}) == 0) return;
    world_.BufferPairEvent(PhysicsWorld::EventKind::ContactExit, first, second, {}, {});
}

}  // namespace engine::physics_detail
