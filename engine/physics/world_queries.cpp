// Ray casts and overlap queries. They skip disabled colliders and bodies and honour a layer
// mask and the trigger option; results never depend on Box2D's internal tree order.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_convert.h"
#include "engine/physics/contact_relay.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::ContactRelay;
using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {

// Holds the nearest accepted hit of one cast. Box2D reports fixtures in its tree's order, not by
// distance, so a later report may replace the hit held so far.
class ClosestHit final : public b2RayCastCallback {
  public:
    using Filter = std::function<bool(const Collider&)>;
    explicit ClosestHit(Filter filter) : filter_(std::move(filter)) {}

    // The return value steers Box2D: a negative one skips the fixture, a fraction cuts the ray off
    // there. With a hit held at 0.5, a fixture at 0.3 still gets reported and replaces it, while
    // one at 0.8 is out of reach.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider* c = ContactRelay::ColliderOf(fixture);
        if (!c || !filter_(*c)) return -1.0f;  // ignore and carry on
        // Equal fractions: keep the earliest created, so ties do not depend on tree order.
        if (hit && fraction == hit->fraction && !PhysicsWorld::Before(*c, *hit->collider)) {
            return fraction;
        }
        // The distance stays 0 here because the callback knows only the fraction; Raycast fills it
        // in.
        hit = RaycastHit{c, FromB2(point), FromB2(normal), fraction, 0.0f};
        return fraction;  // clip the ray to this hit
    }

    std::optional<RaycastHit> hit;

  private:
    Filter filter_;
};

class CollectFixtures final : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        // True asks for the next fixture; false would end the query at this one.
        return true;
    }
    std::vector<b2Fixture*> found;
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask, QueryTriggers triggers) const {
    // With a unit direction, distance is in world units whatever the length of the caller's
    // vector.
    Vec2 dir = direction.Normalized();
    if (dir.LengthSquared() == 0.0f || !(distance > 0.0f) || !std::isfinite(distance)) {
        return std::nullopt;
    }
    // A ray so short that its ends round to one point (or a point that is not finite) has
    // nothing to meet, and Box2D refuses it outright.
    const b2Vec2 from = ToB2(origin), to = ToB2(origin + dir * distance);
    // For example, floats near 1e8 lie 8 apart, so a ray of length 1 from x = 1e8 ends where it
    // starts.
    if (!((to - from).LengthSquared() > 0.0f)) return std::nullopt;
    SettleAllPoses();
    ClosestHit callback([this, layerMask, triggers](const Collider& c) {
        return Queryable(c, layerMask, triggers);
    });
    world_->RayCast(&callback, from, to);
    // A cast of 8 units that hits at fraction 0.25 gets a distance of 2.
    if (callback.hit) callback.hit->distance = callback.hit->fraction * distance;
    return callback.hit;
}

namespace {

// Fills result with the accepted colliders overlapping a shape given in world coordinates. The box
// query only gathers candidates, since Box2D's tree holds enlarged boxes; b2TestOverlap then
// decides on the shapes themselves.
template <class Accept>
void OverlapShape(const b2World& world, const b2Shape& shape, const Accept& accept,
                  std::vector<b2Fixture*>& scratch, std::vector<Collider*>& result) {
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    shape.ComputeAABB(&box, identity, 0);
    CollectFixtures query;
    // Borrows the caller's buffer for its capacity; the swap at the end hands it back, with any
    // growth kept for the next query.
    query.found.swap(scratch);
    query.found.clear();
    world.QueryAABB(&query, box);
    result.clear();
    for (b2Fixture* f : query.found) {
        Collider* c = ContactRelay::ColliderOf(f);
        if (!c || !accept(*c)) continue;
        if (!b2TestOverlap(&shape, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) {
            continue;
        }
        result.push_back(c);
    }
    std::sort(result.begin(), result.end(),
              [](const Collider* a, const Collider* b) { return PhysicsWorld::Before(*a, *b); });
    query.found.swap(scratch);
}

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask,
                                                   QueryTriggers triggers) const {
    std::vector<Collider*> result;
    OverlapCircle(center, radius, result, layerMask, triggers);
    return result;
}

// Const, yet it writes the world's overlapScratch_, so overlap queries on one world must not run
// at the same time.
void PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::vector<Collider*>& out,
                                 uint32_t layerMask, QueryTriggers triggers) const {
    // Cleared before the radius is checked, so a refused radius gives an empty list and not the
    // caller's old contents.
    out.clear();
    if (!(radius > 0.0f)) return;
    SettleAllPoses();
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    OverlapShape(
        *world_, circle,
        [this, layerMask, triggers](const Collider& c) {
            return Queryable(c, layerMask, triggers);
        },
        overlapScratch_, out);
}

std::vector<Collider*> PhysicsWorld::OverlapAabb(const Aabb& box, uint32_t layerMask,
                                                 QueryTriggers triggers) const {
    std::vector<Collider*> result;
    OverlapAabb(box, result, layerMask, triggers);
    return result;
}

void PhysicsWorld::OverlapAabb(const Aabb& box, std::vector<Collider*>& out, uint32_t layerMask,
                               QueryTriggers triggers) const {
    out.clear();
    SettleAllPoses();
    Vec2 half = (box.max - box.min) * 0.5f;
    // Refuses flat and inverted boxes, and NaN extents too, which fail the comparison.
    if (!(half.x > 0.0f) || !(half.y > 0.0f)) return;
    b2PolygonShape shape;
    // SetAsBox takes half extents: min (-1, 0) and max (3, 2) give half extents (2, 1) around the
    // centre (1, 1).
    shape.SetAsBox(half.x, half.y, ToB2((box.min + box.max) * 0.5f), 0.0f);
    OverlapShape(
        *world_, shape,
        [this, layerMask, triggers](const Collider& c) {
            return Queryable(c, layerMask, triggers);
        },
        overlapScratch_, out);
}

}  // namespace engine
