// An orthographic 2D camera. size is the half-height of the view in world units; the width
// follows from the viewport's aspect. Screen coordinates are pixels, origin top-left, y down.
#pragma once

#include "engine/math/affine.h"
#include "engine/math/vec2.h"

namespace engine {

class Camera {
  public:
    Vec2 position;      // world point at the centre of the view
    float size = 5.0f;  // orthographic half-height in world units
    int viewportWidth = 1280;
    int viewportHeight = 720;

    float aspect() const {
        return viewportHeight > 0 ? float(viewportWidth) / viewportHeight : 1.0f;
    }
    float halfWidth() const { return size * aspect(); }
    float pixelsPerUnit() const { return size > 0 ? viewportHeight / (2.0f * size) : 1.0f; }

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;
    Affine2 WorldToScreenMatrix() const;

    // World-space bounds of the view: min corner and max corner.
    Vec2 ViewMin() const { return {position.x - halfWidth(), position.y - size}; }
    Vec2 ViewMax() const { return {position.x + halfWidth(), position.y + size}; }
};

}  // namespace engine
