// Images drawn from vectors: rectangles, rounded rectangles, circles, or an icon drawn by a
// callback. A fill amount cuts the shape horizontally (from the left) or radially (clockwise
// from the top), for progress bars and timers.
#pragma once

#include <functional>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageShape { Rect, RoundedRect, Circle, Icon };
enum class FillMethod { None, Horizontal, Radial };

class Image : public UiGraphic {
  public:
    ImageShape shape = ImageShape::Rect;
    float cornerRadius = 12.0f;  // rounded rects, canvas units
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    // Icons draw themselves in the rect with the final colour.
    std::function<void(UiPainter&, const UiRect&, Color)> icon;
    // A soft drop shadow below the shape (panels and buttons).
    Color shadow{0, 0, 0, 0};
    float shadowOffset = 4.0f;

    void Draw(UiPainter& painter, const UiRect& rect) override;
};

}  // namespace engine
