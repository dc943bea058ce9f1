// The bubble that announces an achievement in a match: its badge, its name and the coins it
// paid, popping in at an anchor, rising a little and fading away. It only shows; the coins are
// already in the profile when it appears.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class CanvasGroup;
class Object;
}  // namespace engine

namespace parabola {

class AchivementBubble : public engine::Component {
  public:
    static constexpr float kLifetime = 2.0f;  // seconds on screen
    engine::CanvasGroup* group = nullptr;

  protected:
    void Start() override;
    void Update() override;

  private:
    float age_ = 0.0f;
};

// A bubble under anchor (centred on it) for an achievement index with its name and bonus.
engine::Object* MakeAchivementBubble(engine::Object* anchor, int index, const std::string& name,
                                     int coinBonus);

}  // namespace parabola
