// A line renderer attached to an object: draws its polyline among the world renderers, either
// in world coordinates (the default, for trails and smoke that leave their emitter behind) or
// in the object's local space.
#pragma once

#include "engine/anim/line_renderer.h"
#include "engine/render/renderer2d.h"

namespace engine {

class LineRenderer2D : public Renderer2D {
  public:
    LineRenderer line;
    bool useWorldSpace = true;

    void Draw(Painter& painter) override;
};

}  // namespace engine
