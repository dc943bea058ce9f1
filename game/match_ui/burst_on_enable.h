// Replays a particle burst each time its object is switched back on (the HUD's currency totals
// flash this way). The activation that comes with creation does not burst.
#pragma once

#include "engine/ui/particles.h"

namespace parabola {

class BurstOnEnable : public engine::Component {
  public:
    int count = 18;
    int bursts() const { return bursts_; }

  protected:
    void OnEnable() override {
        if (!first_) {
            if (auto* p = gameObject()->GetComponent<engine::UiParticles>()) p->Burst(count);
            ++bursts_;
        }
        first_ = false;
    }

  private:
    bool first_ = true;
    int bursts_ = 0;
};

}  // namespace parabola
