/*
 * Queues the opening and looping clips on track 0 of the figure, using whichever of the two its
 * data has.
 */
#include "game/effects/skeleton_animation_sequence.h"

#include "engine/anim/skeleton_animation.h"

namespace parabola {

void SkeletonAnimationSequence::Play() {
    if (!graphic || !graphic->data()) return;
    const engine::AnimationSet& clips = *graphic->data()->animations;
    const bool hasStart = clips.Has(startAnim), hasLoop = clips.Has(loopAnim);
    engine::AnimationState& state = graphic->state();
    if (hasStart) {
        state.SetAnimation(0, startAnim, false);
        // AddAnimation queues behind the opening clip, where SetAnimation would replace it.
        if (hasLoop) state.AddAnimation(0, loopAnim, true);
    } else if (hasLoop) {
        state.SetAnimation(0, loopAnim, true);
    }
}

}  // namespace parabola
