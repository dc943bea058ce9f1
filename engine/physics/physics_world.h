// The 2D physics world of a scene: owns a Box2D world and every body in it.
//
// Time: the world advances in fixed steps of kFixedTimeStep from an accumulator fed with scaled
// frame time (nothing while the time scale is 0). After each step it applies the changes queued
// during the step, works out trigger overlaps itself (Box2D makes no contact between two
// non-dynamic bodies, sensors included) and then delivers the buffered contact and trigger
// events to the listeners of both parties, ordered by (body id, collider id) of the pair.
// Bodies destroyed while events are delivered stay allocated until delivery ends and hear
// nothing more.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_layers.h"
#include "engine/physics/pair_set.h"
#include "engine/physics/physics_types.h"

class b2World;
class b2Fixture;

namespace engine {

namespace physics_detail {
class ContactRelay;
}

struct PhysicsWorldDef {
    Vec2 gravity{0.0f, -9.81f};
    int velocityIterations = 8;
    int positionIterations = 3;
    // Advance runs at most this many steps and drops the rest, so a long stall cannot snowball.
    int maxStepsPerAdvance = 8;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float fraction = 0.0f;  // along the ray, 0 at the origin and 1 at the full distance
    float distance = 0.0f;
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(const PhysicsWorldDef& def = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The body exists at once; while the world is stepping its Box2D body is only made after
    // the step.
    Body* CreateBody(const BodyDef& def);
    // Safe at any time: during the step or event delivery the body is marked dead at once and
    // removed afterwards. Null is ignored.
    void DestroyBody(Body* body);
    // Null for unknown and dead ids.
    Body* FindBody(uint32_t id) const;
    Collider* FindCollider(uint32_t id) const;
    size_t BodyCount() const;
    // Keeps room for this many bodies and colliders made and destroyed in play (a ragdoll per
    // hit, a shot), so that making them allocates nothing. Destroyed ones are kept for reuse.
    void Reserve(size_t bodies, size_t colliders);

    Vec2 Gravity() const { return gravity_; }
    void SetGravity(Vec2 gravity);

    const CollisionLayers& Layers() const { return layers_; }
    int AddLayer(std::string_view name) { return layers_.Add(name); }
    // Changes the matrix and re-filters every collider.
    void SetLayersCollide(int a, int b, bool collide);

    // One fixed step, then queued changes, trigger overlaps and event delivery.
    void FixedStep();
    // Adds scaled time to the accumulator and runs the steps it holds; returns how many ran.
    int Advance(float scaledDt);
    // Frame-time form: no steps at all while the time scale is 0.
    int Step(float dt, float timeScale = 1.0f);
    // How far the accumulator is into the next step, in [0, 1): for drawing between steps.
    float Alpha() const { return static_cast<float>(accumulator_ / kFixedTimeStep); }
    uint64_t StepCount() const { return stepCount_; }
    // Milliseconds spent inside Box2D's own step over every fixed step so far, as its profile
    // reports them.
    double NativeStepMillis() const { return nativeStepMillis_; }

    // True inside Box2D's step: changes are queued.
    bool IsLocked() const { return locked_; }

    // Closest collider along the ray from origin in direction (need not be unit) up to
    // distance. Shapes that contain the origin are not hit.
    std::optional<RaycastHit> Raycast(Vec2 origin, Vec2 direction, float distance,
                                      uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Colliders overlapping the shape, ordered by (body id, collider id).
    std::vector<Collider*> OverlapCircle(Vec2 center, float radius, uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide) const;
    // The same into a list kept by the caller (no allocation once it has the capacity).
    void OverlapCircle(Vec2 center, float radius, std::vector<Collider*>& out,
                       uint32_t layerMask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::Collide) const;
    // The same into a list kept by the caller (no allocation once it has the capacity).
    void OverlapAabb(const Aabb& box, std::vector<Collider*>& out, uint32_t layerMask = kAllLayers,
                     QueryTriggers triggers = QueryTriggers::Ignore) const;
    std::vector<Collider*> OverlapAabb(const Aabb& box, uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;

    // Event and query order: by body id, then collider id.
    static bool Before(const Collider& a, const Collider& b);

    b2World& Native() { return *world_; }

  private:
    friend class Body;
    friend class Collider;
    friend class physics_detail::ContactRelay;

    enum class EventKind : uint8_t { ContactEnter, ContactExit, TriggerEnter, TriggerExit };
    struct PendingEvent {
        EventKind kind;
        uint32_t a;  // collider ids, a before b in (body id, collider id) order
        uint32_t b;
        Vec2 point;          // contacts only
        Vec2 normal;         // from a towards b
        uint32_t order = 0;  // when it was buffered, for a stable order without a sort buffer
    };
    using PairKey = std::pair<uint32_t, uint32_t>;

    uint32_t NextColliderId() { return nextColliderId_++; }
    void RegisterCollider(Collider* collider);
    std::unique_ptr<Collider> MakeCollider(Body& body, const ColliderDef& def);
    void Recycle(std::unique_ptr<Collider> collider);
    void UnregisterCollider(uint32_t id);
    // Queued work: run after the step.
    void Defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }
    void RunDeferred();
    // Removal is postponed while stepping or delivering.
    bool MustPostpone() const { return locked_ || dispatching_; }
    void ReallyDestroy(Body* body);
    void FlushDestroyed();

    // Collision rules shared by Box2D's filter, trigger overlaps and queries.
    bool SolidPairAllowed(const Collider& a, const Collider& b) const;
    bool OverlapPairAllowed(const Collider& trigger, const Collider& other) const;
    bool Queryable(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const;
    bool ContactVetoed(const Collider& a, const Collider& b) const;

    void UpdateTriggerOverlaps();
    // Bodies whose pose was put off (Body::DeferPose) take it once a dynamic body or a trigger
    // could reach them within the coming step, or all at once before a query.
    void SettlePosesInReach();
    void SettleAllPoses() const;
    void BufferPairEvent(EventKind kind, Collider& first, Collider& second, Vec2 point,
                         Vec2 normal);
    void DispatchEvents();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<physics_detail::ContactRelay> relay_;
    PhysicsWorldDef def_;
    Vec2 gravity_;
    CollisionLayers layers_;
    // Both ordered by id, which is creation order.
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<Collider*> colliders_;
    // Destroyed bodies and colliders, kept to be made again without allocating.
    std::vector<std::unique_ptr<Body>> spareBodies_;
    std::vector<std::unique_ptr<Collider>> spareColliders_;
    std::vector<std::function<void()>> deferred_;
    std::vector<uint32_t> doomed_;  // bodies marked dead, removed after the step or delivery
    std::vector<PendingEvent> events_;
    std::vector<PendingEvent> deliveryEvents_;  // the batch being delivered
    PairSet touching_;                          // solid pairs whose Enter was reported
    PairSet triggerOverlaps_;                   // trigger pairs overlapping after the last step
    PairSet triggerNow_;                        // scratch: the overlaps found by this step
    std::vector<b2Fixture*> queryScratch_;
    mutable std::vector<Body*> posePending_;  // may hold settled or dead bodies until swept
    struct Reach {
        Vec2 center;
        float radius;
    };
    std::vector<Reach> reachScratch_;
    // Bodies by what the step does with them, in id order, listed again when changes_ moves:
    // those that could meet a waiting one (dynamic with a solid collider, or with a trigger),
    // those with an enabled trigger (the overlap pass), those with a frozen position.
    void RefreshLists();
    std::vector<Body*> reachers_;
    std::vector<Body*> triggerBodies_;
    std::vector<Body*> frozen_;
    uint64_t listsAt_ = ~0ull;
    std::vector<Body*> forced_;   // bodies given a force since the last step
    uint64_t changes_ = 0;        // counts what could bring something new within reach
    uint64_t reachedAt_ = ~0ull;  // changes_ when the reach was last worked out
    mutable std::vector<b2Fixture*> overlapScratch_;  // fixtures found by an overlap query
    double accumulator_ = 0.0;
    uint64_t stepCount_ = 0;
    double nativeStepMillis_ = 0.0;
    uint32_t nextBodyId_ = 1;
    uint32_t nextColliderId_ = 1;
    bool locked_ = false;
    bool dispatching_ = false;
};

inline bool Body::WorldLocked() const {
    return world_->IsLocked();
}

}  // namespace engine
