// A stack of idle objects of one kind. Entries are weak references: pooled objects live in the
// match scene and die with it, and an entry whose object has died counts as absent, so New()
// drops it and looks further down the stack.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace parabola {

template <class T>
class ObjectPooling {
  public:
    // The most recently stored live object, or nullptr when there is none.
    T* New() {
        while (!stack_.empty()) {
            engine::Ref<T> top = stack_.back();
            stack_.pop_back();
            if (T* live = top.Get()) return live;
        }
        return nullptr;
    }

    // Pushes an idle object. Storing an object that is already stored changes nothing, so one
    // object is never handed out twice.
    void Store(T* obj) {
        if (!obj) return;
        engine::Ref<T> ref(obj);
        if (std::find(stack_.begin(), stack_.end(), ref) != stack_.end()) return;
        stack_.push_back(ref);
    }

    // Room for this many idle objects, so that putting them away allocates nothing.
    void Reserve(size_t count) { stack_.reserve(count); }

    // Stored entries, including any whose object has died and that New() will skip.
    int Count() const { return static_cast<int>(stack_.size()); }
    int LiveCount() const {
        return static_cast<int>(
            std::count_if(stack_.begin(), stack_.end(),
                          [](const engine::Ref<T>& r) { return r.Get() != nullptr; }));
    }

  private:
    std::vector<engine::Ref<T>> stack_;
};

}  // namespace parabola
