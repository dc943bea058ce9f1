// A HUD button that a press must not turn into an aim: the square around it in screen pixels
// (origin top-left, y down; the space the UI lays out in and the pointer reports). The match's
// HUD publishes its pause and open-chat buttons into SceneGameManager while they are shown.
#pragma once

#include <cmath>

#include "engine/math/vec2.h"

namespace parabola {

struct HudButtonZone {
    engine::Vec2 centre{};
    float half = 0.0f;  // half side of the square; 0 while the button is hidden

    // Strictly inside the square (both axes); never while the button is hidden.
    bool Contains(engine::Vec2 screen) const {
        return half > 0.0f && std::abs(screen.x - centre.x) < half &&
               std::abs(screen.y - centre.y) < half;
    }
};

}  // namespace parabola
