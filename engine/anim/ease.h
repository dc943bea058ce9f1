// Easing curves shared by animation keys and tweens. Each maps a normalised time in [0, 1] to a
// progress value; 0 maps to 0 and 1 to 1, while back and elastic curves overshoot in between.
#pragma once

#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Holds the start value until the end; useful for keys that should snap.
    Step,
};

// Progress at normalised time t; t is clamped to [0, 1] first.
float EaseValue(Ease ease, float t);

// The name as written in the enum, for logs and test output.
std::string_view EaseName(Ease ease);

}  // namespace engine
