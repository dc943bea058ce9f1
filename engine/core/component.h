// Behaviour attached to an object. The hooks follow the usual order: Awake when the object is
// first active, OnEnable on every activation, Start before the first Update, then Update and
// LateUpdate every frame while active and enabled, OnDisable and OnDestroy at the end.
#pragma once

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
    Transform& transform() const;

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
