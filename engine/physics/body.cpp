/*
 * Wraps one Box2D body and keeps a BodyDef beside it, which answers for the body until
 * CreateNative has made the native one. Setters go through DeferWhileLocked, which queues them by
 * body id while the world is stepping or the native body does not exist, so what follows it can
 * use body_ directly. Adding or removing a collider runs ApplyMass again, because the densities
 * depend on the shapes present. Facts about the colliders and about whether a pose may wait are
 * cached, with -1 meaning unknown. Around a step, BeforeStep hands over the collected force and
 * AfterStep puts a body with a frozen position back.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/box2d_convert.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {

b2BodyType ToB2Type(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            break;
    }
    return b2_staticBody;
}

// Applied to both mass and inertia in ApplyMass: a frozen body of mass 2 meets the solver as
// 2000000, so a contact impulse divided by it gives next to no velocity.
constexpr float kFrozenMassFactor = 1e6f;

}  // namespace

// Makes no Box2D body yet; until CreateNative runs, def_ holds the state. A mass of zero or less
// is raised to 0.0001, which keeps the density and every division by mass meaningful.
Body::Body(PhysicsWorld& world, uint32_t id, const BodyDef& def)
    : world_(&world), id_(id), def_(def) {
    def_.mass = std::max(def_.mass, 1e-4f);
}

Body::~Body() = default;

// Forgets body_ without destroying it and clears the two list flags without touching the world's
// lists. The native body must therefore be gone and this body off both lists beforehand, or it
// could be listed twice.
void Body::Reset(uint32_t id, const BodyDef& def) {
    id_ = id;
    def_ = def;  // into the kept name
    def_.mass = std::max(def_.mass, 1e-4f);
    body_ = nullptr;
    listener_ = nullptr;
    colliders_.clear();
    pendingForce_ = {};
    frozenPosition_ = {};
    poseSource_ = nullptr;
    boundRadius_ = -1.0f;
    enabledSolid_ = enabledTrigger_ = -1;
    deferrable_ = -1;
    inPendingList_ = false;
    inForcedList_ = false;
    dead_ = false;
}

// Marks the cached reach, enabled flags and deferrable answer as unknown; the next question about
// them goes over the colliders again.
void Body::CollidersChanged() {
    boundRadius_ = -1.0f;
    enabledSolid_ = enabledTrigger_ = -1;
    deferrable_ = -1;
    ++world_->changes_;
}

// False means the world is unlocked and body_ exists, so the caller carries on. Otherwise the call
// is queued and the caller must return at once. The queue holds the id, not this pointer, so a
// body that is gone by then is skipped; fn calls the same setter again, which then gets past this
// check.
template <class Fn>
bool Body::DeferWhileLocked(Fn fn) {
    if (!world_->IsLocked() && body_) return false;
    PhysicsWorld* world = world_;
    uint32_t id = id_;
    world->Defer([world, id, fn] {
        if (Body* b = world->FindBody(id)) fn(*b);
    });
    return true;
}

void Body::CreateNative() {
    b2BodyDef bd;
    bd.type = ToB2Type(def_.type);
    bd.position = physics_detail::ToB2(def_.position);
    bd.angle = def_.rotation * kDeg2Rad;
    bd.linearVelocity = physics_detail::ToB2(def_.velocity);
    bd.angularVelocity = def_.angularVelocity * kDeg2Rad;
    bd.gravityScale = def_.gravityScale;
    bd.linearDamping = def_.linearDamping;
    bd.angularDamping = def_.angularDamping;
    bd.fixedRotation = HasConstraint(def_.constraints, Constraints::FreezeRotation);
    bd.bullet = def_.bullet;
    bd.enabled = def_.enabled;
    bd.allowSleep = def_.allowSleep;
    bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world_->Native().CreateBody(&bd);
    ++world_->changes_;
    // Colliders added before the native body existed get their fixtures now. This comes before
    // ApplyMass, which measures the fixtures' shapes.
    for (auto& c : colliders_)
        c->CreateFixture();
    ApplyMass();
    frozenPosition_ = def_.position;
}

// Box2D derives mass from densities: give every solid collider the density that makes the sum
// exactly the body's mass. Triggers weigh nothing.
void Body::ApplyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // At density 1 a shape's mass equals its area. Solid boxes of area 2 and 1 give unitMass 3; a
    // body mass of 6 then needs density 2, and the boxes weigh 4 and 2.
    float unitMass = 0.0f;
    for (auto& c : colliders_) {
        if (!c->fixture_ || c->IsTrigger()) continue;
        b2MassData md;
        c->fixture_->GetShape()->ComputeMass(&md, 1.0f);
        unitMass += md.mass;
    }
    if (unitMass > 1e-9f) {
        float density = def_.mass / unitMass;
        for (auto& c : colliders_) {
            if (c->fixture_) c->fixture_->SetDensity(c->IsTrigger() ? 0.0f : density);
        }
        // SetDensity alone leaves the body's mass as it was; this call makes Box2D sum the
        // fixtures again.
        body_->ResetMassData();
    } else {
        // No solid shape: a point mass with the inertia of a small disc.
        b2MassData md;
        // The factor 0.125 is r * r / 2 for a disc of radius 0.5, so a mass of 2 gets an inertia
        // of 0.25.
        md.mass = def_.mass;
        md.center.SetZero();
        md.I = def_.mass * 0.125f;
        body_->SetMassData(&md);
    }
    // Both branches above have just set the plain mass anew, so the factor never piles up over
    // repeated calls, and it disappears on the first call after the constraint is lifted.
    if (HasConstraint(def_.constraints, Constraints::FreezePosition)) {
        // Heavy enough that nothing it touches can push it; what little it still moves within
        // a step is undone after the step.
        b2MassData md;
        body_->GetMassData(&md);
        md.mass *= kFrozenMassFactor;
        md.I *= kFrozenMassFactor;
        body_->SetMassData(&md);
    }
}

// A queued change leaves def_ alone, so Type() reports the old type until the queue runs.
void Body::SetType(BodyType type) {
    SettlePose();
    if (DeferWhileLocked([type](Body& b) { b.SetType(type); })) return;
    def_.type = type;
    deferrable_ = -1;
    ++world_->changes_;
    if (body_->GetType() == ToB2Type(type)) return;
    body_->SetType(ToB2Type(type));
    // Box2D recomputes the mass from the fixtures' densities when the type changes, so the exact
    // mass has to be set again afterwards.
    ApplyMass();
    body_->SetAwake(true);
}

// On a static or kinematic body ApplyMass does nothing; the value stays in def_ and takes effect
// when SetType makes the body dynamic.
void Body::SetMass(float mass) {
    SettlePose();
    if (DeferWhileLocked([mass](Body& b) { b.SetMass(mass); })) return;
    def_.mass = std::max(mass, 1e-4f);
    ApplyMass();
}

float Body::GravityScale() const {
    return body_ ? body_->GetGravityScale() : def_.gravityScale;
}

void Body::SetGravityScale(float scale) {
    if (DeferWhileLocked([scale](Body& b) { b.SetGravityScale(scale); })) return;
    def_.gravityScale = scale;
    body_->SetGravityScale(scale);
    // A sleeping body is not integrated, so without waking it the new gravity would go unnoticed.
    // Damping only slows motion, so its setters leave a sleeper alone.
    body_->SetAwake(true);
}

void Body::SetLinearDamping(float damping) {
    if (DeferWhileLocked([damping](Body& b) { b.SetLinearDamping(damping); })) return;
    def_.linearDamping = damping;
    body_->SetLinearDamping(damping);
}

void Body::SetAngularDamping(float damping) {
    if (DeferWhileLocked([damping](Body& b) { b.SetAngularDamping(damping); })) return;
    def_.angularDamping = damping;
    body_->SetAngularDamping(damping);
}

// Answers from a pose still put off without settling it, so reading does not force the move.
Vec2 Body::Position() const {
    Vec2 position;
    float degrees = 0.0f;
    if (poseSource_ && poseSource_->PendingTransform(position, degrees)) return position;
    return body_ ? FromB2(body_->GetPosition()) : def_.position;
}

float Body::Rotation() const {
    Vec2 position;
    float degrees = 0.0f;
    // As Box2D would hand it back once set: it keeps the angle in radians.
    if (poseSource_ && poseSource_->PendingTransform(position, degrees)) {
        const float radians = degrees * kDeg2Rad;
        return radians * kRad2Deg;
    }
    return body_ ? body_->GetAngle() * kRad2Deg : def_.rotation;
}

// Rotation() includes a pending angle, so moving a body whose pose was put off keeps the angle it
// was about to take.
void Body::SetPosition(Vec2 position) {
    SetTransform(position, Rotation());
}

void Body::SetRotation(float degrees) {
    SetTransform(Position(), degrees);
}

void Body::SetTransform(Vec2 position, float degrees) {
    SettlePose();
    if (DeferWhileLocked([position, degrees](Body& b) { b.SetTransform(position, degrees); })) {
        return;
    }
    def_.position = position;
    def_.rotation = degrees;
    body_->SetTransform(physics_detail::ToB2(position), degrees * kDeg2Rad);
    // A kinematic body placed by hand (a hitbox on an animated bone, moved every frame) stays
    // asleep: awake, it would be an island of its own that the solver visits every step.
    // Contacts with awake dynamic bodies are still found, and Box2D never collides it with
    // static or kinematic ones.
    if (body_->GetType() != b2_kinematicBody) body_->SetAwake(true);
    // Moves the holding point too; otherwise AfterStep would pull a frozen body back to where it
    // was before this call.
    frozenPosition_ = position;
}

Vec2 Body::Velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : def_.velocity;
}

// def_.velocity is only the starting value and is not updated here; once the native body exists,
// Velocity() reads Box2D. The deferrable answer is dropped because a moving body may not put off
// its pose.
void Body::SetVelocity(Vec2 velocity) {
    SettlePose();
    if (DeferWhileLocked([velocity](Body& b) { b.SetVelocity(velocity); })) return;
    body_->SetLinearVelocity(physics_detail::ToB2(velocity));
    deferrable_ = -1;
    if (velocity.LengthSquared() > 0.0f) body_->SetAwake(true);
}

float Body::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : def_.angularVelocity;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    SettlePose();
    if (DeferWhileLocked([degreesPerSecond](Body& b) { b.SetAngularVelocity(degreesPerSecond); })) {
        return;
    }
    // Box2D still integrates a fixed-rotation body's angular velocity: keep it at zero.
    if (HasConstraint(def_.constraints, Constraints::FreezeRotation)) degreesPerSecond = 0.0f;
    body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
    deferrable_ = -1;
    if (degreesPerSecond != 0.0f) body_->SetAwake(true);
}

void Body::AddForce(Vec2 force) {
    // Kept here and handed to Box2D right before the next step, so a type switch or a
    // constraint change made after this call in the same frame still sees it.
    pendingForce_ += force;
    // The flag keeps the body in the world's list once, however many forces are added before the
    // step.
    if (!inForcedList_) {
        inForcedList_ = true;
        world_->forced_.push_back(this);
    }
}

// Acts at once, so the type and constraints that count are those at the moment it runs, unlike
// with AddForce. A mass of 2 given an impulse of (4, 0) gains a velocity of (2, 0).
void Body::AddImpulse(Vec2 impulse) {
    if (DeferWhileLocked([impulse](Body& b) { b.AddImpulse(impulse); })) return;
    if (body_->GetType() != b2_dynamicBody) return;
    if (HasConstraint(def_.constraints, Constraints::FreezePosition)) return;
    body_->ApplyLinearImpulseToCenter(physics_detail::ToB2(impulse), true);
}

void Body::SetConstraints(Constraints constraints) {
    SettlePose();
    if (DeferWhileLocked([constraints](Body& b) { b.SetConstraints(constraints); })) return;
    // Read before def_ is overwritten: the holding point is taken only when the freeze begins, so
    // setting the same constraint again does not shift it.
    bool wasFrozen = HasConstraint(def_.constraints, Constraints::FreezePosition);
    def_.constraints = constraints;
    deferrable_ = -1;
    ++world_->changes_;
    body_->SetFixedRotation(HasConstraint(constraints, Constraints::FreezeRotation));
    // Also brings in or takes away the extra weight of a frozen position.
    ApplyMass();  // fixed rotation resets Box2D's mass data
    if (HasConstraint(constraints, Constraints::FreezeRotation)) body_->SetAngularVelocity(0.0f);
    if (HasConstraint(constraints, Constraints::FreezePosition)) {
        if (!wasFrozen) frozenPosition_ = Position();
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetAngularVelocity(0.0f);
    }
    // A body that fell asleep while frozen would otherwise hang in place after its release.
    body_->SetAwake(true);
}

void Body::SetBullet(bool bullet) {
    SettlePose();
    if (DeferWhileLocked([bullet](Body& b) { b.SetBullet(bullet); })) return;
    def_.bullet = bullet;
    body_->SetBullet(bullet);
}

void Body::SetEnabled(bool enabled) {
    SettlePose();
    if (DeferWhileLocked([enabled](Body& b) { b.SetEnabled(enabled); })) return;
    def_.enabled = enabled;
    ++world_->changes_;
    body_->SetEnabled(enabled);
}

void Body::SetGroup(int16_t group) {
    SettlePose();
    if (DeferWhileLocked([group](Body& b) { b.SetGroup(group); })) return;
    def_.group = group;
    // Box2D keeps the group in each fixture's filter, so changing def_ alone would not affect
    // collisions.
    for (auto& c : colliders_)
        c->Refilter();
}

// The collider is registered and returned at once even when its fixture has to wait, so the caller
// must not assume that a fixture exists. An invalid layer becomes 0, and a destroyed body gives
// null.
Collider* Body::CreateCollider(const ColliderDef& def) {
    if (dead_) return nullptr;
    SettlePose();
    std::unique_ptr<Collider> collider = world_->MakeCollider(*this, def);
    if (!CollisionLayers::IsValid(collider->def_.layer)) collider->def_.layer = 0;
    Collider* raw = collider.get();
    colliders_.push_back(std::move(collider));
    world_->RegisterCollider(raw);
    if (!world_->IsLocked() && body_) {
        raw->CreateFixture();
        ApplyMass();
    } else {
        PhysicsWorld* world = world_;
        uint32_t cid = raw->Id();
        world->Defer([world, cid] {
            Collider* c = world->FindCollider(cid);
            // With no native body yet there is nothing to attach to; CreateNative goes through
            // colliders_ itself when it runs.
            if (!c || !c->GetBody().Native()) return;
            c->CreateFixture();
            c->GetBody().ApplyMass();
        });
    }
    return raw;
}

// A null collider, one of another body or one already destroyed is ignored, so a second call
// queues nothing. The dead mark is set before any postponing, which hides the collider from
// FindCollider straight away.
void Body::DestroyCollider(Collider* collider) {
    if (!collider || &collider->GetBody() != this || collider->dead_) return;
    SettlePose();
    CollidersChanged();
    collider->dead_ = true;
    if (world_->MustPostpone()) {
        PhysicsWorld* world = world_;
        uint32_t bid = id_;
        world->Defer([world, bid, collider] {
            if (Body* b = world->FindBody(bid)) b->RemoveCollider(collider);
        });
        return;
    }
    RemoveCollider(collider);
}

void Body::RemoveCollider(Collider* collider) {
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [collider](const auto& c) { return c.get() == collider; });
    if (it == colliders_.end()) return;
    if (collider->fixture_) body_->DestroyFixture(collider->fixture_);
    collider->fixture_ = nullptr;
    CollidersChanged();
    world_->UnregisterCollider(collider->Id());
    // Taken out of the vector before the erase, which would otherwise destroy the collider instead
    // of leaving it to be recycled.
    std::unique_ptr<Collider> spare = std::move(*it);
    colliders_.erase(it);
    world_->Recycle(std::move(spare));
    // The remaining solids take over the whole mass: of two unit boxes sharing a mass of 4 at
    // density 2, the one left goes to density 4.
    ApplyMass();
}

Collider* Body::FindCollider(std::string_view name) const {
    for (auto& c : colliders_) {
        if (c->IsAlive() && c->Name() == name) return c.get();
    }
    return nullptr;
}

// With the body at (10, 0) turned by 90 degrees, local (1, 0) becomes (10, 1). LocalPoint undoes
// this in reverse order, subtracting the position before turning back. Both count a pending pose.
Vec2 Body::WorldPoint(Vec2 local) const {
    return Rotate(local, Rotation()) + Position();
}

Vec2 Body::LocalPoint(Vec2 world) const {
    return Rotate(world - Position(), -Rotation());
}

bool Body::WorkOutDeferrable() const {
    // These answers are not cached, since a locked world or a missing native body is a passing
    // state.
    if (dead_ || !body_ || world_->IsLocked()) return false;
    if (deferrable_ < 0) {
        // Set to no first, so that each early return below leaves a cached refusal; only passing
        // every test turns it into 1.
        deferrable_ = 0;
        const b2Vec2 v = body_->GetLinearVelocity();
        if (body_->GetType() != b2_kinematicBody ||
            HasConstraint(def_.constraints, Constraints::FreezePosition) || body_->GetJointList() ||
            body_->GetAngularVelocity() != 0.0f || v.x != 0.0f || v.y != 0.0f) {
            return false;
        }
        for (const auto& c : colliders_)
            if (c->IsTrigger()) return false;
        deferrable_ = 1;
    }
    return deferrable_ > 0;
}

// SettlePose does not take the body off this list, so an entry can outlast its pose; PosePending()
// tells whether one is still waiting.
void Body::ListPending() {
    inPendingList_ = true;
    world_->posePending_.push_back(this);
}

void Body::SettlePose() {
    DeferredPose* source = poseSource_;
    if (!source) return;
    // Cleared before the call: the source may place the body through SetTransform, which settles
    // first and would otherwise come back here without end.
    poseSource_ = nullptr;
    source->SettlePose();
}

// Measured from the body's origin, so the result holds at any rotation. A circle centred at (3, 4)
// with radius 1 reaches 5 + 1 = 6; for a convex polygon the farthest vertex decides. Without
// fixtures the reach is 0.
float Body::WorkOutBoundRadius() const {
    float r = 0.0f;
    for (const auto& c : colliders_) {
        const b2Fixture* f = c->fixture_;
        if (!f) continue;
        const b2Shape* shape = f->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            r = std::max(r, circle->m_p.Length() + circle->m_radius);
        } else if (shape->GetType() == b2Shape::e_polygon) {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < polygon->m_count; ++i)
                r = std::max(r, polygon->m_vertices[i].Length() + polygon->m_radius);
        } else {
            // No other shapes are made here; an unknown one is never out of reach.
            r = 1e6f;
        }
    }
    boundRadius_ = r;
    return r;
}

void Body::WorkOutEnabledColliders() const {
    // Both are filled in one pass, because HasEnabledCollider tests only enabledSolid_ to see
    // whether either is known.
    enabledSolid_ = enabledTrigger_ = 0;
    for (const auto& c : colliders_) {
        if (!c->fixture_ || !c->IsAlive() || !c->IsEnabled()) continue;
        (c->IsTrigger() ? enabledTrigger_ : enabledSolid_) = 1;
    }
}

void Body::BeforeStep() {
    Vec2 force = pendingForce_;
    // Emptied before the checks, so a force on a disabled, frozen or non-dynamic body is dropped
    // rather than saved for a later step.
    pendingForce_ = {};
    if (!body_ || !body_->IsEnabled()) return;
    if (HasConstraint(def_.constraints, Constraints::FreezePosition)) {
        // Still solid, never moving: start the step at rest and put it back afterwards.
        body_->SetLinearVelocity(b2Vec2_zero);
        return;
    }
    // A zero sum is not passed on, because the call below would wake a sleeping body for nothing.
    if (body_->GetType() == b2_dynamicBody && force.LengthSquared() > 0.0f) {
        body_->ApplyForceToCenter(physics_detail::ToB2(force), true);
    }
}

// Has to run once the step is over, as Box2D does not allow SetTransform while it is locked.
void Body::AfterStep() {
    if (!body_ || !HasConstraint(def_.constraints, Constraints::FreezePosition)) return;
    if (body_->GetType() == b2_staticBody) return;
    // Box2D's solver may have pushed it; the angle is left to the rotation constraint.
    body_->SetTransform(physics_detail::ToB2(frozenPosition_), body_->GetAngle());
    body_->SetLinearVelocity(b2Vec2_zero);
}

}  // namespace engine
