// Scenery that moves with the main camera by a fraction of its motion: 0 stays in the world,
// 1 follows the camera exactly (the sky, with a horizontal offset as the arena asks).
#pragma once
#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace parabola {

class ParallaxLayer : public engine::Component {
  public:
    engine::Vec2 basePosition;  // where the layer sits when the camera is at the origin
    float factorX = 0.5f;
    float factorY = 0.5f;
    float offset = 0.0f;  // added to x after following

    // Places the layer for a camera position (also used by tests).
    engine::Vec2 PositionFor(engine::Vec2 camera) const;

  protected:
    void LateUpdate() override;
};

}  // namespace parabola
