// The size of the screen the UI lays itself out for, in pixels. The running app's backend tells
// it; tests and headless tools may pin a size of their own.
#pragma once

#include <optional>

#include "engine/math/vec2.h"

namespace engine {

class UiScreen {
  public:
    // The pinned size, else the app's backend, else the last size drawn to, else 1280x720.
    static Vec2 Size();
    static float Ratio() {
        Vec2 s = Size();
        return s.y > 0 ? s.x / s.y : 1.0f;
    }
    static void Pin(std::optional<Vec2> size);
    // Canvases report the backend they draw to.
    static void ReportDrawn(Vec2 size);
};

}  // namespace engine
