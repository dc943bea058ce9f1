// An achievement's badge, drawn from vectors: a medal on a ribbon in its family's colour with a
// star, and the tier number for tiered families. Inactive badges are drawn in greys.
#pragma once

#include <functional>

#include "engine/ui/graphic.h"

namespace parabola {

class AchivementIconGraphic : public engine::UiGraphic {
  public:
    AchivementIconGraphic() {
        raycastTarget = false;
        color = engine::Color{255, 255, 255, 255};
        tint = engine::Color{255, 255, 255, 255};
    }
    int index = -1;      // achievement index (id - 500); -1 draws nothing
    bool active = true;  // earned: in colour

    void Draw(engine::UiPainter& painter, const engine::UiRect& rect) override;
};

// The earned badge of an achievement index as an image icon (for bubbles).
std::function<void(engine::UiPainter&, const engine::UiRect&, engine::Color)> AchivementIcon(
    int index);

}  // namespace parabola
