// Keeps an object on a point of a duelist's skeleton (its position and the bone's angle). Body
// colliders and the follow points of DataPlayerPublic ride on the bones this way.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/math/affine.h"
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
    // Followers next to each other in the frame follow in one go.
    const void* LateUpdateGroup() const override;
    void LateUpdateTogether(std::span<engine::Component* const> members) override;

  private:
    // What followers of one figure share while they follow in one go: the parent's inverse
    // world matrix (they hang on the figure's root), and the angle of each bone's axis in the
    // parent's space (a collider and a follow point often ride the same bone).
    struct Shared {
        const engine::Object* parent = nullptr;
        engine::Affine2 inverse;
        bool valid = false;
        struct Angle {
            engine::Vec2 axis;  // the local axis the angle was worked out for
            float degrees = 0.0f;
            bool valid = false;
        };
        std::array<Angle, 16> angles{};
        float AngleOf(int bone, engine::Vec2 localAxis);
    };
    void Follow(Shared& shared);
};

}  // namespace parabola
