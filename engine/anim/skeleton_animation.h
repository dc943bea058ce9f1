// An animated figure: a skeleton instance of a shared figure definition, its animation tracks
// and its skin, ticked explicitly. Per frame: the pose goes back to rest, the tracks are
// applied, an optional hook adjusts bones by hand (an aiming arm), and the world pose is
// computed. A ragdoll that drives the figure writes world poses after Update (see Skeleton).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/skin.h"

namespace engine {

class Painter;

// Everything instances of one figure share: bones in rest pose, clips and look.
struct SkeletonData {
    Skeleton skeleton;
    std::shared_ptr<AnimationSet> animations = std::make_shared<AnimationSet>();
    Skin skin;
};

class SkeletonAnimation {
  public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    // Takes another figure and re-initialises.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    // Back to the rest pose with every track cleared (queued animations are dropped) and the
    // flip set to the initial flip.
    void Reinitialise();
    void SetInitialFlipX(bool flip) { initialFlipX_ = flip; }
    bool initialFlipX() const { return initialFlipX_; }

    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    // Runs after the clips are applied and before the world pose is computed.
    std::function<void(Skeleton&)> onUpdateLocal;

    // Advances the tracks by dt and recomputes the pose.
    void Update(float dt);
    // Draws the skin over the current world pose.
    void Draw(Painter& painter) const;

  private:
    std::shared_ptr<const SkeletonData> data_;
    Skeleton skeleton_;
    AnimationState state_;
    bool initialFlipX_ = false;
};

}  // namespace engine
