#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/box2d_convert.h"
#include "engine/physics/contact_relay.h"
#include "engine/physics/physics_listener.h"

namespace engine {

using physics_detail::ToB2;

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def)
    : world_(std::make_unique<b2World>(ToB2(def.gravity))),
      relay_(std::make_unique<physics_detail::ContactRelay>(*this)),
      def_(def),
      gravity_(def.gravity) {
    world_->SetContactFilter(relay_.get());
    world_->SetContactListener(relay_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Box2D frees everything without calling back; detach anyway so nothing can reach us.
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_.reset();
    for (auto& body : bodies_) {
        body->body_ = nullptr;
        for (auto& c : body->colliders_)
            c->fixture_ = nullptr;
    }
}

void PhysicsWorld::Reserve(size_t bodies, size_t colliders) {
    // Calls add up: each asks for room on top of what is there and kept already.
    const size_t allBodies = bodies_.size() + spareBodies_.size() + bodies;
    const size_t allColliders = colliders_.size() + spareColliders_.size() + colliders;
    for (auto* list : {&reachers_, &triggerBodies_, &frozen_, &forced_, &posePending_})
        list->reserve(allBodies);
    doomed_.reserve(allBodies);
    bodies_.reserve(allBodies);
    spareBodies_.reserve(allBodies);
    reachScratch_.reserve(allBodies);
    colliders_.reserve(allColliders);
    spareColliders_.reserve(allColliders);
    queryScratch_.reserve(allColliders);
    overlapScratch_.reserve(allColliders);
    // Contacts and overlaps come and go a few per collider.
    events_.reserve(2 * allColliders);
    deliveryEvents_.reserve(2 * allColliders);
    touching_.reserve(2 * allColliders);
    triggerOverlaps_.reserve(allColliders);
    triggerNow_.reserve(allColliders);
    for (size_t i = 0; i < bodies; ++i) {
        auto spare = std::unique_ptr<Body>(new Body(*this, 0, {}));
        spare->colliders_.reserve(2);
        spareBodies_.push_back(std::move(spare));
    }
    for (size_t i = 0; i < colliders; ++i)
        spareColliders_.push_back(std::unique_ptr<Collider>(new Collider()));
}

Body* PhysicsWorld::CreateBody(const BodyDef& def) {
    uint32_t id = nextBodyId_++;
    ++changes_;
    std::unique_ptr<Body> body;
    if (spareBodies_.empty()) {
        body = std::unique_ptr<Body>(new Body(*this, id, def));
    } else {
        body = std::move(spareBodies_.back());
        spareBodies_.pop_back();
        body->Reset(id, def);
    }
    Body* raw = body.get();
    bodies_.push_back(std::move(body));  // ids only grow: the list stays in id order
    if (locked_) {
        Defer([this, id] {
            if (Body* b = FindBody(id)) b->CreateNative();
        });
    } else {
        raw->CreateNative();
    }
    return raw;
}

void PhysicsWorld::DestroyBody(Body* body) {
    if (!body || body->dead_ || &body->World() != this) return;
    body->dead_ = true;
    ++changes_;
    body->poseSource_ = nullptr;  // nothing can meet it any more
    for (auto& c : body->colliders_)
        c->dead_ = true;
    if (MustPostpone()) {
        doomed_.push_back(body->Id());
        return;
    }
    ReallyDestroy(body);
}

void PhysicsWorld::ReallyDestroy(Body* body) {
    // Box2D reports the end of its contacts while destroying; those exits name dead colliders
    // and are dropped at delivery.
    if (body->inPendingList_) std::erase(posePending_, body);
    if (body->inForcedList_) std::erase(forced_, body);
    if (body->body_) world_->DestroyBody(body->body_);
    body->body_ = nullptr;
    for (auto& c : body->colliders_) {
        c->fixture_ = nullptr;
        UnregisterCollider(c->Id());
    }
    auto it = std::lower_bound(bodies_.begin(), bodies_.end(), body->Id(),
                               [](const auto& b, uint32_t id) { return b->Id() < id; });
    if (it == bodies_.end() || it->get() != body) return;
    std::unique_ptr<Body> spare = std::move(*it);
    bodies_.erase(it);
    for (auto& c : spare->colliders_)
        Recycle(std::move(c));
    spare->colliders_.clear();
    spare->listener_ = nullptr;
    spareBodies_.push_back(std::move(spare));
}

std::unique_ptr<Collider> PhysicsWorld::MakeCollider(Body& body, const ColliderDef& def) {
    if (spareColliders_.empty())
        return std::unique_ptr<Collider>(new Collider(body, NextColliderId(), def));
    std::unique_ptr<Collider> c = std::move(spareColliders_.back());
    spareColliders_.pop_back();
    c->body_ = &body;
    c->id_ = NextColliderId();
    c->def_ = def;  // into the kept strings and vertex list
    c->fixture_ = nullptr;
    c->dead_ = false;
    return c;
}

void PhysicsWorld::Recycle(std::unique_ptr<Collider> collider) {
    collider->fixture_ = nullptr;
    collider->dead_ = true;
    spareColliders_.push_back(std::move(collider));
}

void PhysicsWorld::FlushDestroyed() {
    while (!doomed_.empty()) {
        std::vector<uint32_t> ids;
        ids.swap(doomed_);
        for (uint32_t id : ids) {
            auto it = std::lower_bound(bodies_.begin(), bodies_.end(), id,
                                       [](const auto& b, uint32_t key) { return b->Id() < key; });
            if (it != bodies_.end() && (*it)->Id() == id) ReallyDestroy(it->get());
        }
    }
}

Body* PhysicsWorld::FindBody(uint32_t id) const {
    auto it = std::lower_bound(bodies_.begin(), bodies_.end(), id,
                               [](const auto& b, uint32_t key) { return b->Id() < key; });
    return it != bodies_.end() && (*it)->Id() == id && !(*it)->dead_ ? it->get() : nullptr;
}

Collider* PhysicsWorld::FindCollider(uint32_t id) const {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                               [](const Collider* c, uint32_t key) { return c->Id() < key; });
    return it != colliders_.end() && (*it)->Id() == id && !(*it)->dead_ ? *it : nullptr;
}

