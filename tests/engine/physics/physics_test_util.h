// Helpers shared by the physics tests: a listener that records what it hears and body makers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/physics_listener.h"
#include "engine/physics/physics_world.h"

namespace engine::testing {

// One recorded event. The names are stored as strings of its own, so an entry can still be read
// after the colliders it tells of are destroyed.
struct Heard {
    std::string kind;  // "contact+", "contact-", "trigger+", "trigger-"
    std::string self;  // collider names
    std::string other;
    Vec2 normal;
};

// Logs each event it receives and offers two optional hooks, so a test can react to a contact or
// refuse one without writing its own listener.
class RecordingListener : public PhysicsListener {
  public:
    void OnContactEnter(const ContactInfo& c) override {
        log.push_back({"contact+", c.self->Name(), c.other->Name(), c.normal});
        // Called after the entry is logged, so the hook may destroy the bodies involved without
        // losing the record.
        if (onContact) onContact(c);
    }
    void OnContactExit(const ContactInfo& c) override {
        log.push_back({"contact-", c.self->Name(), c.other->Name(), c.normal});
    }
    void OnTriggerEnter(Collider& self, Collider& other) override {
        // Trigger callbacks carry no contact data, so the normal is left value-initialised.
        log.push_back({"trigger+", self.Name(), other.Name(), {}});
    }
    void OnTriggerExit(Collider& self, Collider& other) override {
        log.push_back({"trigger-", self.Name(), other.Name(), {}});
    }
    bool AllowContact(const Collider& self, const Collider& other) override {
        // Without a hook each contact is accepted.
        return allow ? allow(self, other) : true;
    }

    int Count(const std::string& kind) const {
        int n = 0;
        for (const Heard& h : log)
            n += h.kind == kind;
        return n;
    }

    std::vector<Heard> log;
    std::function<void(const ContactInfo&)> onContact;
    std::function<bool(const Collider&, const Collider&)> allow;
};

// Body and collider get the same name: the log reads the collider's, so tests can search for the
// name passed here. Layer 0 is "Default".
inline Body* MakeBox(PhysicsWorld& world, BodyType type, Vec2 position, Vec2 size,
                     const std::string& name, bool trigger = false, int layer = 0) {
    BodyDef bd;
    bd.type = type;
    bd.position = position;
    bd.name = name;
    Body* body = world.CreateBody(bd);
    ColliderDef cd;
    cd.size = size;
    cd.name = name;
    cd.isTrigger = trigger;
    cd.layer = layer;
    body->CreateCollider(cd);
    return body;
}

inline Body* MakeBall(PhysicsWorld& world, BodyType type, Vec2 position, float radius,
                      const std::string& name, float mass = 1.0f) {
    BodyDef bd;
    bd.type = type;
    bd.position = position;
    bd.mass = mass;
    bd.name = name;
    Body* body = world.CreateBody(bd);
    ColliderDef cd;
    cd.shape = ShapeType::Circle;
    cd.radius = radius;
    cd.name = name;
    body->CreateCollider(cd);
    return body;
}

// Sixty steps make one simulated second.
inline void StepFor(PhysicsWorld& world, int steps) {
    for (int i = 0; i < steps; ++i)
        world.FixedStep();
}

}  // namespace engine::testing
