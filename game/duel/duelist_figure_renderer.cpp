/*
 * Resets the painter's model first, so a transform left there cannot shift the figure.
 */
#include "game/duel/duelist_figure_renderer.h"

#include "engine/render/painter.h"

namespace parabola {

void DuelistFigureRenderer::Draw(engine::Painter& painter) {
    painter.SetModel(engine::Affine2{});
    animation.Draw(painter);
}

}  // namespace parabola
