/*
 * Keeps a registry of live cameras and implements a renderer that stores vector shapes and replays
 * them. A CameraComponent adds itself to the registry on construction and removes itself on
 * destruction. The Add methods of ShapeRenderer append to its list, and Draw passes that list to
 * the Painter in the same order, so later shapes cover earlier ones.
 */
#include "engine/render/renderer2d.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A function-local static is created on first use, so a camera built during static initialisation
// finds it ready. The vector has no lock of its own.
std::vector<CameraComponent*>& Cameras() {
    static std::vector<CameraComponent*> cameras;
    return cameras;
}
}  // namespace

CameraComponent::CameraComponent() {
    Cameras().push_back(this);
}
CameraComponent::~CameraComponent() {
    std::erase(Cameras(), this);
}
// Returns the live list, not a copy: creating or destroying a camera while iterating over it
// invalidates the iterators.
const std::vector<CameraComponent*>& CameraComponent::All() {
    return Cameras();
}

ShapeRenderer& ShapeRenderer::AddCircle(Vec2 center, float radius, Color color) {
    shapes.push_back({Circle{center, radius}, color});
    return *this;
}
ShapeRenderer& ShapeRenderer::AddPolygon(std::vector<Vec2> points, Color color) {
    shapes.push_back({Polygon{std::move(points)}, color});
    return *this;
}
ShapeRenderer& ShapeRenderer::AddRect(Vec2 min, Vec2 max, Color color) {
    return AddPolygon({min, {max.x, min.y}, max, {min.x, max.y}}, color);
}
ShapeRenderer& ShapeRenderer::AddRoundedRect(Vec2 min, Vec2 max, float radius, Color color) {
    // Limits the radius to half the shorter side so opposite corners cannot overlap: a 10x4
    // rectangle with radius 3 gets 2.
    radius = std::min({radius, (max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f});
    std::vector<Vec2> pts;
    // The order must match the angles below: corner 0 sweeps -90 to 0 degrees, corner 1 sweeps 0
    // to 90, and so on round the outline.
    const Vec2 centres[4] = {{max.x - radius, min.y + radius},
                             {max.x - radius, max.y - radius},
                             {min.x + radius, max.y - radius},
                             {min.x + radius, min.y + radius}};
    const int steps = 6;
    for (int corner = 0; corner < 4; ++corner) {
        float start = -90.0f + 90.0f * corner;
        // Both ends of the arc are included, giving 7 points per corner, 15 degrees apart. The
        // straight sides arise where one arc's last point joins the next arc's first.
        for (int i = 0; i <= steps; ++i)
            pts.push_back(centres[corner] + FromAngle(start + 90.0f * i / steps) * radius);
    }
    return AddPolygon(std::move(pts), color);
}
ShapeRenderer& ShapeRenderer::AddStroke(Vec2 a, Vec2 b, float width, Color color) {
    shapes.push_back({Stroke{a, b, width}, color});
    return *this;
}
ShapeRenderer& ShapeRenderer::AddText(std::string text, Vec2 pos, float height, Color color,
                                      TextAlign align, Color outline) {
    shapes.push_back({Label{std::move(text), pos, height, align, outline}, color});
    return *this;
}

void ShapeRenderer::Draw(Painter& painter) {
    for (const Shape& s : shapes) {
        // Picks the Painter call by the stored type at compile time. The final else serves Label,
        // so a new shape type needs its own branch before it.
        std::visit(
            [&](const auto& g) {
                using G = std::decay_t<decltype(g)>;
                if constexpr (std::is_same_v<G, Circle>) {
                    painter.FillCircle(g.center, g.radius, s.color);
                } else if constexpr (std::is_same_v<G, Polygon>) {
                    painter.FillPolygon(g.points, s.color);
                } else if constexpr (std::is_same_v<G, Stroke>) {
                    painter.Line(g.a, g.b, g.width, s.color, true);
                } else {
                    painter.Text(g.text, g.pos, g.height, s.color, g.align, g.outline);
                }
            },
            s.geometry);
    }
}

}  // namespace engine
