// An animated skeleton on an object: advances its tracks in game time, keeps the skeleton's
// root on the object's world transform, and draws its skin. While a ragdoll drives it, the
// bones follow the ragdoll's bodies instead of the clips.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/math/pose.h"
#include "engine/render/renderer2d.h"

namespace engine {

class SkeletonRenderer : public Renderer2D {
  public:
    SkeletonAnimation animation;
    float timeScale = 1.0f;

    // Bones posed from outside (a ragdoll) instead of the clips: fills the world poses into the
    // list it is given (kept between frames). Empty returns to the clips.
    std::function<void(std::vector<Pose2>&)> poseSource;

    // Blends from the current (ragdoll) pose back to the animated pose over the duration.
    void BlendToAnimation(float seconds, std::function<void()> onDone = {});

    void Update() override;
    // The skeleton is posed in world space (its root is the object's transform), so it is drawn
    // without the object's model transform on top.
    void Draw(Painter& painter) override;

  private:
    // Room for a pose per bone in every list, kept from the first frame on, so that a ragdoll
    // driving the skeleton and the blend back allocate nothing.
    void ReservePoses(size_t bones);

    std::vector<Pose2> blendFrom_;
    std::vector<Pose2> blendTo_;
    std::vector<Pose2> sourcePoses_;
    float blendTime_ = 0.0f, blendDuration_ = 0.0f;
    std::function<void()> blendDone_;
};

}  // namespace engine
