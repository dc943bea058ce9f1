// One named event of a bus: an ordered list of handlers called synchronously, in subscription
// order. The list is copy-on-write while a raise walks it, so a raise walks the list that was in
// place when it began: handlers added or removed by a handler take effect from the next raise.
// Outside a raise it is changed in place, keeping its room, so subscribing allocates nothing. A
// handler whose receiver is an engine object or component that has since been destroyed is skipped,
// so a forgotten unsubscribe cannot call into freed memory.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace parabola {

// Who a handler belongs to and which of its operations it is; removal matches both.
struct HandlerKey {
    const void* receiver = nullptr;
    std::type_index methodType = typeid(void);
    unsigned char method[2 * sizeof(void*)] = {};  // bytes of a member pointer, or an int tag

    bool operator==(const HandlerKey& o) const {
        return receiver == o.receiver && methodType == o.methodType &&
               std::memcmp(method, o.method, sizeof(method)) == 0;
    }
};

template <class... Args>
class BusEvent {
  public:
    using Handler = std::function<void(Args...)>;

    // Member-function forms: the usual way, `bus.SendJustFire.Add(this, &IdleState::OnJustFire)`.
    template <class T>
    void Add(T* receiver, void (T::*method)(Args...)) {
        Append(MakeEntry(receiver, method));
    }
    template <class T>
    void Remove(T* receiver, void (T::*method)(Args...)) {
        RemoveKey(MemberKey(receiver, method));
    }
    template <class T>
    void Set(T* receiver, void (T::*method)(Args...)) {
        Replace(MakeEntry(receiver, method));
    }

    // Callable forms: the receiver and a tag of the caller's choosing identify the handler.
    void Add(const void* receiver, int tag, Handler handler) {
        Append(Entry{TagKey(receiver, tag), std::move(handler), {}});
    }
    template <class T>
    void Add(T* receiver, int tag, Handler handler) {
        Append(Entry{TagKey(receiver, tag), std::move(handler), WatchOf(receiver)});
    }
    void Remove(const void* receiver, int tag) { RemoveKey(TagKey(receiver, tag)); }
    template <class T>
    void Set(T* receiver, int tag, Handler handler) {
        Replace(Entry{TagKey(receiver, tag), std::move(handler), WatchOf(receiver)});
    }

    // Calls every handler of the current list; an event without handlers does nothing.
    void Raise(Args... args) const {
        std::shared_ptr<const List> list = list_;
        if (!list) return;
        for (const Entry& e : *list) {
            if (e.watch.generation != 0 && !e.watch.IsAlive()) continue;
            e.handler(args...);
        }
    }

    bool HasHandlers() const { return list_ && !list_->empty(); }
    // Room for this many handlers, so that subscribing in play allocates nothing.
    void Reserve(size_t count) { Writable().reserve(count); }
    size_t Count() const { return list_ ? list_->size() : 0; }
    void Clear() { list_.reset(); }

  private:
    struct Entry {
        HandlerKey key;
        Handler handler;
        engine::ObjectHandle watch;  // generation 0: not an engine object, always called
    };
    using List = std::vector<Entry>;

    template <class T>
    static engine::ObjectHandle WatchOf(T* receiver) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return receiver ? receiver->handle() : engine::ObjectHandle{};
        } else if constexpr (std::is_base_of_v<engine::Component, T>) {
            // A component not yet attached has no object to watch.
            return receiver && receiver->gameObject() ? receiver->gameObject()->handle()
                                                      : engine::ObjectHandle{};
        } else {
            return {};
        }
    }

    template <class T>
    static HandlerKey MemberKey(T* receiver, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(HandlerKey::method));
        HandlerKey key;
        key.receiver = receiver;
        key.methodType = typeid(method);
        std::memcpy(key.method, &method, sizeof(method));
        return key;
    }
    static HandlerKey TagKey(const void* receiver, int tag) {
        HandlerKey key;
        key.receiver = receiver;
        key.methodType = typeid(int);
        std::memcpy(key.method, &tag, sizeof(tag));
        return key;
    }
    template <class T>
    static Entry MakeEntry(T* receiver, void (T::*method)(Args...)) {
        return Entry{MemberKey(receiver, method),
                     [receiver, method](Args... args) { (receiver->*method)(args...); },
                     WatchOf(receiver)};
    }

    // The list to change: a copy when a raise (or a copy of this event) still holds it.
    List& Writable() {
        if (!list_)
            list_ = std::make_shared<List>();
        else if (list_.use_count() > 1)
            list_ = std::make_shared<List>(*list_);
        return *list_;
    }
    void Append(Entry entry) { Writable().push_back(std::move(entry)); }
    void Replace(Entry entry) {
        List& list = Writable();
        list.clear();
        list.push_back(std::move(entry));
    }
    // Removes the last entry with the key; an absent handler changes nothing.
    void RemoveKey(const HandlerKey& key) {
        if (!list_) return;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i].key == key) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<List> list_;
};

// The event kinds, named by their payloads.
using SendNoParameter = BusEvent<>;
using SendParameterBool = BusEvent<bool /*isTrue*/>;
using SendParameterInt = BusEvent<int /*idCurrent*/>;
using SendParameterBoolInt = BusEvent<bool /*istrue*/, int /*index*/>;
using SendParameterBoolFloat = BusEvent<bool /*isTrue*/, float /*engle*/>;
using SendParameterBoolFloatInt = BusEvent<bool /*isTrue*/, float /*dist*/, int /*idPlayer*/>;
using SendParameterInt2Float = BusEvent<int /*paraInt*/, float /*paraFloat*/, float /*paraFloat2*/>;
using SendParameterFloatFloat = BusEvent<float /*float1*/, float /*float2*/>;
using SendChat = BusEvent<int /*id*/, int /*int1*/, int /*int2*/>;
using SendEventOneInt = BusEvent<int /*value*/>;
using SendEventfloatBool = BusEvent<float /*screenRatio*/, bool /*isTrue*/>;

}  // namespace parabola
