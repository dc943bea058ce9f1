// Routes the primary pointer to the UI once a frame: topmost-first hit testing over every canvas
// that accepts touches (sort order, then plane distance, then draw order), press and click,
// enter and exit while held (and exit on lift), and drags with a small threshold. A drag that
// starts takes the pointer from the press, so a scroll does not click what it started on.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/math/vec2.h"

namespace engine {

class Canvas;
class Object;
class UiGraphic;

struct UiHit {
    UiGraphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    bool interactable = true;
};

class UiEventSystem {
  public:
    static constexpr float kDragThreshold = 10.0f;  // pixels

    // Runs at most once per engine frame (the first root canvas's Update calls it).
    static void ProcessFrame();
    // Lays out every root canvas and returns the topmost hit at the screen point.
    static UiHit Raycast(Vec2 screen);
    // The same over the layout as it stands (after LayoutAll), for many points at once.
    static void LayoutAll();
    static UiHit HitTest(Vec2 screen);
    // Every canvas, topmost first.
    static std::vector<Canvas*> CanvasesTopmostFirst();
    // Forgets the pointer state (tests, scene loads).
    static void Reset();
};

}  // namespace engine
