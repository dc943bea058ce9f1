/*
 * Delivers enable changes through the owning object, and forwards sequence calls to that object
 * and service lookups to the current engine.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Detached or inactive: only the flag changes.
    if (!object_ || !object_->activeInHierarchy()) return;
    if (enabled) {
        // Awake comes before the enable is delivered; awoken_ is set first, so a nested call
        // cannot repeat it.
        if (!awoken_) {
            awoken_ = true;
            Awake();
        }
        object_->DeliverEnable(*this);
    } else {
        object_->DeliverDisable(*this);
    }
}

void Component::LateUpdateTogether(std::span<Component* const> members) {
    // WouldUpdate is asked just before each call, so a member that an earlier one disabled is
    // skipped.
    for (Component* c : members)
        if (WouldUpdate(*c)) c->LateUpdate();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ && object_->activeInHierarchy();
}

// Call only once attached, since object_ starts null.
SequenceId Component::StartSequence(Sequence sequence) {
    return object_->StartSequence(std::move(sequence));
}
void Component::StopSequence(SequenceId id) {
    object_->StopSequence(id);
}
void Component::StopAllSequences() {
    object_->StopAllSequences();
}

Engine& Component::engine() {
    return Engine::Current();
}
const Time& Component::time() {
    return Engine::Current().time;
}
Input& Component::input() {
    return Engine::Current().input;
}
Random& Component::random() {
    return Engine::Current().random;
}
Random& Component::audioRandom() {
    return Engine::Current().audioRandom;
}

}  // namespace engine
