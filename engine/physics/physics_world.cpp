/*
 * Runs the simulation in fixed steps around a Box2D world and owns the bodies in it. Advance turns
 * frame time into FixedStep calls, and each of these simulates, applies queued changes, updates
 * trigger overlaps and then delivers buffered events to listeners. Changes that cannot happen
 * mid-step wait in deferred_ or doomed_, keyed by id where the object may be gone by then. The
 * flags locked_ and dispatching_ keep steps from nesting.
 */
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
    // The wrappers in bodies_ outlive the Box2D world here, so their native pointers are cleared
    // before they can dangle.
    for (auto& [id, body] : bodies_) {
        body->body_ = nullptr;
        for (auto& c : body->colliders_)
            c->fixture_ = nullptr;
    }
}

Body* PhysicsWorld::CreateBody(const BodyDef& def) {
    uint32_t id = nextBodyId_++;
    auto body = std::unique_ptr<Body>(new Body(*this, id, def));
    Body* raw = body.get();
    bodies_.emplace(id, std::move(body));
    // Box2D cannot create bodies while it is stepping, so the caller gets the wrapper now and the
    // native body follows after the step. The queued work looks the body up by id, because
    // FindBody returns null if it was destroyed in the meantime.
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
    // Marked dead before any removal, so FindBody, FindCollider and BodyCount stop seeing it at
    // once even when the removal is postponed. The mark also makes a second DestroyBody call
    // during the wait do nothing.
    body->dead_ = true;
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
    if (body->body_) world_->DestroyBody(body->body_);
    body->body_ = nullptr;
    // Box2D destroyed the fixtures along with their body, so only our pointers and registrations
    // are left to clear.
    for (auto& c : body->colliders_) {
        c->fixture_ = nullptr;
        UnregisterCollider(c->Id());
    }
    // Comes last because it frees the Body that the lines above still use.
    bodies_.erase(body->Id());
}

void PhysicsWorld::FlushDestroyed() {
    while (!doomed_.empty()) {
        std::vector<uint32_t> ids;
        // Emptying doomed_ first lets ids added during this pass collect for another round instead
        // of changing the list being walked.
        ids.swap(doomed_);
        for (uint32_t id : ids) {
            // Searches bodies_ directly, since FindBody hides dead bodies and each id here belongs
            // to one.
            auto it = bodies_.find(id);
            if (it != bodies_.end()) ReallyDestroy(it->second.get());
        }
    }
}

Body* PhysicsWorld::FindBody(uint32_t id) const {
    auto it = bodies_.find(id);
    return it != bodies_.end() && !it->second->dead_ ? it->second.get() : nullptr;
}

Collider* PhysicsWorld::FindCollider(uint32_t id) const {
    auto it = colliders_.find(id);
    return it != colliders_.end() && !it->second->dead_ ? it->second : nullptr;
}

size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(std::count_if(bodies_.begin(), bodies_.end(),
                                             [](const auto& e) { return !e.second->dead_; }));
}

void PhysicsWorld::RegisterCollider(Collider* collider) {
    colliders_[collider->Id()] = collider;
}

void PhysicsWorld::UnregisterCollider(uint32_t id) {
    colliders_.erase(id);
    // Both pair sets forget the id too, so no stored pair refers to a collider that is gone.
    triggerOverlaps_.EraseId(id);
    touching_.EraseId(id);
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    gravity_ = gravity;
    world_->SetGravity(ToB2(gravity));
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    layers_.SetCollides(a, b, collide);
    // Box2D does not ask the contact filter again for existing contacts by itself, so each
    // collider is refiltered under the new matrix.
    for (auto& [id, body] : bodies_) {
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

// One full step. Queued creations run before removals, and both before the overlap pass, so
// triggers are tested against the settled set of bodies. The flush repeats after dispatch to apply
// what listeners queued or destroyed.
void PhysicsWorld::FixedStep() {
    if (locked_ || dispatching_) return;  // no stepping from inside a step or a callback
    for (auto& [id, body] : bodies_)
        body->BeforeStep();
    locked_ = true;
    world_->Step(kFixedTimeStep, def_.velocityIterations, def_.positionIterations);
    locked_ = false;
    ++stepCount_;
    nativeStepMillis_ += world_->GetProfile().step;
    for (auto& [id, body] : bodies_)
        body->AfterStep();
    RunDeferred();
    FlushDestroyed();
    UpdateTriggerOverlaps();
    DispatchEvents();
    RunDeferred();
    FlushDestroyed();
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
            auto it = colliders_.find(id);
            // A collider already unregistered sorts under body 0; this affects only the order,
            // since its event is dropped below.
            return it != colliders_.end() ? it->second->GetBody().Id() : 0u;
        };
        return std::make_tuple(find(e.a), e.a, find(e.b), e.b, e.order);
    };
    // std::sort is not stable by itself; the buffer position at the end of the key keeps events of
    // one pair in arrival order.
    std::sort(events.begin(), events.end(),
              [&key](const PendingEvent& x, const PendingEvent& y) { return key(x) < key(y); });
    // While this is set FixedStep returns at once, so a callback cannot start a step that would
    // reuse the buffer being walked.
    dispatching_ = true;
    for (const PendingEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            // Looked up afresh: an earlier callback may have destroyed either party.
            Collider* self = FindCollider(side == 0 ? e.a : e.b);
            Collider* other = FindCollider(side == 0 ? e.b : e.a);
            if (!self || !other || !self->GetBody().IsAlive() || !other->GetBody().IsAlive()) {
                // Ends the event for both sides: if the first listener destroys either party, the
                // second is not told.
                break;
            }
            PhysicsListener* listener = self->GetBody().Listener();
            if (!listener) continue;
            // The stored normal points from first to second, so it is negated for the second side
            // to keep it pointing from self to other.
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
