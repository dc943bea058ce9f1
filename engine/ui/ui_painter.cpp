/*
 * Turns shapes given in an element's frame into backend calls in pixels. Points go through the
 * element's mapping, while lengths such as radii, line widths and text sizes are multiplied by
 * unit(), and colours are faded by the inherited alpha. Rectangles, rounded rectangles and partial
 * pies are reduced to point lists that meet in FillPolygon. The constructor sets the backend's
 * clip, so a painter must be the latest one built when it draws.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

UiPainter::UiPainter(RenderBackend& backend, const UiXform& xform, float alpha,
                     std::optional<UiRect> clip)
    : backend_(backend), xform_(xform), alpha_(alpha) {
    if (clip) {
        // The clip is passed on without the element's mapping, so it must already be in the
        // backend's pixels.
        RectI r{int(std::floor(clip->min.x)), int(std::floor(clip->min.y)),
                int(std::ceil(clip->max.x - clip->min.x)),
                int(std::ceil(clip->max.y - clip->min.y))};
        backend_.SetClip(r);
    } else {
        // The clip lives in the backend, so one left by an earlier painter has to be cleared
        // explicitly.
        backend_.SetClip(std::nullopt);
    }
}

std::vector<Vec2> UiPainter::RoundedRectPoints(const UiRect& r, float radius, int segments) {
    Vec2 s = r.size();
    // Capped at half the shorter side so opposite arcs cannot overlap: a 100 by 40 rect asked for
    // radius 30 gets 20.
    radius = std::max(0.0f, std::min(radius, std::min(s.x, s.y) * 0.5f));
    std::vector<Vec2> pts;
    if (radius <= 0.5f) return {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
    // Corners clockwise on screen (y down): top-right, bottom-right, bottom-left, top-left.
    const Vec2 centers[4] = {{r.max.x - radius, r.min.y + radius},
                             {r.max.x - radius, r.max.y - radius},
                             {r.min.x + radius, r.max.y - radius},
                             {r.min.x + radius, r.min.y + radius}};
    for (int c = 0; c < 4; ++c) {
        float start = -90.0f + 90.0f * c;
        // Both ends of each arc are included, giving 7 points per corner and 28 in all at the
        // default 6 segments; the straight edges come from joining neighbouring arcs.
        for (int i = 0; i <= segments; ++i) {
            float a = (start + 90.0f * i / segments) * kDeg2Rad;
            pts.push_back(
                {centers[c].x + std::cos(a) * radius, centers[c].y + std::sin(a) * radius});
        }
    }
    return pts;
}

void UiPainter::FillRect(const UiRect& r, Color c) {
    FillPolygon({r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}}, c);
}

void UiPainter::FillRoundedRect(const UiRect& r, float radius, Color c) {
    FillPolygon(RoundedRectPoints(r, radius), c);
}

void UiPainter::FillCircle(Vec2 center, float radius, Color c) {
    if (c.a == 0) return;
    backend_.FillCircle(xform_.Apply(center), radius * unit(), Fade(c));
}

void UiPainter::FillPolygon(const std::vector<Vec2>& pts, Color c) {
    if (c.a == 0 || pts.size() < 3) return;
    scratch_.clear();
    for (Vec2 p : pts)
        scratch_.push_back(xform_.Apply(p));
    backend_.FillPolygon(scratch_, Fade(c));
}

void UiPainter::Line(Vec2 a, Vec2 b, float width, Color c) {
    if (c.a == 0) return;
    backend_.DrawLine(xform_.Apply(a), xform_.Apply(b), width * unit(), Fade(c), true);
}

void UiPainter::FillPie(Vec2 center, float radius, float startDeg, float sweepDeg, Color c) {
    if (sweepDeg <= 0.0f) return;
    // A full turn or more becomes a real circle, without a seam at the centre point.
    if (sweepDeg >= 360.0f) return FillCircle(center, radius, c);
    std::vector<Vec2> pts{center};
    // One step per 6 degrees, at least two: a 90 degree sweep takes 15 steps, so 16 rim points
    // plus the centre.
    int steps = std::max(2, int(sweepDeg / 6.0f));
    for (int i = 0; i <= steps; ++i) {
        // Taking off 90 degrees turns 0 into up, because y grows downwards: a start of 0 gives the
        // point (0, -radius) from the centre.
        float a = (startDeg + sweepDeg * i / steps - 90.0f) * kDeg2Rad;
        pts.push_back({center.x + std::cos(a) * radius, center.y + std::sin(a) * radius});
    }
    FillPolygon(pts, c);
}

void UiPainter::Text(std::string_view s, Vec2 pos, float size, Color c, TextAlign align, bool bold,
                     Color outline, float outlineWidth) {
    if (c.a == 0 || s.empty()) return;
    TextStyle st;
    st.pixelSize = size * unit();
    st.color = Fade(c);
    st.align = align;
    st.bold = bold;
    st.outline = Fade(outline);
    st.outlineWidth = outlineWidth * unit();
    backend_.DrawText(s, xform_.Apply(pos), st);
}

Vec2 UiPainter::Measure(std::string_view s, float size, bool bold) {
    TextStyle st;
    st.pixelSize = size * unit();
    st.bold = bold;
    Vec2 m = backend_.MeasureText(s, st);
    float u = unit();
    // Measured at pixel size, then scaled back to frame units: at a unit of 2, a 200 pixel width
    // returns 100. A zero scale skips the division.
    return u > 0 ? m / u : m;
}

}  // namespace engine
