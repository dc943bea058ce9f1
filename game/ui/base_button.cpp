/*
 * Turns a touch on the engine button into a scale punch followed by the callback. Awake hooks
 * OnClicked to the button; OnClicked locks the button and starts Punch, which swells the object
 * frame by frame, then calls OnClickEvent and unlocks. OnDisable undoes a punch cut short.
 */
#include "game/ui/base_button.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/ui/ui_hub.h"

namespace parabola {

void BaseButton::Awake() {
    btnClicker = gameObject()->GetComponent<engine::Button>();
    if (!btnClicker) btnClicker = gameObject()->AddComponent<engine::Button>();
    btnClicker->AddListener([this] { OnClicked(); });
}

void BaseButton::SetInteractive(bool on) {
    if (btnClicker) btnClicker->SetEnabled(on);
}

void BaseButton::OnClicked() {
    // Two locks: punching_ covers a running punch, interactable a button switched off elsewhere.
    if (punching_ || !btnClicker->interactable) return;
    btnClicker->interactable = false;
    punching_ = true;
    baseScale_ = transform().localScale;
    UiSoundPlayer::Play("UITouch");
    StartSequence(Punch());
}

void BaseButton::OnDisable() {
    // The sequence stops with the object: leave the button usable and at rest.
    if (punching_) {
        // Without this, the next click would store a half-swollen size as baseScale_.
        transform().localScale = baseScale_;
        punching_ = false;
        if (btnClicker) btnClicker->interactable = true;
    }
}

engine::Sequence BaseButton::Punch() {
    double start = time().realtimeSinceStartup;
    for (;;) {
        // A delayAnim of zero or less ends the punch at once and avoids the division.
        float u = delayAnim > 0 ? float((time().realtimeSinceStartup - start) / delayAnim) : 1.0f;
        if (u >= 1.0f) break;
        // One swell out and back: no vibration, no elasticity.
        float k = std::sin(engine::kPi * u);
        transform().localScale = baseScale_ + vectorScale * k;
        co_await engine::NextFrame{};
    }
    transform().localScale = baseScale_;
    punching_ = false;
    if (OnClickEvent) OnClickEvent();
    btnClicker->interactable = true;
}

void ButtonSound::Start() {
    if (auto* b = gameObject()->GetComponent<engine::Button>())
        b->AddListener([] { UiSoundPlayer::Play("SoundButton"); });
}

}  // namespace parabola
