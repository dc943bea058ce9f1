// Scroll views: a viewport that clips a larger content rect and lets the pointer drag it, with a
// little inertia after release. The normalized position runs from 0 (start: top or left) to 1
// (end). Runs on real time so lists scroll in a paused game too.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollView : public Component, public PointerHandler {
  public:
    RectTransform* viewport = nullptr;  // carries a RectMask
    RectTransform* content = nullptr;   // anchored at the viewport's top-left
    bool vertical = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    float normalizedPosition() const;
    void SetNormalizedPosition(float t);
    // How far the content can move, canvas units (0 when it fits).
    float ScrollRange() const;

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

  protected:
    void Update() override;

  private:
    float Offset() const;
    void SetOffset(float offset);
    float PixelsPerUnit() const;
    bool dragging_ = false;
    float velocity_ = 0.0f;  // canvas units per second
};

}  // namespace engine
