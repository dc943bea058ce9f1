/*
 * Scrolls content along one axis by moving its anchored position inside the viewport. Offsets and
 * speeds are in canvas units, while pointer deltas and screen areas come in pixels and are divided
 * by the viewport's scale. Drags, inertia and glides all move the content through SetOffset, which
 * clamps to the scroll range, and the anchored position is the only record of the offset. Starting
 * a drag cancels a glide, and a running glide holds back inertia in Update.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {

float ScrollView::ScrollRange() const {
    if (!viewport || !content) return 0.0f;
    float view = vertical ? viewport->rect.size().y : viewport->rect.size().x;
    float full = vertical ? content->sizeDelta.y : content->sizeDelta.x;
    // Content 900 long in a view of 600 gives 300; shorter content gives 0. sizeDelta is the full
    // length only while the content's anchors coincide on this axis.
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
    return s != 0 ? s : 1.0f;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    gliding_ = false;
    velocity_ = 0.0f;
}

UiRect ScrollView::ViewArea() const {
    if (!viewport) return {};
    const UiRect r = viewport->screenRect();
    return {{std::min(r.min.x, r.max.x), std::min(r.min.y, r.max.y)},
            {std::max(r.min.x, r.max.x), std::max(r.min.y, r.max.y)}};
}

void ScrollView::BringIntoView(const UiRect& area) {
    if (!viewport || !content) return;
    const UiRect view = ViewArea();
    const float ppu = std::abs(PixelsPerUnit());
    const float margin = revealMargin * ppu;
    const float lo = (vertical ? area.min.y : area.min.x) - margin;
    const float hi = (vertical ? area.max.y : area.max.x) + margin;
    const float viewLo = vertical ? view.min.y : view.min.x;
    const float viewHi = vertical ? view.max.y : view.max.x;
    // Taller than the view: its start shows.
    float shift = 0.0f;
    // With a view of 100 to 500 px, a padded area of 470 to 570 and a scale of 2, shift is 70 px
    // and the offset grows by 35.
    if (lo < viewLo || hi - lo > viewHi - viewLo)
        shift = lo - viewLo;
    else if (hi > viewHi)
        shift = hi - viewHi;
    const float to = Clamp(Offset() + shift / ppu, 0.0f, ScrollRange());
    // Under half a pixel nothing changes, so a glide or inertia already running goes on.
    if (std::abs(to - Offset()) * ppu < 0.5f) return;
    velocity_ = 0.0f;
    if (glideDuration <= 0.0f) {
        gliding_ = false;
        SetOffset(to);
        return;
    }
    gliding_ = true;
    glideFrom_ = Offset();
    glideTo_ = to;
    glideElapsed_ = 0.0f;
}

void ScrollView::OnDrag(const PointerEvent& e) {
    float d = (vertical ? e.delta.y : e.delta.x) / PixelsPerUnit();
    SetOffset(Offset() - d);
    float dt = time().unscaledDeltaTime;
    // Averaging with the previous speed evens out jitter; a zero time step would divide by zero.
    if (dt > 0) velocity_ = LerpF(velocity_, -d / dt, 0.5f);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::Update() {
    if (gliding_) {
        glideElapsed_ += time().unscaledDeltaTime;
        const float t = Clamp01(glideElapsed_ / glideDuration);
        const float e = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);  // ease out
        SetOffset(LerpF(glideFrom_, glideTo_, e));
        if (t >= 1.0f) gliding_ = false;
        return;
    }
    if (dragging_ || std::abs(velocity_) < 1.0f) return;
    float dt = time().unscaledDeltaTime;
    SetOffset(Offset() + velocity_ * dt);
    // The exponent makes the decay independent of frame rate: at a rate of 0.25, half the speed is
    // left after 0.5 s.
    velocity_ *= std::pow(decelerationRate, dt);
    float off = Offset();
    if (off <= 0.0f || off >= ScrollRange()) velocity_ = 0.0f;
}

}  // namespace engine
