// Behaviour attached to an object. The hooks follow the usual order: Awake when the object is
// first active, OnEnable on every activation, Start before the first Update, then Update and
// LateUpdate every frame while active and enabled, OnDisable and OnDestroy at the end.
#pragma once

#include <span>

#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

class Object;
class Transform;
class Engine;
class Input;
class Random;

class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object* gameObject() const { return object_; }
    Transform& transform() const { return *transform_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active object and enabled component.
    bool isActiveAndEnabled() const;

    // Sequences belong to the object: they stop when it is deactivated or destroyed.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // Components whose LateUpdates are cheaper done together (sharing a parent's inverse, say):
    // consecutive ones in the frame's order that name the same group are handed to the first
    // one's LateUpdateTogether, and nothing else runs between them. A member's LateUpdate must
    // leave the other members and what they read alone. Null, the default: one at a time.
    virtual const void* LateUpdateGroup() const { return nullptr; }
    // Gives each member (this one first) the LateUpdate the frame loop would now: to those
    // that WouldUpdate, in order.
    virtual void LateUpdateTogether(std::span<Component* const> members);
    // Started, enabled and on an active object: the frame loop calls its hooks (object.h).
    static bool WouldUpdate(const Component& c);
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The running engine's services.
    static Engine& engine();
    static const Time& time();
    static Input& input();
    static Random& random();
    // The stream for what is only heard (Engine::audioRandom).
    static Random& audioRandom();

  private:
    friend class Object;
    friend class Scene;
    Object* object_ = nullptr;
    Transform* transform_ = nullptr;  // the object's
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    // Whether its class has an Update / LateUpdate of its own (found from the type when it is
    // added): the frame loop does not call the empty ones.
    bool updates_ = true;
    bool lateUpdates_ = true;
};

}  // namespace engine
