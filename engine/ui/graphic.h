// Base of every drawn UI element (images, texts). A graphic draws itself in its rect; when it is
// a raycast target it also catches the pointer for the handlers on it and its ancestors.
#pragma once

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class UiGraphic : public Component {
  public:
    Color color{};
    Color tint{};  // multiplied in; buttons set it for their state colours
    bool raycastTarget = true;

    // Draws in the element's own rectangle (in the painter's frame).
    virtual void Draw(UiPainter& painter, const UiRect& rect) = 0;

    Color DrawColor() const {
        auto mul = [](uint8_t a, uint8_t b) { return uint8_t((a * b + 127) / 255); };
        return {mul(color.r, tint.r), mul(color.g, tint.g), mul(color.b, tint.b),
                mul(color.a, tint.a)};
    }
};

}  // namespace engine