size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(
        std::count_if(bodies_.begin(), bodies_.end(), [](const auto& b) { return !b->dead_; }));
}

void PhysicsWorld::RegisterCollider(Collider* collider) {
    // Ids only grow, so the list stays in id order.
    colliders_.push_back(collider);
}

void PhysicsWorld::UnregisterCollider(uint32_t id) {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), id,
                               [](const Collider* c, uint32_t key) { return c->Id() < key; });
    if (it != colliders_.end() && (*it)->Id() == id) colliders_.erase(it);
    triggerOverlaps_.EraseId(id);
    touching_.EraseId(id);
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    gravity_ = gravity;
    world_->SetGravity(ToB2(gravity));
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    layers_.SetCollides(a, b, collide);
    for (auto& body : bodies_) {
        for (auto& c : body->colliders_)
            c->Refilter();
    }
}

void PhysicsWorld::RunDeferred() {
    // Work queued by deferred work runs in the same flush.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out before the call, because work that queues more may reallocate deferred_ while
        // it runs.
        auto fn = std::move(deferred_[i]);
        fn();
    }
    deferred_.clear();
}

void PhysicsWorld::FixedStep() {
    if (locked_ || dispatching_) return;  // no stepping from inside a step or a callback
    SettlePosesInReach();
    // Only bodies with a force to apply or a position to hold have anything to do here.
    RefreshLists();
    for (Body* body : frozen_)
        body->BeforeStep();
    for (Body* body : forced_) {
        body->inForcedList_ = false;
        body->BeforeStep();
    }
    forced_.clear();
    locked_ = true;
    world_->Step(kFixedTimeStep, def_.velocityIterations, def_.positionIterations);
    locked_ = false;
    ++stepCount_;
    nativeStepMillis_ += world_->GetProfile().step;
    for (Body* body : frozen_)
        body->AfterStep();
    RunDeferred();
    FlushDestroyed();
    // A trigger opened by the step's queued work meets waiting bodies in the overlap pass.
    if (changes_ != reachedAt_) SettlePosesInReach();
    UpdateTriggerOverlaps();
    DispatchEvents();
    RunDeferred();
    FlushDestroyed();
}

