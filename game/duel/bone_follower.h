// Keeps an object on a point of a duelist's skeleton (its position and the bone's angle). Body
// colliders and the follow points of DataPlayerPublic ride on the bones this way.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/affine.h"
#include "engine/math/vec2.h"

namespace engine {
class Skeleton;
class SkeletonRenderer;
}  // namespace engine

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
    // Final: the followers that follow in one go are moved by Follow, not by their LateUpdate.
    void LateUpdate() final { Follow(); }
    // Followers next to each other in the frame follow in one go.
    const void* LateUpdateGroup() const override;
    void LateUpdateTogether(std::span<engine::Component* const> members) override;

  private:
    // What followers of one figure share while they follow in one go: the parent's inverse
    // world matrix (they hang on the figure's root), and what each bone gave the last follower
    // riding it under that parent (a collider and a follow point often ride the same bone at
    // the same point). No skeleton moves while they follow, so it still holds.
    struct Shared {
        const engine::Object* parent = nullptr;
        engine::Affine2 inverse;
        uint32_t parentCount = 0;  // parents seen so far: names the current one
        struct Bone {
            const engine::Skeleton* skeleton = nullptr;
            uint32_t parent = 0;
            engine::Vec2 offset;
            engine::Vec2 position;  // for that offset, in the parent's space
            float degrees = 0.0f;   // the bone's axis in the parent's space
        };
        std::array<Bone, 16> bones{};
    };
    void Follow(Shared& shared);
};

}  // namespace parabola
