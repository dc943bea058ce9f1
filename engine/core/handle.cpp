/*
 * Maps handles to live objects through a table of reusable slots. Add takes a free slot or appends
 * one, Remove empties it and advances its generation, and Lookup compares generations. A handle
 * {3, 1} thus reads null once slot 3 has moved to generation 2, even if another object now uses
 * that slot.
 */
#include "engine/core/handle.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots;
    return slots;
}
std::vector<uint32_t>& FreeList() {
    static std::vector<uint32_t> free;
    return free;
}
size_t& Live() {
    static size_t live = 0;
    return live;
}
}  // namespace

Object* ObjectHandle::Get() const {
    return ObjectRegistry::Lookup(*this);
}

ObjectHandle ObjectRegistry::Add(Object* object) {
    auto& slots = Slots();
    uint32_t index;
    if (!FreeList().empty()) {
        index = FreeList().back();
        FreeList().pop_back();
    } else {
        index = uint32_t(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    ++Live();
    return {index, slots[index].generation};
}

void ObjectRegistry::Remove(ObjectHandle handle) {
    auto& slots = Slots();
    // A stale handle stops here, so removing twice cannot free a slot that has a new owner or
    // lower the count again.
    if (handle.index >= slots.size() || slots[handle.index].generation != handle.generation) return;
    slots[handle.index].object = nullptr;
    ++slots[handle.index].generation;
    // Generation 0 is kept for empty handles, so a counter that wraps skips it.
    if (slots[handle.index].generation == 0) slots[handle.index].generation = 1;
    FreeList().push_back(handle.index);
    --Live();
}

Object* ObjectRegistry::Lookup(ObjectHandle handle) {
    auto& slots = Slots();
    if (handle.generation == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& s = slots[handle.index];
    return s.generation == handle.generation ? s.object : nullptr;
}

size_t ObjectRegistry::LiveCount() {
    return Live();
}

}  // namespace engine