void PhysicsWorld::SettlePosesInReach() {
    if (posePending_.empty()) return;
    // What could meet a waiting body within one step: dynamic bodies with a solid collider
    // (Box2D touches kinematic bodies with nothing else) and triggers (our overlap pass). A
    // reach is generous: the fat boxes Box2D keeps around shapes (a margin, and four times a
    // step's travel ahead of a moving body), the travel itself with room to speed up, a turn.
    reachedAt_ = changes_;
    std::vector<Reach>& reach = reachScratch_;
    reach.clear();
    const float fall = gravity_.Length() * kFixedTimeStep;
    RefreshLists();
    // A waiting body is kinematic without triggers: it is never one of the reachers.
    Vec2 low{HUGE_VALF, HUGE_VALF}, high{-HUGE_VALF, -HUGE_VALF};  // around every reach
    for (Body* body : reachers_) {
        const b2Body* b = body->body_;
        const float r = body->BoundRadius();
        const float travel = (b->GetLinearVelocity().Length() + fall) * kFixedTimeStep +
                             std::fabs(b->GetAngularVelocity()) * r * kFixedTimeStep;
        const Reach& added = reach.emplace_back(physics_detail::FromB2(b->GetPosition()),
                                                4.0f * r + 0.5f + 6.0f * travel);
        low = {std::min(low.x, added.center.x - added.radius),
               std::min(low.y, added.center.y - added.radius)};
        high = {std::max(high.x, added.center.x + added.radius),
                std::max(high.y, added.center.y + added.radius)};
    }
    size_t kept = 0;
    for (Body* body : posePending_) {
        if (!body->poseSource_) {
            body->inPendingList_ = false;
            continue;
        }
        bool inReach = false;
        // Without an enabled collider (or with the body off) it meets nothing until that
        // changes, and changing it settles the pose first.
        if (body->body_ && body->def_.enabled && body->HasEnabledCollider(false)) {
            const Vec2 held = physics_detail::FromB2(body->body_->GetPosition());
            const Vec2 asked = body->pendingOrigin_;
            // Its fat boxes lie within four radii of where Box2D holds it; it is going to `asked`.
            // Far off the box around every reach (by more than a generous bound on its own
            // reach, rounding and all), it is out of every reach below.
            const Vec2 way = held - asked;
            const float bound =
                (4.0f * body->BoundRadius() + 0.3f + std::fabs(way.x) + std::fabs(way.y)) * 1.001f +
                1e-3f;
            if (held.x < low.x - bound || held.x > high.x + bound || held.y < low.y - bound ||
                held.y > high.y + bound) {
                posePending_[kept++] = body;
                continue;
            }
            const float own = 4.0f * body->BoundRadius() + 0.3f + Distance(held, asked);
            for (const Reach& other : reach) {
                const float limit = own + other.radius;
                if ((held - other.center).LengthSquared() < limit * limit) {
                    inReach = true;
                    break;
                }
            }
        }
        if (inReach) {
            body->inPendingList_ = false;
            body->SettlePose();
            continue;
        }
        posePending_[kept++] = body;
    }
    posePending_.resize(kept);
}

void PhysicsWorld::RefreshLists() {
    if (listsAt_ == changes_) return;
    listsAt_ = changes_;
    reachers_.clear();
    triggerBodies_.clear();
    frozen_.clear();
    for (auto& body : bodies_) {
        if (HasConstraint(body->def_.constraints, Constraints::FreezePosition))
            frozen_.push_back(body.get());
        if (body->dead_ || !body->body_ || !body->def_.enabled) continue;
        const bool triggers = body->HasEnabledCollider(true);
        if (triggers) triggerBodies_.push_back(body.get());
        if (triggers || (body->def_.type == BodyType::Dynamic && body->HasEnabledCollider(false)))
            reachers_.push_back(body.get());
    }
}

void PhysicsWorld::SettleAllPoses() const {
    if (posePending_.empty()) return;
    std::vector<Body*> pending;
    pending.swap(posePending_);
    for (Body* body : pending) {
        body->inPendingList_ = false;
        body->SettlePose();
    }
    // Settling may list nothing new (no step runs here); keep the capacity.
    pending.clear();
    posePending_.swap(pending);
}

int PhysicsWorld::Advance(float scaledDt) {
    // Written as a negated comparison so that NaN is rejected along with zero and negative time.
    if (!(scaledDt > 0.0f) || !std::isfinite(scaledDt)) return 0;
    accumulator_ += scaledDt;
    // A hair of slack so that frames of exactly one step never drift into skipping one.
    constexpr double kSlack = 1e-6;
    int steps = 0;
    while (accumulator_ + kSlack >= kFixedTimeStep) {
        // Drops the backlog once the cap is reached, so a slow frame cannot cause ever more steps.
        // With a cap of 5, an advance of 0.2 s is worth 12 steps: 5 run and the rest is discarded.
        if (steps == def_.maxStepsPerAdvance) {
            accumulator_ = 0.0;
            break;
        }
        // The slack can admit a step slightly early, which would leave a tiny negative remainder
        // without the clamp.
        accumulator_ = std::max(0.0, accumulator_ - kFixedTimeStep);
        FixedStep();
        ++steps;
    }
    return steps;
}

int PhysicsWorld::Step(float dt, float timeScale) {
    if (timeScale == 0.0f) return 0;
    return Advance(dt * timeScale);
}

