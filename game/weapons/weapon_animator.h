// A projectile's small animation controller driven by named triggers: each trigger names a
// spin of the weapon's visual (degrees per second), played while the animator is enabled.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace parabola {

class WeaponAnimator : public engine::Component {
  public:
    bool enabled = false;
    engine::Object* target = nullptr;                  // the visual it turns
    std::vector<std::pair<std::string, float>> clips;  // trigger name, degrees per second
    std::string current;                               // the last trigger set

    void SetTrigger(std::string_view name) { current = name; }
    float CurrentSpin() const;

  protected:
    void Update() override;
};

}  // namespace parabola
