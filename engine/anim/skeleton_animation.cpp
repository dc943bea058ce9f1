/*
 * Gives a figure its own copy of the shared skeleton, so posing it leaves the shared data alone,
 * and runs the tracks, the hook and the world update on it in that order.
 */
#include "engine/anim/skeleton_animation.h"

namespace engine {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) {
    SetData(std::move(data));
}

void SkeletonAnimation::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Assigning the skeleton also overwrites its root, so the figure's placement is saved and put
    // back.
    Affine2 root = skeleton_.root();
    skeleton_ = data_ ? data_->skeleton : Skeleton{};
    skeleton_.SetRoot(root);
    state_.SetAnimationSet(data_ ? data_->animations : nullptr);
    Reinitialise();
}

void SkeletonAnimation::Reinitialise() {
    state_.ClearTracks();
    skeleton_.SetFlipX(initialFlipX_);
    skeleton_.SetToRestPose();
    skeleton_.UpdateWorld();
}

void SkeletonAnimation::Update(float dt) {
    state_.Update(dt);
    // Starting from rest keeps the hook's adjustments from adding up over frames.
    skeleton_.SetToRestPose();
    state_.Apply(skeleton_);
    if (onUpdateLocal) onUpdateLocal(skeleton_);
    skeleton_.UpdateWorld();
}

void SkeletonAnimation::Draw(Painter& painter) const {
    if (data_) data_->skin.Draw(painter, skeleton_);
}

}  // namespace engine
