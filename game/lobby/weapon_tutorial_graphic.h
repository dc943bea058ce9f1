// One weapon tutorial played as a short looping animation inside a UI element: a finger drags
// back from the hero, the aim dots grow, the projectile flies, the finger taps and the skill
// plays out, the target dummy is hit. Each time a playthrough ends, onComplete runs. Runs on
// real time, like the lobby's other figures. The hero itself is a HeroShowcaseGraphic beside it.
#pragma once

#include <functional>

#include "engine/math/vec2.h"
#include "engine/ui/graphic.h"
#include "game/lobby/weapon_tutorials.h"

namespace parabola {

class WeaponTutorialGraphic : public engine::UiGraphic {
  public:
    WeaponTutorialGraphic() {
        raycastTarget = false;
        color = engine::Color{255, 255, 255, 255};
        tint = engine::Color{255, 255, 255, 255};
    }

    static constexpr float kDuration = 4.4f;  // one playthrough, seconds
    static constexpr float kRelease = 1.3f;   // the finger lets go
    static constexpr float kFlight = 1.5f;    // release to hit

    int indexTutorial = -1;  // -1 draws nothing
    int weaponIndex = -1;    // the projectile's picture
    float playTime = 0.0f;   // into the current playthrough
    int playthroughs = 0;    // completed since Play
    std::function<void()> onComplete;

    // Starts tutorial `index` from its beginning.
    void Play(int index, int weaponIndexOfHero);

    // Where things are, in the element's unit square (x right, y down).
    static constexpr engine::Vec2 kHand{0.22f, 0.56f};
    static constexpr engine::Vec2 kTarget{0.82f, 0.60f};
    static constexpr float kGround = 0.86f;

    // The projectile's point after fraction s of the plain flight.
    static engine::Vec2 PlainFlight(float s, engine::Vec2 to);

    void Draw(engine::UiPainter& painter, const engine::UiRect& rect) override;

  protected:
    void Update() override;
};

}  // namespace parabola
