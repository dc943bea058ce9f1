// What scrolls its widgets through a masked view (a list, a carousel): the keys' focus reaches
// the widgets it holds even while they are scrolled out of sight, and asks it to bring the one
// it moves to fully into view.
#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

class ViewScroller {
  public:
    virtual ~ViewScroller() = default;
    // The area, in pixels, its widgets show through (as last laid out).
    virtual UiRect ViewArea() const = 0;
    // Scrolls, as little as it can and the way it scrolls under the pointer, so that `area` (a
    // held widget's rectangle in pixels, where it is now) lies inside the view.
    virtual void BringIntoView(const UiRect& area) = 0;
    // Moving now (dragged, gliding or snapping).
    virtual bool Scrolling() const = 0;
};

}  // namespace engine
