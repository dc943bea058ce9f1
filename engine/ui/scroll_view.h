// Scroll views: a viewport that clips a larger content rect and lets the pointer drag it, with a
// little inertia after release; the keys' focus glides it to show the widget it moves to. The
// normalized position runs from 0 (start: top or left) to 1 (end). Runs on real time so lists
// scroll in a paused game too.
#pragma once

#include <cmath>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/view_scroller.h"

namespace engine {

class ScrollView : public Component, public PointerHandler, public ViewScroller {
  public:
    RectTransform* viewport = nullptr;  // carries a RectMask
    RectTransform* content = nullptr;   // anchored at the viewport's top-left
    bool vertical = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float glideDuration = 0.2f;       // seconds a glide into view takes
    float revealMargin = 12.0f;       // canvas units kept round a widget brought into view

    float normalizedPosition() const;
    void SetNormalizedPosition(float t);
    // How far the content can move, canvas units (0 when it fits).
    float ScrollRange() const;

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    UiRect ViewArea() const override;
    void BringIntoView(const UiRect& area) override;
    bool Scrolling() const override { return dragging_ || gliding_ || std::abs(velocity_) >= 1.0f; }

  protected:
    void Update() override;

  private:
    float Offset() const;
    void SetOffset(float offset);
    float PixelsPerUnit() const;
    bool dragging_ = false;
    float velocity_ = 0.0f;  // canvas units per second
    bool gliding_ = false;
    float glideFrom_ = 0.0f, glideTo_ = 0.0f, glideElapsed_ = 0.0f;
};

}  // namespace engine
