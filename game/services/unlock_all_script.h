// A developers' component: when created, the player owns every hero the catalogue offers (the
// ones kept out of play stay locked). It acts only in a scene that carries it.
#pragma once

#include "engine/core/component.h"

namespace parabola {

class UnlockAllScript : public engine::Component {
  public:
    // Heroes handed over by this object (those already owned are not counted).
    int unlocked() const { return unlocked_; }

  protected:
    void Awake() override;

  private:
    int unlocked_ = 0;
};

}  // namespace parabola
