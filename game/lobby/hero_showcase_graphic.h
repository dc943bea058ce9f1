// The lobby's showcased hero: a hero's figure playing its menu animations inside a UI element,
// feet on the element's bottom edge, as tall as the element. Runs on real time so it keeps
// moving under a paused game.
#pragma once

#include <string_view>

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/graphic.h"

namespace parabola {

class HeroShowcaseGraphic : public engine::UiGraphic {
  public:
    HeroShowcaseGraphic() {
        raycastTarget = false;
        color = engine::Color{255, 255, 255, 255};
        tint = engine::Color{255, 255, 255, 255};
    }
    engine::SkeletonAnimation animDemoCharacter;
    int idCharacter = 0;  // the hero shown; 0 before the first

    // Takes a hero's figure and re-initialises it (nothing without the lobby's art).
    void SetHero(int idCharacter);
    // Sets / queues an animation on track 0; names the figure lacks are skipped.
    void PlayAnim(std::string_view name, bool loop);
    void AddAnim(std::string_view name, bool loop);
    // The animation now on track 0 ("" for none).
    std::string_view CurrentAnimation() const;

    void Draw(engine::UiPainter& painter, const engine::UiRect& rect) override;

  protected:
    void Update() override;
};

}  // namespace parabola
