// A rigid body in a PhysicsWorld, created from a BodyDef. The world owns it; hold its Id() where
// it may die before you (FindBody then answers null). Angles are degrees, angular speeds degrees
// per second. Calls made while the world is inside its step (from AllowContact) are queued and
// applied, in order, right after the step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"

class b2Body;

namespace engine {

class PhysicsListener;

// Places a body by hand and may put it off until the pose matters: the world asks for it as
// soon as something could touch, query or read the body (see Body::DeferPose).
class DeferredPose {
  public:
    virtual ~DeferredPose() = default;
    // Where the body is to go; false when it stays where it is.
    virtual bool PendingTransform(Vec2& position, float& degrees) const = 0;
    // Moves the body there now.
    virtual void SettlePose() = 0;
};

struct BodyDef {
    BodyType type = BodyType::Static;
    Vec2 position{};
    float rotation = 0.0f;  // degrees
    Vec2 velocity{};
    float angularVelocity = 0.0f;  // degrees per second
    // Dynamic bodies weigh exactly this much: the densities of the solid colliders are derived
    // from it whenever colliders or the type change.
    float mass = 1.0f;
    float gravityScale = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.0f;
    Constraints constraints = Constraints::None;
    bool bullet = false;  // continuous collision against dynamic bodies too: for fast projectiles
    bool enabled = true;
    bool allowSleep = true;
    // Colliders of bodies sharing a negative group never collide (the bones of one ragdoll);
    // a shared positive group always collides; 0 follows the layer matrix only.
    int16_t group = 0;
    std::string name{};
    void* userData = nullptr;
};

class Body {
  public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    uint32_t Id() const { return id_; }
    PhysicsWorld& World() const { return *world_; }
    const std::string& Name() const { return def_.name; }
    void* UserData() const { return def_.userData; }
    void SetUserData(void* data) { def_.userData = data; }
    // Not owned; receives this body's events. Null to stop listening.
    PhysicsListener* Listener() const { return listener_; }
    void SetListener(PhysicsListener* listener) { listener_ = listener; }
    // False once destroyed (possibly still awaiting removal after the step).
    bool IsAlive() const { return !dead_; }

    BodyType Type() const { return def_.type; }
    void SetType(BodyType type);

    float Mass() const { return def_.mass; }
    void SetMass(float mass);
    float GravityScale() const;
    void SetGravityScale(float scale);
    void SetLinearDamping(float damping);
    void SetAngularDamping(float damping);

    Vec2 Position() const;
    float Rotation() const;  // degrees
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    void SetTransform(Vec2 position, float degrees);
    Vec2 Velocity() const;
    float Speed() const { return Velocity().Length(); }
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // A force acts over exactly one fixed step: the next step changes the velocity by
    // force / mass * kFixedTimeStep. Forces added before a step add up; only dynamic bodies
    // without a frozen position respond.
    void AddForce(Vec2 force);
    // An impulse changes the velocity at once by impulse / mass.
    void AddImpulse(Vec2 impulse);

    Constraints GetConstraints() const { return def_.constraints; }
    void SetConstraints(Constraints constraints);
    void ReleaseConstraints() { SetConstraints(Constraints::None); }

    bool IsBullet() const { return def_.bullet; }
    void SetBullet(bool bullet);
    bool IsEnabled() const { return def_.enabled; }
    void SetEnabled(bool enabled);
    int16_t Group() const { return def_.group; }
    void SetGroup(int16_t group);

    Collider* CreateCollider(const ColliderDef& def);
    void DestroyCollider(Collider* collider);
    // In creation order.
    const std::vector<std::unique_ptr<Collider>>& Colliders() const { return colliders_; }
    // First collider with this name, or null.
    Collider* FindCollider(std::string_view name) const;

    Vec2 WorldPoint(Vec2 local) const;
    Vec2 LocalPoint(Vec2 world) const;

    // A kinematic body at rest that nothing holds (no joint, no trigger collider, no frozen
    // position) may take the pose its source asks for late: the world settles it before a step
    // in which a dynamic body or a trigger comes within reach, before any query, and before
    // anything else changes or reads it, so nothing can tell it was late. Hitboxes on animated
    // bones are moved every frame and are within reach of nothing most of the time.
    bool CanDeferPose() const {
        return deferrable_ > 0 && !dead_ && body_ && !WorldLocked() ? true : WorkOutDeferrable();
    }
    // `origin`: where the body's origin is going (the angle is the source's to work out), for
    // the world's reach test.
    void DeferPose(DeferredPose& source, Vec2 origin) {
        poseSource_ = &source;
        pendingOrigin_ = origin;
        if (!inPendingList_) ListPending();
    }
    bool PosePending() const { return poseSource_ != nullptr; }
    // Takes the pose put off now, if there is one.
    void SettlePose();

    b2Body* Native() const { return body_; }

  private:
    friend class PhysicsWorld;
    friend class Collider;

    Body(PhysicsWorld& world, uint32_t id, const BodyDef& def);
    // Makes a destroyed body new again under another id (the world keeps spares).
    void Reset(uint32_t id, const BodyDef& def);
    // Queues fn(*this) when the world is stepping; returns true when it did.
    template <class Fn>
    bool DeferWhileLocked(Fn fn);
    void CreateNative();
    void ApplyMass();
    void RemoveCollider(Collider* collider);
    // Hooks the world calls around each step.
    void BeforeStep();
    void AfterStep();
    // How far the farthest point of a collider lies from the body's origin.
    float BoundRadius() const { return boundRadius_ >= 0.0f ? boundRadius_ : WorkOutBoundRadius(); }
    bool HasEnabledCollider(bool triggers) const {
        if (enabledSolid_ < 0) WorkOutEnabledColliders();
        return (triggers ? enabledTrigger_ : enabledSolid_) > 0;
    }
    float WorkOutBoundRadius() const;
    bool WorldLocked() const;  // physics_world.h
    bool WorkOutDeferrable() const;
    void ListPending();
    void WorkOutEnabledColliders() const;
    // Colliders were made, removed, switched on or off: the summaries are worked out again.
    void CollidersChanged();

    PhysicsWorld* world_;
    uint32_t id_;
    BodyDef def_;  // also the state of a body whose Box2D body does not exist yet
    b2Body* body_ = nullptr;
    PhysicsListener* listener_ = nullptr;
    std::vector<std::unique_ptr<Collider>> colliders_;
    Vec2 pendingForce_;
    Vec2 frozenPosition_;  // where a body with a frozen position is held
    DeferredPose* poseSource_ = nullptr;
    Vec2 pendingOrigin_;
    mutable float boundRadius_ = -1.0f;  // < 0: to be worked out
    // Whether an enabled solid / trigger collider with a fixture exists; < 0: to be worked out.
    mutable int8_t enabledSolid_ = -1;
    mutable int8_t enabledTrigger_ = -1;
    // Whether the pose may be put off, but for the world being locked; < 0: to be worked out
    // again (type, velocities, constraints or colliders changed). Joints are looked at then:
    // they are only ever made on ragdoll bodies, at the ragdoll's start.
    mutable int8_t deferrable_ = -1;
    bool inPendingList_ = false;  // listed in the world's bodies awaiting a pose
    bool inForcedList_ = false;   // listed in the world's bodies given a force
    bool dead_ = false;
};

}  // namespace engine
