/*
 * Switches to world coordinates if asked, then hands drawing to the line.
 */
#include "engine/anim/line_renderer_2d.h"

#include "engine/render/painter.h"

namespace engine {

void LineRenderer2D::Draw(Painter& painter) {
    if (useWorldSpace) painter.SetModel(Affine2::Identity());
    line.Draw(painter);
}

}  // namespace engine
