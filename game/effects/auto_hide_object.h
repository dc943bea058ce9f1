// Hides its object a fixed time after every activation (game time). Bubbles and short effects
// carry it so they go back to their pools by themselves; a reactivation starts a full new delay.
#pragma once

#include "engine/core/component.h"

namespace parabola {

class AutoHideObject : public engine::Component {
  public:
    float timeHide = 2.5f;  // seconds

  protected:
    void OnEnable() override;

  private:
    engine::Sequence HideLater();
};

}  // namespace parabola
