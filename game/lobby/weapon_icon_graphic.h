// A weapon's picture in a UI element: the flying projectile, drawn by the lobby's art, centred
// and scaled to the element. weaponIndex -1 shows nothing.
#pragma once

#include "engine/ui/graphic.h"

namespace parabola {

class WeaponIconGraphic : public engine::UiGraphic {
  public:
    WeaponIconGraphic() {
        raycastTarget = false;
        color = engine::Color{255, 255, 255, 255};
        tint = engine::Color{255, 255, 255, 255};
    }
    int weaponIndex = -1;

    void Draw(engine::UiPainter& painter, const engine::UiRect& rect) override;
};

}  // namespace parabola
