/*
 * Does the arithmetic that places elements: Stretch and Place set the anchors and offsets, and
 * Compute turns them into a rectangle for a given parent.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

UiRect UiRect::Intersect(const UiRect& o) const {
    UiRect r{{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
             {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    // Rectangles that do not meet collapse to zero size instead of a negative one.
    if (r.max.x < r.min.x) r.max.x = r.min.x;
    if (r.max.y < r.min.y) r.max.y = r.min.y;
    return r;
}

UiXform UiXform::ScaledAbout(Vec2 p, Vec2 s) const {
    // frame point q -> p + (q - p) * s, then this mapping.
    UiXform inner{{p.x - p.x * s.x, p.y - p.y * s.y}, s};
    return {Apply(inner.offset), {scale.x * s.x, scale.y * s.y}};
}

void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    sizeDelta = {-(insetMin.x + insetMax.x), -(insetMin.y + insetMax.y)};
    anchoredPosition = {(insetMin.x - insetMax.x) * 0.5f, (insetMin.y - insetMax.y) * 0.5f};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotAt;
}

UiRect RectTransform::Compute(const UiRect& parent) const {
    Vec2 ps = parent.size();
    Vec2 aMin{parent.min.x + anchorMin.x * ps.x, parent.min.y + anchorMin.y * ps.y};
    Vec2 aMax{parent.min.x + anchorMax.x * ps.x, parent.min.y + anchorMax.y * ps.y};
    // For example, Stretch with margins 10 left and 30 right gives sizeDelta -40 and position -10.
    // In a parent 200 wide the size is 160, the pivot lands at 90, and the element spans 10 to
    // 170.
    Vec2 size = (aMax - aMin) + sizeDelta;
    Vec2 ref{LerpF(aMin.x, aMax.x, pivot.x), LerpF(aMin.y, aMax.y, pivot.y)};
    Vec2 pivotPos = ref + anchoredPosition;
    Vec2 min{pivotPos.x - pivot.x * size.x, pivotPos.y - pivot.y * size.y};
    return {min, min + size};
}

}  // namespace engine
