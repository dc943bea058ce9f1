// Two views of one screen, landscape and portrait: shows the one that fits the screen and sets
// the canvas scaler's reference resolution and match for it, checked every frame (cheap).
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace engine {

class Object;

class OrientationViews : public Component {
  public:
    Object* landscape = nullptr;
    Object* portrait = nullptr;
    Vec2 landscapeReference{1280.0f, 720.0f};
    Vec2 portraitReference{720.0f, 1280.0f};
    void Apply();

  protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
};

}  // namespace engine
