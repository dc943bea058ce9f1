/*
 * Turns a collider definition into one Box2D fixture on its body, and later changes or queries
 * that fixture. CreateFixture picks a circle or polygon shape, with the helpers above it building
 * and checking outlines. Layer and enabled changes made while the world is locked are deferred,
 * then replayed through the same setter. Refiltering, bounds and point tests first settle the
 * body's pose, so they work from where the body should be.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "engine/physics/body.h"
#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {

// Twice the signed area; tiny values mean Box2D would reject the hull.
float DoubleArea(std::span<const b2Vec2> points) {
    // The sign follows the winding, positive for counter-clockwise, so callers compare the
    // magnitude. A unit square gives 2.
    float sum = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& p = points[i];
        const b2Vec2& q = points[(i + 1) % points.size()];
        sum += p.x * q.y - p.y * q.x;
    }
    return sum;
}

// A capsule as an eight-point polygon: Box2D 2.4 has no capsule and a polygon keeps it one
// fixture. Each end is half of an octagon drawn around the end circle, so the outline reaches
// the full length and thickness.
std::array<Vec2, 8> CapsulePoints(Vec2 size) {
    float r = size.y * 0.5f;
    float cx = size.x * 0.5f - r;
    // Corners must lie beyond r for the flat sides to touch the circle. Size (2, 1) gives r = 0.5,
    // cx = 0.5 and outer of about 0.541; the corner at 22.5 degrees then has x = 0.5 + 0.5 = 1,
    // exactly half the length.
    float outer = r / std::cos(22.5f * kDeg2Rad);
    std::array<Vec2, 8> pts;
    size_t n = 0;
    for (float deg : {-67.5f, -22.5f, 22.5f, 67.5f}) {
        pts[n++] = Vec2{cx, 0} + FromAngle(deg) * outer;
    }
    for (float deg : {112.5f, 157.5f, 202.5f, 247.5f}) {
        pts[n++] = Vec2{-cx, 0} + FromAngle(deg) * outer;
    }
    return pts;
}

// Turns the points about the shape's centre before adding the offset. On false the shape is left
// untouched, so the caller can still fill it another way.
bool SetPolygon(b2PolygonShape& shape, std::span<const Vec2> local, Vec2 offset, float angle) {
    if (local.size() < 3 || local.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    std::array<b2Vec2, b2_maxPolygonVertices> corners;
    for (size_t i = 0; i < local.size(); ++i)
        corners[i] = ToB2(Rotate(local[i], angle) + offset);
    const std::span<const b2Vec2> pts(corners.data(), local.size());
    if (std::fabs(DoubleArea(pts)) < 1e-4f) return false;
    shape.Set(pts.data(), static_cast<int32>(pts.size()));
    return true;
}

}  // namespace

void Collider::CreateFixture() {
    b2Body* native = body_->Native();
    // Does nothing without a native body, and a second call never adds a second fixture.
    if (!native || fixture_) return;
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2Shape* shape = &polygon;
    // Clamped so a zero or negative size still yields a box with some area.
    Vec2 half{std::max(def_.size.x, 0.01f) * 0.5f, std::max(def_.size.y, 0.01f) * 0.5f};
    switch (def_.shape) {
        case ShapeType::Circle:
            circle.m_radius = std::max(def_.radius, 0.005f);
            circle.m_p = ToB2(def_.offset);
            shape = &circle;
            break;
        case ShapeType::Capsule:
            // A capsule no longer than it is thick is a circle.
            if (half.x <= half.y + 0.01f) {
                circle.m_radius = std::max(half.x, half.y);
                circle.m_p = ToB2(def_.offset);
                shape = &circle;
            } else {
                SetPolygon(polygon, CapsulePoints(half * 2.0f), def_.offset, def_.angle);
            }
            break;
        case ShapeType::Polygon:
            if (SetPolygon(polygon, def_.vertices, def_.offset, def_.angle)) break;
            [[fallthrough]];  // a bad outline falls back to the box of the same size
        case ShapeType::Box:
            polygon.SetAsBox(half.x, half.y, ToB2(def_.offset), def_.angle * kDeg2Rad);
            break;
    }
    b2FixtureDef fd;
    fd.shape = shape;
    fd.friction = def_.friction;
    fd.restitution = def_.restitution;
    fd.density = def_.isTrigger ? 0.0f : 1.0f;  // the body rescales densities to its mass
    fd.isSensor = def_.isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Box2D clones the shape, so the local circle and polygon may go out of scope afterwards.
    fixture_ = native->CreateFixture(&fd);
    body_->CollidersChanged();
}

void Collider::Refilter() {
    body_->SettlePose();
    if (fixture_) fixture_->Refilter();
}

void Collider::SetLayer(int layer) {
    if (!CollisionLayers::IsValid(layer)) return;
    if (body_->World().IsLocked()) {
        uint32_t id = id_;
        PhysicsWorld* world = &body_->World();
        // Captures the id instead of this, because the collider may be gone when the queue runs;
        // the lookup then finds nothing.
        world->Defer([world, id, layer] {
            if (Collider* c = world->FindCollider(id)) c->SetLayer(layer);
        });
        return;
    }
    def_.layer = layer;
    Refilter();
}

void Collider::SetEnabled(bool enabled) {
    if (body_->World().IsLocked()) {
        uint32_t id = id_;
        PhysicsWorld* world = &body_->World();
        world->Defer([world, id, enabled] {
            if (Collider* c = world->FindCollider(id)) c->SetEnabled(enabled);
        });
        return;
    }
    // Compared only once unlocked. If disable then enable were called during one step, an earlier
    // check would drop the enable, since the flag still reads true, and the queued disable would
    // win.
    if (def_.enabled == enabled) return;
    def_.enabled = enabled;
    body_->CollidersChanged();
    Refilter();
}

Aabb Collider::Bounds() const {
    body_->SettlePose();
    if (!fixture_) {
        Vec2 p = body_->Position();
        return {p, p};
    }
    b2AABB box;
    fixture_->GetShape()->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
    return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

// Ignores the enabled flag and layer; without a fixture the answer is false.
bool Collider::Contains(Vec2 point) const {
    body_->SettlePose();
    return fixture_ && fixture_->TestPoint(ToB2(point));
}

}  // namespace engine
