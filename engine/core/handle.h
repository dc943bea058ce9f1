// Weak references to objects that may die. A handle is a slot index and a generation; when the
// object is destroyed its slot's generation moves on, so every old handle reads as empty. Pools
// use this to tell stale entries from live ones.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Object;

struct ObjectHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object

    Object* Get() const;
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    bool operator==(const ObjectHandle&) const = default;
};

// The slot table behind handles. Only Object registers and unregisters itself.
class ObjectRegistry {
  public:
    static ObjectHandle Add(Object* object);
    static void Remove(ObjectHandle handle);
    static Object* Lookup(ObjectHandle handle);
    static size_t LiveCount();
};

// A weak reference to a component (or the object itself) that reads as null once the owning
// object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* ptr);  // NOLINT: implicit so that Ref<T> r = component; reads naturally
    T* Get() const { return handle_.Get() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_ && handle_ == o.handle_; }
    ObjectHandle handle() const { return handle_; }

  private:
    ObjectHandle handle_;
    T* ptr_ = nullptr;
};

}  // namespace engine
