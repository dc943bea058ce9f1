// The size of the screen in pixels: the app's renderer when there is one, else the size asked
// for on the command line, else 1280 x 720 (tests without an app).
#pragma once

#include "engine/math/vec2.h"

namespace parabola {

engine::Vec2 CurrentScreenSize();

// Width over height; a zero height reads as square.
inline float ScreenRatio(engine::Vec2 size) {
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

}  // namespace parabola
