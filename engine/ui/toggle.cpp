/*
 * Keeps the on state and the checkmark's visibility in step, since both setters and the click
 * handler end up in SetIsOnWithoutNotify.
 */
#include "engine/ui/toggle.h"

#include "engine/core/object.h"

namespace engine {

void Toggle::Awake() {
    Button::Awake();
    Refresh();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    if (onValueChanged) onValueChanged(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    Refresh();
}

void Toggle::OnPointerClick(const PointerEvent& e) {
    if (!interactable || !isActiveAndEnabled()) return;
    // The flip and its callback run before the base click handling, so that handling already finds
    // the new state.
    SetIsOn(!isOn_);
    Button::OnPointerClick(e);
}

void Toggle::Refresh() {
    if (checkmark) checkmark->SetActive(isOn_);
}

}  // namespace engine
