// Buttons: a click when the pointer goes down and comes up on them (or the keys press them
// focused, UiFocus), while interactable. The target graphic is tinted for normal, pressed and
// disabled states. Nothing here reads game time, so buttons keep working while the game is
// paused.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Button : public Component, public PointerHandler {
  public:
    bool interactable = true;
    // The keys may focus it (UiFocus); off for play buttons whose keys drive the game instead.
    bool navigable = true;
    // Where the keys land first when they come to its layer (its main action).
    bool landsFocus = false;
    UiGraphic* targetGraphic = nullptr;  // tinted by state; usually the button's own image
    Color normalTint{255, 255, 255, 255};
    Color pressedTint{200, 200, 210, 255};
    Color disabledTint{150, 150, 160, 170};

    void AddListener(std::function<void()> onClick) { listeners_.push_back(std::move(onClick)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Runs the listeners as a click would (keyboard shortcuts, tests).
    void Click();

    bool isPressed() const { return pressed_ && inside_; }

    bool TakesPress() const override { return true; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerEnter(const PointerEvent&) override { inside_ = true; }
    void OnPointerExit(const PointerEvent&) override { inside_ = false; }

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace engine
