// An object in a scene: a name, a tag, a layer, an active flag, a place in a parent/child tree,
// a transform, its components and its timed sequences. Objects are created by a Scene, which
// owns them; Destroy is deferred to the end of the frame.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class Object {
    // What every frame reads first, together: the links, the state and the transform.
    Scene* scene_;
    Object* parent_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;

  public:
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Transform transform{this};
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Scene* scene() const { return scene_; }
    ObjectHandle handle() const { return handle_; }

    // Activation. activeInHierarchy is false when this object or any ancestor is inactive.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    // Room for this many children, for an object things are hung on in play.
    void ReserveChildren(size_t count) { children_.reserve(count); }
    // Room for this many sequences running on the object at once (four without asking).
    void ReserveSequences(size_t count) { sequences_.Reserve(count); }
    // Re-parents; with worldPositionStays the world position and rotation are kept.
    void SetParent(Object* parent, bool worldPositionStays = true);
    // Direct child by name, or a descendant by a path "a/b/c".
    Object* Find(std::string_view path) const;
    // Any descendant with the name, depth first.
    Object* FindDeep(std::string_view name) const;
    bool IsChildOf(const Object* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Component& c = *raw;
        c.updates_ = OwnUpdate<T>();
        c.lateUpdates_ = OwnLateUpdate<T>();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Sequences owned by this object.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id) { sequences_.Stop(id); }
    void StopAllSequences() { sequences_.StopAll(); }
    SequenceRunner& sequences() { return sequences_; }

    // Destroyed at the end of the frame (with its children).
    bool IsDestroyed() const { return destroyPending_; }

  private:
    friend class Scene;
    friend class Component;
    Object(Scene* scene, std::string name);

    // Whether T (or a class between it and Component) declares the hook itself: then its
    // pointer is not Component's. A hook we may not name (declared protected or private in a
    // derived class) is one of its own as well.
    template <class T>
    static consteval bool OwnUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
        else
            return true;
    }
    template <class T>
    static consteval bool OwnLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
        else
            return true;
    }

    void Attach(std::unique_ptr<Component> component);
    void RefreshActive(bool parentActive);
    void DeliverEnable(Component& c);
    void DeliverDisable(Component& c);
    void MarkDestroyed();

    ObjectHandle handle_;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // How many of the components have an Update / LateUpdate of their own.
    int updaters_ = 0;
    int lateUpdaters_ = 0;
    int unstarted_ = 0;             // components whose Start has not run
    uint64_t serial_ = 0;           // place in the scene's creation order
    bool sequencesListed_ = false;  // in the scene's list of objects with sequences
    bool startListed_ = false;      // in the scene's list of objects with something to start
    SequenceRunner sequences_;
};

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (Object* c : children_)
        if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Object::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Object* c : children_)
        c->GetComponentsInChildren<T>(out, includeInactive);
}

inline bool Component::WouldUpdate(const Component& c) {
    return c.started_ && c.enabled_ && c.object_->activeInHierarchy();
}

template <class T>
Ref<T>::Ref(T* ptr) : ptr_(ptr) {
    if (!ptr) return;
    if constexpr (std::is_base_of_v<Object, T>) {
        handle_ = ptr->handle();
    } else {
        handle_ = ptr->gameObject()->handle();
    }
}

}  // namespace engine
