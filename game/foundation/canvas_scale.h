// How a screen laid out for a reference resolution is scaled onto the real one: the scale is
// the width ratio and the height ratio blended in log space by `matchWidthOrHeight` (0 follows
// the width, 1 the height), so a layout keeps its proportions on any aspect.
#pragma once

#include <cmath>

#include "engine/math/vec2.h"

namespace parabola {

struct CanvasScale {
    engine::Vec2 referenceResolution{1280.0f, 720.0f};
    float matchWidthOrHeight = 0.0f;

    float ScaleFactor(engine::Vec2 screen) const {
        if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 ||
            screen.y <= 0)
            return 1.0f;
        float logW = std::log2(screen.x / referenceResolution.x);
        float logH = std::log2(screen.y / referenceResolution.y);
        return std::exp2(logW + (logH - logW) * matchWidthOrHeight);
    }
};

}  // namespace parabola
