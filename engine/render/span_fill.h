// Anti-aliased polygon filling as rectangles, for renderers where a rectangle fill is far
// cheaper than a triangle: SDL's software renderer fills rectangles a row at a time, but tests
// every pixel of a triangle's bounding box and blends each triangle through a scratch surface.
// Each pixel row is sampled on a few sub-rows; a pixel's coverage is the exact horizontal
// overlap averaged over them. Coverage is quantised into levels, and each level is a list of
// rectangles: whole runs inside the shape land in the top level, its edges in the others.
#pragma once

#include <SDL.h>

#include <array>
#include <span>
#include <vector>

#include "engine/math/vec2.h"

namespace engine {

class SpanFill {
  public:
    static constexpr int kLevels = 16;  // coverage steps; level kLevels is full
    static constexpr int kSubRows = 5;  // vertical samples per pixel row

    // Fills the rectangle lists for a simple polygon (either winding, even-odd rule),
    // limited to clip. Earlier lists are emptied first.
    void Fill(std::span<const Vec2> ring, const SDL_Rect& clip);

    // Rectangles whose pixels are covered by about level / kLevels (1..kLevels).
    const std::vector<SDL_Rect>& level(int l) const { return levels_[size_t(l)]; }

  private:
    struct Edge {
        float yTop, yBottom;  // yTop < yBottom
        float xAtTop, slope;  // x at yTop, and dx/dy
    };
    struct Event {
        int x;
        float partial;  // coverage of pixel x alone
        float run;      // change of the coverage of pixels from x on
    };
    void EmitRow(int y);
    void Emit(int x0, int x1, int y, float coverage);

    std::array<std::vector<SDL_Rect>, kLevels + 1> levels_;
    std::vector<Edge> edges_;  // sorted by yTop
    std::vector<int> active_;  // edges reaching into the current row
    std::vector<float> crossings_;
    std::vector<Event> events_;
};

}  // namespace engine
