// Lets a window slow down while nobody touches it. While a RestingFrameRate is active (a menu
// scene holds one), a window that has had no input for `afterSeconds` spends at most
// `shareOfTime` of the time on its frames, within a floor and a ceiling of frames a second; the
// next input brings the full rate back at once. For screens whose only motion at rest is
// ambient (a showcased figure), never for play. A fast renderer thus keeps a smooth figure and
// a slow one (software drawing) a calm one, both at a small cost.
#pragma once

#include "engine/core/component.h"

namespace engine {

class RestingFrameRate : public Component {
  public:
    float afterSeconds = 3.0f;
    float shareOfTime = 0.03f;
    float minFramesPerSecond = 10.0f;
    float maxFramesPerSecond = 30.0f;

    // Seconds from one frame's start to the next at rest, for frames that take `frameSeconds`.
    double Period(double frameSeconds) const;

    // The active one that rests longest (for the frame length given); nullptr when none is.
    static const RestingFrameRate* Slowest(double frameSeconds);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }
};

}  // namespace engine
