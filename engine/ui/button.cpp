/*
 * Runs listeners on pointer clicks and, in each late update, tints the target graphic from the
 * press and hover flags.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<UiGraphic>();
}

void Button::Click() {
    // Copy: a listener may replace the listeners.
    auto run = listeners_;
    for (auto& f : run)
        if (f) f();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (interactable) pressed_ = true;
}

void Button::OnPointerUp(const PointerEvent&) {
    // Not tied to interactable, so switching that off during a press cannot leave the flag set.
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (interactable && isActiveAndEnabled()) Click();
}

void Button::OnDisable() {
    // Otherwise a button disabled while held could reappear pressed.
    pressed_ = inside_ = false;
}

void Button::LateUpdate() {
    if (!targetGraphic) return;
    targetGraphic->tint = !interactable ? disabledTint : isPressed() ? pressedTint : normalTint;
}

}  // namespace engine
