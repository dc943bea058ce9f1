// A scene owns its objects. Objects are updated in creation order. A scene also holds systems
// (the physics world and the like) that the frame loop steps at fixed points of the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace engine {

struct Time;

// A per-scene service stepped by the frame loop.
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    // The physics phase: after input, before Update.
    virtual void FixedPhase(const Time&) {}
    // After LateUpdate, before rendering.
    virtual void PostUpdate(const Time&) {}
};

class Scene {
  public:
    explicit Scene(std::string name, const SequenceClock* clock = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    Object* CreateObject(std::string name, Object* parent = nullptr);
    // Deferred to EndOfFrame; children go with their parent.
    void Destroy(Object* object);
    // Finds an active root-or-descendant object by name (first in creation order).
    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    // Moves a root object (with its subtree) into this scene from another.
    void Adopt(Scene& from, Object* root);

    // Frame phases, called by the frame loop in this order.
    void FixedPhase(const Time& time);
    void UpdatePhase();
    void SequencePhase();
    void LateUpdatePhase();
    void PostUpdatePhase(const Time& time);
    void EndOfFramePhase();
    // Destroys everything at once (scene unload).
    void Clear();

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto sys = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *sys;
        systemOrder_.push_back(sys.get());
        systems_[std::type_index(typeid(T))] = std::move(sys);
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    const SequenceClock* clock() const { return clock_; }

  private:
    friend class Object;
    void DestroyNow(Object* object);
    void RunStarts();

    std::string name_;
    const SequenceClock* clock_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> pendingDestroy_;
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    // The components with an Update / LateUpdate of their own, object by object in creation
    // order: made again after an object or a component comes or goes. A component added
    // during a phase waits for its Start anyway, so the phase may keep the list it began with.
    struct Hook {
        Object* object;
        Component* component;
        uint32_t together = 1;  // LateUpdate: how many from here go as one group
    };
    void RefreshUpdaters();
    std::vector<Hook> updaters_;
    std::vector<Hook> lateUpdaters_;
    std::vector<Component*> lateComponents_;  // the same, for handing a group over at once
    bool updatersStale_ = true;

    // The objects that may have a sequence running, in creation order (by serial): listed when
    // one starts, dropped once they have none left after a phase.
    static uint64_t SerialOf(const Object* object) { return object->serial_; }
    void NoteSequences(Object* object);
    template <class Tick>
    void TickSequences(Tick tick);
    std::vector<Object*> sequenced_;
    // The active objects that may have a component to start, the same way.
    void NoteStartable(Object* object);
    std::vector<Object*> startable_;
    uint64_t lastSerial_ = 0;
};

}  // namespace engine
