#include "engine/anim/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"

namespace engine {

float LineRenderer::Length() const {
    float len = 0.0f;
    for (size_t i = 1; i < points.size(); ++i)
        len += Distance(points[i - 1], points[i]);
    return len;
}

std::vector<Vec2> LineRenderer::VisibleSpans() const {
    std::vector<Vec2> spans;
    float total = Length();
    if (points.size() < 2 || total <= 0.0f) return spans;
    float scale = textureMode == LineTextureMode::Stretch ? total : 1.0f;
    float dash = dashLength * scale, gap = gapLength * scale;
    if (dash <= 0.0f || gap <= 0.0f) {
        // Solid, unless the pattern is all gap.
        if (!(dash <= 0.0f && gap > 0.0f)) spans.push_back({0.0f, total});
        return spans;
    }
    float period = dash + gap;
    // The pattern at distance s along the line shows pattern position s + offset.
    float shift = std::fmod(textureOffset * scale, period);
    if (shift < 0.0f) shift += period;
    // Dashes cover pattern positions [k·period, k·period + dash); in line distance that is
    // [k·period − shift, k·period − shift + dash).
    for (float start = -shift; start < total; start += period) {
        float a = std::max(0.0f, start), b = std::min(total, start + dash);
        if (b > a) spans.push_back({a, b});
    }
    return spans;
}

Vec2 LineRenderer::PointAt(float distance, size_t& segment) const {
    // Walks forward from the given segment to the one holding the distance.
    while (segment + 1 < points.size()) {
        float len = Distance(points[segment], points[segment + 1]);
        if (distance <= len || segment + 2 == points.size()) {
            float t = len > 0.0f ? Clamp01(distance / len) : 0.0f;
            return Lerp(points[segment], points[segment + 1], t);
        }
        distance -= len;
        ++segment;
    }
    return points.back();
}

void LineRenderer::Draw(Painter& painter) const {
    float total = Length();
    if (points.size() < 2 || total <= 0.0f) return;
    // Each piece is drawn with the width and colour at its middle; pieces split at the
    // line's corners so that a gradient follows the line.
    std::vector<float> corners{0.0f};
    for (size_t i = 1; i < points.size(); ++i)
        corners.push_back(corners.back() + Distance(points[i - 1], points[i]));
    for (Vec2 span : VisibleSpans()) {
        float a = span.x;
        while (a < span.y) {
            auto next = std::upper_bound(corners.begin(), corners.end(), a + 1e-6f);
            float b = next == corners.end() ? span.y : std::min(span.y, *next);
            if (b <= a) break;
            size_t seg = 0;
            Vec2 pa = PointAt(a, seg);
            size_t segB = 0;
            Vec2 pb = PointAt(b, segB);
            float mid = 0.5f * (a + b) / total;
            painter.Line(pa, pb, LerpF(startWidth, endWidth, mid),
                         LerpColor(startColor, endColor, mid), true);
            a = b;
        }
    }
}

}  // namespace engine
