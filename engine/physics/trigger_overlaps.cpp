// Trigger overlaps are worked out here after every step rather than by Box2D sensors: Box2D
// makes no contact between two non-dynamic bodies, and blast areas are kinematic triggers
// opened over static targets. Comparing with the previous step's set gives enters and exits,
// and a trigger switched on over something already inside gets its enter.
#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/contact_relay.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

class CollectFixtures final : public b2QueryCallback {
  public:
    explicit CollectFixtures(std::vector<b2Fixture*>& out) : found(out) { found.clear(); }
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
    std::vector<b2Fixture*>& found;
};

bool Overlaps(const b2Fixture& a, const b2Fixture& b) {
    return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(),
                         b.GetBody()->GetTransform());
}

}  // namespace

void PhysicsWorld::UpdateTriggerOverlaps() {
    PairSet& now = triggerNow_;
    now.clear();
    RefreshLists();
    for (Body* body : triggerBodies_) {
        if (!body->IsAlive() || !body->IsEnabled() || !body->Native()) continue;
        for (auto& trigger : body->colliders_) {
            if (!trigger->IsTrigger() || !trigger->IsAlive() || !trigger->IsEnabled()) continue;
            b2Fixture* fixture = trigger->Native();
            if (!fixture) continue;
            b2AABB box;
            fixture->GetShape()->ComputeAABB(&box, body->Native()->GetTransform(), 0);
            CollectFixtures query(queryScratch_);
            world_->QueryAABB(&query, box);
            for (b2Fixture* f : query.found) {
                Collider* other = physics_detail::ContactRelay::ColliderOf(f);
                if (!other || !other->IsAlive() || !other->IsEnabled()) continue;
                if (!other->GetBody().IsAlive() || !other->GetBody().IsEnabled()) continue;
                if (!OverlapPairAllowed(*trigger, *other) || !Overlaps(*fixture, *f)) continue;
                bool triggerFirst = Before(*trigger, *other);
                now.insert(triggerFirst ? PairKey{trigger->Id(), other->Id()}
                                        : PairKey{other->Id(), trigger->Id()});
            }
        }
    }
    for (const PairKey& k : triggerOverlaps_) {
        if (now.count(k)) continue;
        Collider* a = FindCollider(k.first);
        Collider* b = FindCollider(k.second);
        if (a && b) BufferPairEvent(EventKind::TriggerExit, *a, *b, {}, {});
    }
    for (const PairKey& k : now) {
        if (triggerOverlaps_.count(k)) continue;
        BufferPairEvent(EventKind::TriggerEnter, *FindCollider(k.first), *FindCollider(k.second),
                        {}, {});
    }
    triggerOverlaps_.swap(now);
}

}  // namespace engine
