/*
 * Maps shapes from local coordinates to pixels and hands them to the backend. SetModel combines
 * the model with the camera into toScreen_, which the drawing methods then apply to their points.
 * Lengths go through ScaleToPixels and colours through Fade, so model and alpha must be set before
 * the shapes they should affect.
 */
#include "engine/render/painter.h"

#include <cmath>

namespace engine {

// The camera's matrix is taken here and again in SetModel; a camera changed in between does not
// affect the drawing until the next SetModel.
Painter::Painter(RenderBackend& backend, const Camera& camera)
    : backend_(backend), camera_(camera), toScreen_(camera.WorldToScreenMatrix()) {}

void Painter::SetModel(const Affine2& model) {
    model_ = model;
    toScreen_ = camera_.WorldToScreenMatrix() * model_;
}

// The square root of the area scale: factors of 2 and 8 along the axes have determinant 16 and
// give 4. fabs drops the negative sign of a mirroring transform.
float Painter::ScaleToPixels(float worldLength) const {
    float det = std::fabs(toScreen_.Determinant());
    return worldLength * std::sqrt(det);
}

void Painter::FillPolygon(std::span<const Vec2> points, Color color) {
    // scratch_ is reused to save an allocation per polygon; its contents last only until the next
    // FillPolygon.
    scratch_.clear();
    for (Vec2 p : points)
        scratch_.push_back(toScreen_.Apply(p));
    backend_.FillPolygon(scratch_, Fade(color));
}

void Painter::FillCircle(Vec2 center, float radius, Color color) {
    backend_.FillCircle(toScreen_.Apply(center), ScaleToPixels(radius), Fade(color));
}

void Painter::Line(Vec2 a, Vec2 b, float width, Color color, bool roundCaps) {
    backend_.DrawLine(toScreen_.Apply(a), toScreen_.Apply(b), ScaleToPixels(width), Fade(color),
                      roundCaps);
}

void Painter::Polyline(std::span<const Vec2> points, float width, Color color) {
    for (size_t i = 1; i < points.size(); ++i)
        Line(points[i - 1], points[i], width, color, true);
}

void Painter::FillRect(Vec2 min, Vec2 max, Color color) {
    Vec2 pts[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    FillPolygon(pts, color);
}

void Painter::Text(std::string_view text, Vec2 pos, float worldHeight, Color color, TextAlign align,
                   Color outline) {
    TextStyle style;
    style.pixelSize = ScaleToPixels(worldHeight);
    style.color = Fade(color);
    style.align = align;
    style.outline = Fade(outline);
    // An outline is 6% of the text height but at least one pixel: 50 pixels give 3, 10 pixels give
    // 1. A fully transparent outline gets width 0.
    style.outlineWidth = outline.a ? std::max(1.0f, style.pixelSize * 0.06f) : 0.0f;
    backend_.DrawText(text, toScreen_.Apply(pos), style);
}

}  // namespace engine
