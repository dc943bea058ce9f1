// A polyline drawn with a width and a colour that run from the start to the end of the line.
// There are no textures in this engine, so a line's "texture" is a dash pattern: dashes of
// dashLength with gaps of gapLength, measured along the line. textureOffset slides the pattern
// along the line (a growing offset moves the dashes towards the start), which is how smoke
// and ropes appear to flow. In Stretch mode the pattern lengths and the offset are fractions
// of the whole line, so the pattern stretches with it; in Tile mode they are world units.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {

class Painter;

enum class LineTextureMode { Stretch, Tile };

class LineRenderer {
  public:
    std::vector<Vec2> points;
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor{255, 255, 255, 255}, endColor{255, 255, 255, 255};

    LineTextureMode textureMode = LineTextureMode::Stretch;
    float dashLength = 0.0f;  // 0: a solid line
    float gapLength = 0.0f;
    float textureOffset = 0.0f;

    void SetPositions(std::vector<Vec2> p) { points = std::move(p); }
    float Length() const;

    // The visible pieces as (start, end) distances along the line, in order.
    std::vector<Vec2> VisibleSpans() const;
    void Draw(Painter& painter) const;

  private:
    Vec2 PointAt(float distance, size_t& segment) const;
};

}  // namespace engine
