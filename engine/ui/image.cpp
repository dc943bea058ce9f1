/*
 * Draws one shape in layers: an optional shadow first, then the body cut by the fill amount. A
 * radial fill replaces the shape with a pie and ends the call, while a horizontal fill narrows the
 * rectangle before the shape is chosen.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {

void Image::Draw(UiPainter& p, const UiRect& rect) {
    Color c = DrawColor();
    float fill = Clamp01(fillAmount);
    // This leaves before the shadow as well, so a bar at zero shows nothing.
    if (fillMethod != FillMethod::None && fill <= 0.0f) return;
    Vec2 size = rect.size();
    float radius = std::min(size.x, size.y) * 0.5f;

    if (shadow.a > 0 && shape != ImageShape::Icon) {
        UiRect s{rect.min + Vec2{0, shadowOffset}, rect.max + Vec2{0, shadowOffset}};
        if (shape == ImageShape::Circle)
            p.FillCircle(s.center(), radius, shadow);
        else
            p.FillRoundedRect(s, shape == ImageShape::RoundedRect ? cornerRadius : 0.0f, shadow);
    }

    if (fillMethod == FillMethod::Radial && shape != ImageShape::Icon) {
        p.FillPie(rect.center(), radius, 0.0f, 360.0f * fill, c);
        return;
    }
    UiRect r = rect;
    // Only the right edge moves: a bar 200 wide at 0.25 keeps its left edge and becomes 50 wide.
    if (fillMethod == FillMethod::Horizontal) r.max.x = rect.min.x + size.x * fill;
    switch (shape) {
        case ImageShape::Rect:
            p.FillRect(r, c);
            break;
        case ImageShape::RoundedRect:
            if (fillMethod == FillMethod::Horizontal) {
                // Keep the corners round at both ends of a partly filled bar.
                float rad = std::min(cornerRadius, r.size().x * 0.5f);
                // With a corner radius of 12, a sliver 10 wide gets corners of 5.
                p.FillRoundedRect(r, rad, c);
            } else {
                p.FillRoundedRect(r, cornerRadius, c);
            }
            break;
        case ImageShape::Circle:
            p.FillCircle(rect.center(), radius, c);
            break;
        case ImageShape::Icon:
            if (icon) icon(p, r, c);
            break;
    }
}

}  // namespace engine
