/*
 * Keeps the scroll position in the content's anchoredPosition, negated so that the offset grows
 * toward the end. Dragging and inertia both move it through SetOffset, which clamps. OnDrag
 * records a velocity that Update spends after release.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/time.h"

namespace engine {

float ScrollView::ScrollRange() const {
    if (!viewport || !content) return 0.0f;
    float view = vertical ? viewport->rect.size().y : viewport->rect.size().x;
    float full = vertical ? content->sizeDelta.y : content->sizeDelta.x;
    // Content smaller than the view gives 0, which pins the offset to the start.
    return std::max(0.0f, full - view);
}

float ScrollView::Offset() const {
    if (!content) return 0.0f;
    return vertical ? -content->anchoredPosition.y : -content->anchoredPosition.x;
}

void ScrollView::SetOffset(float offset) {
    if (!content) return;
    offset = Clamp(offset, 0.0f, ScrollRange());
    if (vertical)
        content->anchoredPosition.y = -offset;
    else
        content->anchoredPosition.x = -offset;
}

float ScrollView::normalizedPosition() const {
    float range = ScrollRange();
    return range > 0 ? Offset() / range : 0.0f;
}

void ScrollView::SetNormalizedPosition(float t) {
    SetOffset(Clamp01(t) * ScrollRange());
}

float ScrollView::PixelsPerUnit() const {
    if (!viewport) return 1.0f;
    float s = vertical ? viewport->toScreen.scale.y : viewport->toScreen.scale.x;
    // OnDrag divides by this, so a zero scale is replaced.
    return s != 0 ? s : 1.0f;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    velocity_ = 0.0f;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    float d = (vertical ? e.delta.y : e.delta.x) / PixelsPerUnit();
    // The content follows the pointer: 30 pixels up at scale 2 makes d -15 and raises the offset
    // by 15.
    SetOffset(Offset() - d);
    float dt = time().unscaledDeltaTime;
    // Blending half and half keeps one jerky frame from setting the whole throw.
    if (dt > 0) velocity_ = LerpF(velocity_, -d / dt, 0.5f);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::Update() {
    if (dragging_ || std::abs(velocity_) < 1.0f) return;
    float dt = time().unscaledDeltaTime;
    SetOffset(Offset() + velocity_ * dt);
    // The power makes the decay independent of frame rate: two steps of 0.5 s keep as much as one
    // of 1 s.
    velocity_ *= std::pow(decelerationRate, dt);
    float off = Offset();
    if (off <= 0.0f || off >= ScrollRange()) velocity_ = 0.0f;
}

}  // namespace engine
