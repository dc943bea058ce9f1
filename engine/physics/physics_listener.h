// What a body hears from the physics world. Contact and trigger events are buffered during the
// step and delivered after it, so a listener may freely change the world (create, destroy,
// switch types); only AllowContact runs inside the step.
#pragma once

#include "engine/math/vec2.h"
#include "engine/physics/physics_types.h"

namespace engine {

struct ContactInfo {
    Collider* self = nullptr;   // the listener's own collider
    Collider* other = nullptr;  // the collider it touched
    Vec2 point;                 // a world point of the contact (zero for exits)
    Vec2 normal;                // unit normal from self towards other (zero for exits)
};

class PhysicsListener {
  public:
    virtual ~PhysicsListener() = default;

    // Two solid colliders started or stopped touching.
    virtual void OnContactEnter(const ContactInfo& contact) { (void)contact; }
    virtual void OnContactExit(const ContactInfo& contact) { (void)contact; }

    // A trigger (either collider may be the trigger) started or stopped overlapping.
    virtual void OnTriggerEnter(Collider& self, Collider& other) { (void)self, (void)other; }
    virtual void OnTriggerExit(Collider& self, Collider& other) { (void)self, (void)other; }

    // Called inside the step for every touching solid pair, each step: return false to let the
    // two pass through each other (no push, no bounce, no contact event). A projectile uses it
    // to ignore its own shooter. World changes made here are queued until after the step.
    virtual bool AllowContact(const Collider& self, const Collider& other) {
        (void)self, (void)other;
        return true;
    }
};

}  // namespace engine
