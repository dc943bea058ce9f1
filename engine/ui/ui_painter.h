// Draws UI shapes in an element's frame: maps through the element's screen mapping, multiplies
// the inherited alpha, and keeps the clip of the masks above it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/backend.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class UiPainter {
  public:
    UiPainter(RenderBackend& backend, const UiXform& xform, float alpha,
              std::optional<UiRect> clip);

    RenderBackend& backend() { return backend_; }
    const UiXform& xform() const { return xform_; }
    float alpha() const { return alpha_; }
    // Uniform scale from frame units to pixels (for radii, widths, text sizes).
    float unit() const { return (std::abs(xform_.scale.x) + std::abs(xform_.scale.y)) * 0.5f; }

    void FillRect(const UiRect& r, Color c);
    void FillRoundedRect(const UiRect& r, float radius, Color c);
    void FillCircle(Vec2 center, float radius, Color c);
    void FillPolygon(const std::vector<Vec2>& framePoints, Color c);
    void Line(Vec2 a, Vec2 b, float width, Color c);
    // A pie slice from the start angle (degrees, 0 = up, clockwise) over the sweep.
    void FillPie(Vec2 center, float radius, float startDeg, float sweepDeg, Color c);
    // Text anchored at the top of the line; size in frame units.
    void Text(std::string_view s, Vec2 pos, float size, Color c, TextAlign align, bool bold,
              Color outline, float outlineWidth);
    Vec2 Measure(std::string_view s, float size, bool bold);

    static std::vector<Vec2> RoundedRectPoints(const UiRect& r, float radius, int segments = 6);

  private:
    Color Fade(Color c) const { return c.Faded(alpha_); }
    RenderBackend& backend_;
    UiXform xform_;
    float alpha_;
    std::vector<Vec2> scratch_;
};

}  // namespace engine
