/*
 * Update takes the world pose from poseSource when set, otherwise from the clips, blended from a
 * captured pose while a blend runs; Draw uses the result.
 */
#include "engine/anim/skeleton_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/math/pose_blend.h"

namespace engine {

void SkeletonRenderer::BlendToAnimation(float seconds, std::function<void()> onDone) {
    animation.skeleton().ExportWorldPoses(blendFrom_);
    poseSource = nullptr;
    blendTime_ = 0.0f;
    blendDuration_ = seconds;
    blendDone_ = std::move(onDone);
}

void SkeletonRenderer::ReservePoses(size_t bones) {
    if (sourcePoses_.capacity() >= bones) return;
    blendFrom_.reserve(bones);
    blendTo_.reserve(bones);
    sourcePoses_.reserve(bones);
}

void SkeletonRenderer::Draw(Painter& painter) {
    painter.SetModel(Affine2::Identity());
    animation.Draw(painter);
}

void SkeletonRenderer::Update() {
    Skeleton& s = animation.skeleton();
    ReservePoses(size_t(s.boneCount()));
    // Both branches need the new root: the clips' world pose builds on it, and ImportWorldPoses
    // derives local poses against it.
    s.SetRoot(transform().WorldMatrix());
    if (poseSource) {
        poseSource(sourcePoses_);
        s.ImportWorldPoses(sourcePoses_);
        return;
    }
    animation.Update(time().deltaTime * timeScale);
    if (blendDuration_ > 0.0f) {
        // timeScale is left out, so a blend finishes even with the clips held at 0.
        blendTime_ += time().deltaTime;
        float t = Clamp01(blendTime_ / blendDuration_);
        s.ExportWorldPoses(blendTo_);
        BlendPosesInto(blendFrom_, blendTo_, t);
        s.ImportWorldPoses(blendTo_);
        if (t >= 1.0f) {
            // Cleared before the callback runs, since that may itself start another blend.
            blendDuration_ = 0.0f;
            if (auto done = std::move(blendDone_)) done();
        }
    }
}

}  // namespace engine
