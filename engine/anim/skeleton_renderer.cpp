/*
 * Each frame the root is set first, then the pose comes either from the outside source or from the
 * clips, with a timed blend laid over the clips after a handover.
 */
#include "engine/anim/skeleton_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/math/pose_blend.h"

namespace engine {

void SkeletonRenderer::BlendToAnimation(float seconds, std::function<void()> onDone) {
    // The pose is captured before the source is dropped, as the next Update overwrites it.
    blendFrom_ = animation.skeleton().ExportWorldPoses();
    poseSource = nullptr;
    blendTime_ = 0.0f;
    blendDuration_ = seconds;
    blendDone_ = std::move(onDone);
}

void SkeletonRenderer::Draw(Painter& painter) {
    painter.SetModel(Affine2::Identity());
    animation.Draw(painter);
}

void SkeletonRenderer::Update() {
    Skeleton& s = animation.skeleton();
    s.SetRoot(transform().WorldMatrix());
    if (poseSource) {
        poseSource(sourcePoses_);
        s.ImportWorldPoses(sourcePoses_);
        return;
    }
    animation.Update(time().deltaTime * timeScale);
    if (blendDuration_ > 0.0f) {
        // The blend runs on unscaled delta time, so timeScale slows the clips but not the
        // handover.
        blendTime_ += time().deltaTime;
        float t = Clamp01(blendTime_ / blendDuration_);
        std::vector<Pose2> target = s.ExportWorldPoses();
        s.ImportWorldPoses(BlendPoses(blendFrom_, target, t));
        if (t >= 1.0f) {
            blendDuration_ = 0.0f;
            // The blend is ended and the callback moved out before the call, so the callback may
            // start another blend.
            if (auto done = std::move(blendDone_)) done();
        }
    }
}

}  // namespace engine
