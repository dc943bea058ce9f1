// The duelist's animated figure. Its skeleton is posed in world space (the ragdoll and the
// bone followers need world poses), so it draws without the object's transform on top;
// drawing through the object's transform as well would place it twice as far from the origin.
#pragma once

#include "engine/anim/skeleton_renderer.h"

namespace parabola {

class DuelistFigureRenderer : public engine::SkeletonRenderer {
  public:
    void Draw(engine::Painter& painter) override;
};

}  // namespace parabola
