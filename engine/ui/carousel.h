// A snapping carousel: cells laid in a row (or column) at a fixed interval; the pointer drags the
// row and on release it glides to the nearest cell (a quick flick goes one further). Scrolling
// to an index over a duration, a callback when it settles on a cell, and a callback per cell
// every frame with its distance from the centre in cells (the game scales or fades by it). The
// keys' focus scrolls it by whole cells until the cell it moves to is in full view. Real time
// throughout.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/view_scroller.h"

namespace engine {

class Carousel : public Component, public PointerHandler, public ViewScroller {
  public:
    std::vector<RectTransform*> cells;
    float cellInterval = 220.0f;  // canvas units between cell centres
    Vec2 offset;                  // where the centred cell sits, from the carousel's centre
    bool horizontal = true;
    float snapDuration = 0.25f;
    std::function<void(int)> onSettled;
    std::function<void(int cell, float fromCentre)> onCellPosition;

    // Position in cells: 0 centres cell 0, 1.5 is halfway between cells 1 and 2.
    float position() const { return position_; }
    int currentIndex() const;
    bool isMoving() const { return dragging_ || animating_; }
    void ScrollToIndex(int index, float duration);
    void SetIndexImmediate(int index);

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

    // Its own rectangle, which masks the cells.
    UiRect ViewArea() const override;
    void BringIntoView(const UiRect& area) override;
    bool Scrolling() const override { return isMoving(); }

  protected:
    void LateUpdate() override;

  private:
    void Settle();
    void PlaceCells();
    int Clamped(int index) const;
    float position_ = 0.0f;
    bool dragging_ = false;
    bool animating_ = false;
    float from_ = 0.0f, to_ = 0.0f, elapsed_ = 0.0f, duration_ = 0.0f;
    float velocity_ = 0.0f;  // cells per second while dragging
};

}  // namespace engine
