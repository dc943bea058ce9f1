/*
 * Builds a flat list of coloured parts and replays it, either into a skin bone or through a
 * painter. The shape calls append and return the same object, so they chain, and their call order
 * is the paint order: later parts cover earlier ones. Transformed works on a copy, so one drawing
 * can be placed many times.
 */
#include "content/heroes/vector_parts.h"

#include <cmath>

#include "engine/render/painter.h"

namespace parabola {

using engine::Vec2;

VectorParts& VectorParts::Stroke(Vec2 a, Vec2 b, float width, engine::Color c) {
    VectorPart p;
    p.kind = VectorPart::Kind::Stroke;
    p.a = a;
    p.b = b;
    p.size = width;
    p.color = c;
    parts_.push_back(std::move(p));
    return *this;
}

VectorParts& VectorParts::Circle(Vec2 centre, float radius, engine::Color c) {
    VectorPart p;
    p.kind = VectorPart::Kind::Circle;
    p.a = centre;
    p.size = radius;
    p.color = c;
    parts_.push_back(std::move(p));
    return *this;
}

VectorParts& VectorParts::Polygon(std::vector<Vec2> points, engine::Color c) {
    VectorPart p;
    p.kind = VectorPart::Kind::Polygon;
    p.points = std::move(points);
    p.color = c;
    parts_.push_back(std::move(p));
    return *this;
}

VectorParts& VectorParts::Shape(std::vector<Vec2> points, engine::Color fill, engine::Color ink,
                                float inkWidth) {
    // The outline copies the points before they are moved into Polygon, and is pushed after it so
    // the ink lies over the edge of the fill.
    VectorPart outline;
    outline.kind = VectorPart::Kind::Outline;
    outline.points = points;
    outline.size = inkWidth;
    outline.color = ink;
    Polygon(std::move(points), fill);
    parts_.push_back(std::move(outline));
    return *this;
}

// The rim is centred on the radius: 0.3 with ink 0.045 gives an ink circle of 0.3225 under a fill
// of 0.2775. The fill must come second or the ink would hide it.
VectorParts& VectorParts::Disc(Vec2 centre, float radius, engine::Color fill, engine::Color ink,
                               float inkWidth) {
    Circle(centre, radius + inkWidth * 0.5f, ink);
    return Circle(centre, radius - inkWidth * 0.5f, fill);
}

VectorParts& VectorParts::Append(const VectorParts& other) {
    parts_.insert(parts_.end(), other.parts_.begin(), other.parts_.end());
    return *this;
}

VectorParts VectorParts::Transformed(const engine::Affine2& m) const {
    // The determinant is the area scale, so its root is the length scale: a uniform 1.2 gives
    // 1.44, then 1.2. The absolute value keeps mirrored transforms, whose determinant is negative,
    // out of the square root.
    VectorParts out = *this;
    // Widths and radii scale with the mean scale; drawings are only scaled uniformly.
    float k = std::sqrt(std::fabs(m.Determinant()));
    for (auto& p : out.parts_) {
        p.size *= k;
        p.a = m.Apply(p.a);
        p.b = m.Apply(p.b);
        for (auto& q : p.points)
            q = m.Apply(q);
    }
    return out;
}

void VectorParts::AddToSkin(engine::Skin& skin, std::string_view bone, int order) const {
    for (const auto& p : parts_) {
        switch (p.kind) {
            case VectorPart::Kind::Stroke:
                skin.AddStroke(bone, p.a, p.b, p.size, p.color, order);
                break;
            case VectorPart::Kind::Circle:
                skin.AddCircle(bone, p.a, p.size, p.color, order);
                break;
            case VectorPart::Kind::Polygon:
                if (p.points.size() >= 3) skin.AddPolygon(bone, p.points, p.color, order);
                break;
            // The modulo joins the last point back to the first, which closes the ring.
            case VectorPart::Kind::Outline:
                // Skins have no polyline; the edges as round-capped strokes join cleanly.
                for (size_t i = 0; i < p.points.size(); ++i)
                    skin.AddStroke(bone, p.points[i], p.points[(i + 1) % p.points.size()], p.size,
                                   p.color, order);
                break;
        }
    }
}

void VectorParts::Paint(engine::Painter& painter) const {
    for (const auto& p : parts_) {
        switch (p.kind) {
            case VectorPart::Kind::Stroke:
                painter.Line(p.a, p.b, p.size, p.color);
                break;
            case VectorPart::Kind::Circle:
                painter.FillCircle(p.a, p.size, p.color);
                break;
            case VectorPart::Kind::Polygon:
                if (p.points.size() >= 3) painter.FillPolygon(p.points, p.color);
                break;
            case VectorPart::Kind::Outline: {
                // This test must precede front(), which is undefined on an empty vector.
                if (p.points.size() < 2) break;
                std::vector<Vec2> closed = p.points;
                closed.push_back(p.points.front());
                painter.Polyline(closed, p.size, p.color);
                break;
            }
        }
    }
}

// Steps evenly from startDegrees; a side count of zero or less gives an empty list.
std::vector<Vec2> RegularPolygon(Vec2 centre, float radius, int sides, float startDegrees) {
    std::vector<Vec2> pts;
    for (int i = 0; i < sides; ++i)
        pts.push_back(centre + engine::FromAngle(startDegrees + 360.0f * i / sides) * radius);
    return pts;
}

// Outer and inner corners alternate at half steps: 4 points from 45 degrees put tips at 45 and 135
// with a notch at 90.
std::vector<Vec2> StarPolygon(Vec2 centre, float outer, float inner, int points,
                              float startDegrees) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(centre + engine::FromAngle(startDegrees + 180.0f * i / points) * r);
    }
    return pts;
}

}  // namespace parabola
