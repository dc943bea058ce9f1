// A figure that opens with one animation and then loops another: every time its object becomes
// active it plays startAnim once on track 0 and queues loopAnim looped after it. A figure that
// only gets its skeleton later (a hero picked when a screen opens) calls Play itself.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class SkeletonAnimation;
}

namespace parabola {

class SkeletonAnimationSequence : public engine::Component {
  public:
    std::string startAnim;
    std::string loopAnim;
    engine::SkeletonAnimation* graphic = nullptr;

    // Starts the pair; clips the figure lacks are skipped (no figure: nothing happens).
    void Play();

  protected:
    void OnEnable() override { Play(); }
};

}  // namespace parabola
