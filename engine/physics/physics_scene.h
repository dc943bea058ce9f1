// Physics on objects. PhysicsScene is the scene's physics world, stepped in the frame's physics
// phase; Rigidbody2D gives an object a body in it. After each frame's steps a dynamic body's pose
// is copied to its object; a kinematic or static body follows its object when the object was
// moved by code. Contact and trigger events reach every component of the object that implements
// CollisionHandler, after the step.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_listener.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Rigidbody2D;

// Implemented by components that want their object's physics events.
class CollisionHandler {
  public:
    virtual ~CollisionHandler() = default;
    virtual void OnCollisionEnter2D(const ContactInfo&) {}
    virtual void OnTriggerEnter2D(Collider& /*self*/, Collider& /*other*/) {}
    virtual void OnTriggerExit2D(Collider& /*self*/, Collider& /*other*/) {}
    // Return false to let the two pass through each other (a projectile and its shooter).
    virtual bool AllowContact2D(const Collider& /*self*/, const Collider& /*other*/) {
        return true;
    }
};

class PhysicsScene : public SceneSystem {
  public:
    explicit PhysicsScene(const PhysicsWorldDef& def = {}) : world(def) {}
    // The scene's physics, made on first use.
    static PhysicsScene& Of(Scene& scene);

    void FixedPhase(const Time& time) override;

    PhysicsWorld world;

  private:
    friend class Rigidbody2D;
    std::vector<Rigidbody2D*> bodies_;
};

class Rigidbody2D : public Component, public PhysicsListener, private DeferredPose {
  public:
    explicit Rigidbody2D(BodyDef def = {}) : def_(def) {}

    Body* body() const { return body_; }
    // Adds a collider to the body; its userData points at this component.
    Collider* AddCollider(ColliderDef def);
    // The component whose body owns the collider, if it is one of ours.
    static Rigidbody2D* Of(const Collider& collider);

    void SyncFromObject();  // object pose -> body (teleport)
    void SyncToObject();    // body pose -> object

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsScene;
    // The physics phase's form of SyncFromObject: a body that may wait (Body::CanDeferPose)
    // notes where the object is and is moved only when that matters.
    // Nothing in the physics phase moves an object, so the world matrix of a parent read for
    // one body holds for the next body with the same parent.
    struct ParentWorld {
        const Object* object = nullptr;
        Affine2 world;
        bool valid = false;
    };
    void SyncFromObjectWhenNeeded(ParentWorld& parent);
    bool PendingTransform(Vec2& position, float& degrees) const override;
    void SettlePose() override;

    void OnContactEnter(const ContactInfo& contact) override;
    void OnTriggerEnter(Collider& self, Collider& other) override;
    void OnTriggerExit(Collider& self, Collider& other) override;
    bool AllowContact(const Collider& self, const Collider& other) override;
    template <class F>
    void ForHandlers(F&& f);

    BodyDef def_;
    Body* body_ = nullptr;
    PhysicsScene* scene_ = nullptr;
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.0f;
    // The transform's world version the synced pose was read from or matched (0: none), so an
    // object left alone is known to be where its body is without working out its angle.
    uint64_t syncedVersion_ = 0;
    // The object's transform as the physics phase found it, for a pose put off.
    Affine2 askedParent_;
    Vec2 askedPosition_;
    float askedRotation_ = 0.0f;
    Vec2 askedScale_;
    bool askedFlipY_ = false;
};

}  // namespace engine
