// Rect transforms: where a UI element sits inside its parent's rectangle. Canvas units, origin at
// the top-left, y down (like the screen). Anchors are fractions of the parent rectangle; when
// min and max anchors differ the element stretches between them. The pivot is the point of the
// element that sits at the anchored position and about which the object's local scale applies.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace engine {

struct UiRect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    UiRect Intersect(const UiRect& o) const;
};

// Maps an element's frame to screen pixels: axis-aligned offset and scale.
struct UiXform {
    Vec2 offset;
    Vec2 scale{1.0f, 1.0f};
    Vec2 Apply(Vec2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
    UiRect Apply(const UiRect& r) const { return {Apply(r.min), Apply(r.max)}; }
    Vec2 Inverse(Vec2 s) const { return {(s.x - offset.x) / scale.x, (s.y - offset.y) / scale.y}; }
    // This mapping after a scale of the frame about a point.
    UiXform ScaledAbout(Vec2 pivot, Vec2 s) const;
};

class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 anchoredPosition;           // pivot offset from the anchor reference point
    Vec2 sizeDelta{100.0f, 100.0f};  // size minus the anchors' span
    Vec2 pivot{0.5f, 0.5f};

    // Fills the parent, inset by the margins (left/top in min, right/bottom in max).
    void Stretch(Vec2 insetMin = {}, Vec2 insetMax = {});
    // A fixed-size element at an anchor point of the parent.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt = {0.5f, 0.5f});

    // The rectangle in the parent's frame for a parent rectangle.
    UiRect Compute(const UiRect& parent) const;

    // Results of the last layout pass.
    UiRect rect;       // in the parent's frame
    UiXform toScreen;  // this element's frame to pixels
    UiRect screenRect() const { return toScreen.Apply(rect); }
};

}  // namespace engine
