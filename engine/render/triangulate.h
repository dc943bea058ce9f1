// Triangulation of simple polygons by ear clipping, for the filled-shape drawing.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vec2.h"

namespace engine {

// Twice the signed area; positive when the points turn counter-clockwise in a y-up frame.
float SignedArea2(std::span<const Vec2> points);

// True when every corner turns the same way (collinear corners allowed).
bool IsConvex(std::span<const Vec2> points);

// Appends triangles (three indices into points each) covering the simple polygon, either winding.
// Returns false, appending nothing, for fewer than three points or a polygon without area.
// `work` is scratch space kept by the caller so steady-state calls do not allocate.
bool TriangulatePolygon(std::span<const Vec2> points, std::vector<int>& outIndices,
                        std::vector<int>& work);

}  // namespace engine
