/*
 * Keeps one fractional position in cells and derives each cell's place from it. Dragging moves
 * that position directly; release, ScrollToIndex and BringIntoView set up a glide that LateUpdate
 * advances, and a finished glide or an immediate jump ends in onSettled. A new drag cancels a
 * glide and a new glide ends a drag. Pixel sizes come from the RectTransform, so they follow the
 * last canvas layout.
 */
#include "engine/ui/carousel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

int Carousel::Clamped(int index) const {
    if (cells.empty()) return 0;
    return std::max(0, std::min(index, int(cells.size()) - 1));
}

int Carousel::currentIndex() const {
    return Clamped(int(std::lround(position_)));
}

void Carousel::ScrollToIndex(int index, float duration) {
    index = Clamped(index);
    dragging_ = false;
    if (duration <= 0.0f) return SetIndexImmediate(index);
    // Starting from the current position lets a new glide replace a running one without a jump.
    from_ = position_;
    to_ = float(index);
    elapsed_ = 0.0f;
    duration_ = duration;
    animating_ = true;
}

void Carousel::SetIndexImmediate(int index) {
    animating_ = false;
    position_ = float(Clamped(index));
    PlaceCells();
    Settle();
}

void Carousel::OnBeginDrag(const PointerEvent&) {
    dragging_ = true;
    animating_ = false;
    velocity_ = 0.0f;
}

void Carousel::OnDrag(const PointerEvent& e) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    float ppu = rt ? (horizontal ? rt->toScreen.scale.x : rt->toScreen.scale.y) : 1.0f;
    if (ppu == 0.0f || cellInterval <= 0.0f) return;
    // Pixels to canvas units to cells: at scale 2 and interval 220, a move of -110 pixels is -0.25
    // cells, so the position rises by 0.25.
    float d = (horizontal ? e.delta.x : e.delta.y) / ppu / cellInterval;
    float maxPos = float(std::max<size_t>(cells.size(), 1) - 1);
    position_ -= d;
    // A little give beyond the ends.
    position_ = Clamp(position_, -0.3f, maxPos + 0.3f);
    float dt = time().unscaledDeltaTime;
    // A pointer held still keeps sending drags with a zero delta, each halving the velocity, so a
    // long enough pause before release is no flick.
    if (dt > 0) velocity_ = LerpF(velocity_, -d / dt, 0.5f);
}

void Carousel::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
    // Rounding may already have gone the flick's way, and then no cell is added: at velocity 3,
    // position 1.2 rounds to 1 and becomes 2, while 1.7 rounds to 2 and stays.
    float target = std::round(position_);
    // A flick moves one cell on even when the drag was short.
    if (std::abs(velocity_) > 2.0f && std::abs(target - position_) < 0.5f &&
        (velocity_ > 0) == (target <= position_))
        target += velocity_ > 0 ? 1.0f : -1.0f;
    ScrollToIndex(int(target), snapDuration);
}

UiRect Carousel::ViewArea() const {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt) return {};
    const UiRect r = rt->screenRect();
    return {{std::min(r.min.x, r.max.x), std::min(r.min.y, r.max.y)},
            {std::max(r.min.x, r.max.x), std::max(r.min.y, r.max.y)}};
}

void Carousel::BringIntoView(const UiRect& area) {
    auto* rt = gameObject()->GetComponent<RectTransform>();
    if (!rt || cells.empty() || cellInterval <= 0.0f) return;
    const float step = std::abs(horizontal ? rt->toScreen.scale.x : rt->toScreen.scale.y) *
                       cellInterval;  // pixels from one cell to the next
    if (step <= 0.0f) return;
    const UiRect view = ViewArea();
    const float lo = horizontal ? area.min.x : area.min.y;
    const float hi = horizontal ? area.max.x : area.max.y;
    const float viewLo = horizontal ? view.min.x : view.min.y;
    const float viewHi = horizontal ? view.max.x : view.max.y;
    // With a step of 220 and a view from 0 to 600, an area from 700 to 900 needs 300/220, rounded
    // up to 2 cells. The 1e-3 keeps float error on an exact multiple from adding a cell.
    float cellsToGo = 0.0f;
    if (hi - lo > viewHi - viewLo)  // wider than the view: centred
        cellsToGo = std::round(((lo + hi) - (viewLo + viewHi)) * 0.5f / step);
    else if (lo < viewLo)
        cellsToGo = std::floor((lo - viewLo) / step + 1e-3f);
    else if (hi > viewHi)
        cellsToGo = std::ceil((hi - viewHi) / step - 1e-3f);
    if (cellsToGo == 0.0f) return;
    // From where a glide under way ends, the cell centred at rest.
    const int from = int(animating_ ? to_ : std::round(position_));
    const int to = Clamped(from + int(cellsToGo));
    if (to != from) ScrollToIndex(to, snapDuration);
}

void Carousel::Settle() {
    if (onSettled) onSettled(currentIndex());
}

void Carousel::PlaceCells() {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        float rel = float(i) - position_;
        Vec2 p = offset + (horizontal ? Vec2{rel * cellInterval, 0} : Vec2{0, rel * cellInterval});
        cells[i]->anchoredPosition = p;
        if (onCellPosition) onCellPosition(int(i), rel);
    }
}

void Carousel::LateUpdate() {
    if (animating_) {
        elapsed_ += time().unscaledDeltaTime;
        float t = duration_ > 0 ? Clamp01(elapsed_ / duration_) : 1.0f;
        float e = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);  // ease out
        position_ = LerpF(from_, to_, e);
        if (t >= 1.0f) {
            position_ = to_;
            // Cleared before Settle, so a listener that starts another glide does not have it
            // undone.
            animating_ = false;
            PlaceCells();
            Settle();
            return;
        }
    }
    PlaceCells();
}

}  // namespace engine
