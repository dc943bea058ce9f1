// Keeps an object on a point of a duelist's skeleton (its position and the bone's angle). Body
// colliders and the follow points of DataPlayerPublic ride on the bones this way.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace engine {
class SkeletonRenderer;
}

namespace parabola {

class BoneFollower : public engine::Component {
  public:
    engine::SkeletonRenderer* skeleton = nullptr;
    int bone = -1;
    engine::Vec2 offset{};  // in the bone's frame
    // Also mirrors the object while the skeleton is flipped, so what hangs on it is mirrored
    // with the bone rather than turned upside down.
    bool keepHandedness = false;
    // Moves the object to the bone now (also done every frame).
    void Follow();

  protected:
    void LateUpdate() override { Follow(); }
};

}  // namespace parabola
