// The developers' aiming check: while the main pointer is held, the figure turns to face it
// (mirrored when the pointer is behind it) and the bone named boneName points at it. It acts
// only in a scene that carries it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace engine {
class CameraComponent;
class SkeletonAnimation;
}  // namespace engine

namespace parabola {

class TestSkeleton : public engine::Component {
  public:
    std::string boneName;
    // The figure it drives; the object's SkeletonRenderer's when unset.
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    engine::CameraComponent* camera = nullptr;  // turns screen points into world

    // The bone found at start; -1 when the skeleton has no bone of that name.
    int bone() const { return bone_; }
    bool isAiming() const { return aiming_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    int bone_ = -1;
    bool aiming_ = false;
    engine::Vec2 target_;  // the pointer, in world units
};

}  // namespace parabola
