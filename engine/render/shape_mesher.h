// Turns filled shapes into triangles for SDL_RenderGeometry, with a feathered rim about a pixel
// wide (outer vertices at alpha 0) so edges look anti-aliased on every renderer. The buffers are
// kept between calls, so steady-state drawing does not allocate.
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {

class ShapeMesher {
  public:
    // Empties the buffers; capacity is kept.
    void Clear();
    // For SDL's software renderer, which truncates positions to whole pixels (and loses a row
    // of axis-aligned quads with fractional corners): round every vertex to a whole pixel and
    // widen the rim so the fade still spans more than one pixel sample.
    void SetPixelSnapping(bool snap) {
        snap_ = snap;
        feather_ = snap ? 2.0f : 1.0f;
    }
    float feather() const { return feather_; }
    // Outline mode: the Add calls only prepare the shape's outline (and its colour after any
    // fading of sub-pixel shapes) for a renderer that fills it itself; no triangles are made.
    void SetOutlineOnly(bool on) { outlineOnly_ = on; }
    // In outline mode, the last shape added: a counter-clockwise simple polygon, and its colour.
    // Empty when the shape drew nothing.
    const std::vector<Vec2>& outline() const { return outline_; }
    Color outlineColor() const { return outlineColor_; }

    // A simple polygon of either winding. Convex ones get a rim centred on the edge; others are
    // filled exactly by ear clipping and get the rim just outside, which cannot fold over.
    void AddPolygon(std::span<const Vec2> points, Color color);
    void AddCircle(Vec2 center, float radius, Color color);
    void AddLine(Vec2 a, Vec2 b, float width, Color color, bool roundCaps);

    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    // Triangles in the shape's own colour (opaque when the colour is).
    const std::vector<int>& coreIndices() const { return core_; }
    // Triangles of the feathered rim (always need blending).
    const std::vector<int>& rimIndices() const { return rim_; }

    // Segments for a full circle of the given radius: the chord strays at most ~0.2 px.
    static int CircleSegments(float radius);

  private:
    // outline_ holds a counter-clockwise (positive SignedArea2) ring without repeats.
    bool PrepareOutline(std::span<const Vec2> points);
    void AddConvexOutline(Color color, bool rimOutsideOnly = false);
    void AddConcaveOutline(Color color);
    // Rim between offsets `inner` and `outer` along the outward miters of outline_ (split into
    // short pieces so software rasterising stays cheap). Returns the first inner vertex index.
    int AddRim(float inner, float outer, Color color, bool checkInset);
    int PushVertex(Vec2 p, Color c);
    // Where a vertex ends up: rounded to whole pixels when snapping.
    Vec2 Placed(Vec2 p) const;

    // Outline mode: records the colour and reports true, so the caller makes no triangles.
    bool KeepOutlineOnly(Color color);

    bool snap_ = false;
    bool outlineOnly_ = false;
    Color outlineColor_{};
    float feather_ = 1.0f;  // total rim width in pixels
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> core_;
    std::vector<int> rim_;
    std::vector<Vec2> outline_;
    std::vector<Vec2> ring_;
    std::vector<Vec2> miters_;
    std::vector<float> edgeW_;
    std::vector<int> work_;
    std::vector<Vec2> shape_;
};

}  // namespace engine
