#include "content/arenas/parallax_layer.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/render_system.h"

namespace parabola {

engine::Vec2 ParallaxLayer::PositionFor(engine::Vec2 camera) const {
    return {basePosition.x + camera.x * factorX + offset, basePosition.y + camera.y * factorY};
}

void ParallaxLayer::LateUpdate() {
    engine::CameraComponent* cam = engine::RenderSystem::FindMainCamera(engine().scenes());
    if (!cam) return;
    // The camera object's own position: its component may not have copied it yet this frame.
    transform().localPosition = PositionFor(cam->transform().position());
}

}  // namespace parabola
