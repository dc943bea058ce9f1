// A cloud drifting left across the sky: a fixed step every frame (not per second), and back to
// its start once it has passed its left end. It moves in its parent's space, so a cloud on a
// layer that follows the camera drifts across the visible sky.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace parabola {

class CloundMove : public engine::Component {
  public:
    float posMinX = -20.0f;
    float posStartX = 20.0f;
    engine::Transform* trans = nullptr;  // the object's own transform unless set
    float speed = 0.01f;                 // units per frame

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace parabola
