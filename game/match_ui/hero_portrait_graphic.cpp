#include "game/match_ui/hero_portrait_graphic.h"

#include <algorithm>

#include "content/heroes/hero_portrait.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace parabola {

void HeroPortraitGraphic::Draw(engine::UiPainter& painter, const engine::UiRect& rect) {
    if (heroIndex < 0) return;
    engine::RenderBackend& backend = painter.backend();
    const engine::UiRect px = painter.xform().Apply(rect);
    // A camera whose world units are the screen's pixels with y up: the portrait, drawn in world
    // space, lands exactly on the element's rectangle.
    engine::Camera camera;
    camera.viewportWidth = backend.width();
    camera.viewportHeight = backend.height();
    camera.size = float(backend.height()) * 0.5f;
    camera.position = {float(backend.width()) * 0.5f, float(backend.height()) * 0.5f};
    engine::Painter world(backend, camera);
    world.SetAlpha(painter.alpha() * float(DrawColor().a) / 255.0f);
    const float side = std::min(px.size().x, px.size().y);
    const engine::Vec2 centre{px.center().x, float(backend.height()) - px.center().y};
    DrawHeroPortrait(world, heroIndex, centre, side);
}

}  // namespace parabola
