/*
 * Converts between world units, y up, and pixels, y down, with the camera position at the viewport
 * centre.
 */
#include "engine/render/camera.h"

namespace engine {

Affine2 Camera::WorldToScreenMatrix() const {
    float ppu = pixelsPerUnit();
    Affine2 m{ppu, 0, 0, -ppu, 0, 0};
    // With width 800, 100 pixels per unit and position.x 3, tx is 100, so world x 3 lands at 400.
    m.tx = viewportWidth * 0.5f - position.x * ppu;
    m.ty = viewportHeight * 0.5f + position.y * ppu;
    return m;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreenMatrix().Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    float ppu = pixelsPerUnit();
    return {position.x + (screen.x - viewportWidth * 0.5f) / ppu,
            position.y - (screen.y - viewportHeight * 0.5f) / ppu};
}

}  // namespace engine
