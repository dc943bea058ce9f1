// A UI element that shows a hero's portrait: the hero's icon picture ("icon.hero.<code>"), drawn
// from the hero's own look (the same figure and colours as the duelist), so every portrait is
// recognisable. heroIndex -1 shows nothing.
#pragma once

#include "engine/ui/graphic.h"

namespace parabola {

class HeroPortraitGraphic : public engine::UiGraphic {
  public:
    HeroPortraitGraphic() {
        raycastTarget = false;
        color = engine::Color{255, 255, 255, 255};
        tint = engine::Color{255, 255, 255, 255};
    }
    int heroIndex = -1;  // catalogue index 0..20

    void Draw(engine::UiPainter& painter, const engine::UiRect& rect) override;
};

}  // namespace parabola
