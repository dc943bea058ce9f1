/*
 * Draws a weapon's picture inside a UI element by converting its rect to pixels and painting
 * through a temporary world camera that matches the screen.
 */
#include "game/lobby/weapon_icon_graphic.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "game/lobby/lobby_art.h"

namespace parabola {

void WeaponIconGraphic::Draw(engine::UiPainter& painter, const engine::UiRect& rect) {
    if (weaponIndex < 0) return;
    const LobbyArt& art = LobbyArt::Get();
    const float side = std::min(rect.size().x, rect.size().y);
    // Without lobby art a plain circle marks the place.
    if (!art.weaponPicture) {
        painter.FillCircle(rect.center(), side * 0.3f, DrawColor());
        return;
    }
    engine::RenderBackend& backend = painter.backend();
    const engine::UiRect px = painter.xform().Apply(rect);
    engine::Camera camera;
    camera.viewportWidth = backend.width();
    camera.viewportHeight = backend.height();
    // Half the height as camera size makes one world unit one pixel, with the origin at the bottom
    // left.
    camera.size = float(backend.height()) * 0.5f;
    camera.position = {float(backend.width()) * 0.5f, float(backend.height()) * 0.5f};
    engine::Painter world(backend, camera);
    world.SetAlpha(painter.alpha() * float(DrawColor().a) / 255.0f);
    const float scale = std::min(px.size().x, px.size().y) * 0.8f;
    // UI y runs down and world y up: on a 1080 high screen, 200 becomes 880.
    const engine::Vec2 centre{px.center().x, float(backend.height()) - px.center().y};
    // Tilted up a little, as if thrown.
    world.SetModel(engine::Affine2::FromTRS(centre, 30.0f, {scale, scale}));
    art.weaponPicture(world, weaponIndex);
}

}  // namespace parabola