// Orders by body id first, then collider id: collider 9 on body 2 comes before collider 4 on body
// 5. Touching pairs are keyed in this order, so a pair has one key whichever way Box2D presents
// it.
bool PhysicsWorld::Before(const Collider& a, const Collider& b) {
    uint32_t ba = a.GetBody().Id(), bb = b.GetBody().Id();
    return ba != bb ? ba < bb : a.Id() < b.Id();
}

bool PhysicsWorld::SolidPairAllowed(const Collider& a, const Collider& b) const {
    if (!a.IsAlive() || !b.IsAlive() || !a.IsEnabled() || !b.IsEnabled()) return false;
    if (a.IsTrigger() || b.IsTrigger()) return false;  // triggers are our own overlap pass
    return OverlapPairAllowed(a, b);
}

bool PhysicsWorld::OverlapPairAllowed(const Collider& a, const Collider& b) const {
    const Body& ba = a.GetBody();
    const Body& bb = b.GetBody();
    if (&ba == &bb) return false;
    // A shared nonzero group overrides the layers: two bodies in group 1 always pass, two in group
    // -1 never do. Groups 1 and 2 differ, so the layer matrix decides.
    if (ba.Group() != 0 && ba.Group() == bb.Group()) return ba.Group() > 0;
    return layers_.Collides(a.Layer(), b.Layer());
}

bool PhysicsWorld::ContactVetoed(const Collider& a, const Collider& b) const {
    PhysicsListener* la = a.GetBody().Listener();
    PhysicsListener* lb = b.GetBody().Listener();
    // Each listener is asked with its own collider as self. One refusal is enough, so b's listener
    // is not asked after a's has refused.
    if (la && !la->AllowContact(a, b)) return true;
    return lb && !lb->AllowContact(b, a);
}

bool PhysicsWorld::Queryable(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const {
    if (!c.IsAlive() || !c.IsEnabled() || !c.GetBody().IsEnabled()) return false;
    if (c.IsTrigger() && triggers == QueryTriggers::Ignore) return false;
    // The validity check must come first, as shifting a 32-bit mask by a negative amount or by 32
    // or more is undefined.
    return CollisionLayers::IsValid(c.Layer()) && ((layerMask >> c.Layer()) & 1u);
}

void PhysicsWorld::BufferPairEvent(EventKind kind, Collider& first, Collider& second, Vec2 point,
                                   Vec2 normal) {
    events_.push_back({kind, first.Id(), second.Id(), point, normal, uint32_t(events_.size())});
}

void PhysicsWorld::DispatchEvents() {
    if (events_.empty()) return;
    // Delivered from a second buffer, so that events buffered by the callbacks wait for the next
    // delivery; both keep their capacity.
    std::vector<PendingEvent>& events = deliveryEvents_;
    events.clear();
    events.swap(events_);
    // Pair order: (body id, collider id) of the first party, then of the second. Stable, so
    // an exit and an enter of one pair keep the order they happened in.
    auto key = [this](const PendingEvent& e) {
        auto find = [this](uint32_t id) {
            auto it =
                std::lower_bound(colliders_.begin(), colliders_.end(), id,
                                 [](const Collider* c, uint32_t key) { return c->Id() < key; });
            return it != colliders_.end() && (*it)->Id() == id ? (*it)->GetBody().Id() : 0u;
        };
        return std::make_tuple(find(e.a), e.a, find(e.b), e.b, e.order);
    };
    std::sort(events.begin(), events.end(),
              [&key](const PendingEvent& x, const PendingEvent& y) { return key(x) < key(y); });
    dispatching_ = true;
    for (const PendingEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            // Looked up afresh: an earlier callback may have destroyed either party.
            Collider* self = FindCollider(side == 0 ? e.a : e.b);
            Collider* other = FindCollider(side == 0 ? e.b : e.a);
            if (!self || !other || !self->GetBody().IsAlive() || !other->GetBody().IsAlive()) {
                break;
            }
            PhysicsListener* listener = self->GetBody().Listener();
            if (!listener) continue;
            ContactInfo info{self, other, e.point, side == 0 ? e.normal : -e.normal};
            switch (e.kind) {
                case EventKind::ContactEnter:
                    listener->OnContactEnter(info);
                    break;
                case EventKind::ContactExit:
                    listener->OnContactExit(info);
                    break;
                case EventKind::TriggerEnter:
                    listener->OnTriggerEnter(*self, *other);
                    break;
                case EventKind::TriggerExit:
                    listener->OnTriggerExit(*self, *other);
                    break;
            }
        }
    }
    dispatching_ = false;
    events.clear();
}

}  // namespace engine
