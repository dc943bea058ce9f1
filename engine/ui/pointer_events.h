// What UI components implement to hear the pointer. The event system finds the topmost graphic
// under the pointer and offers the press to the nearest handler up its ancestors that takes
// presses, and a drag to the nearest one that takes drags.
#pragma once

#include "engine/math/vec2.h"

namespace engine {

struct PointerEvent {
    Vec2 position;       // screen pixels
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // movement since the last event, pixels
};

class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
