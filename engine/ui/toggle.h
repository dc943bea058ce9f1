// Toggles: a switch that flips on click and reports the new value. SetIsOnWithoutNotify sets it
// quietly (restoring saved settings must not look like a player's choice).
#pragma once

#include <functional>

#include "engine/ui/button.h"

namespace engine {

class Toggle : public Button {
  public:
    Object* checkmark = nullptr;  // shown while on
    std::function<void(bool)> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEvent&) override;

  protected:
    void Awake() override;

  private:
    void Refresh();
    bool isOn_ = false;
};

}  // namespace engine
