/*
 * Builds a list of shapes tied to bones by name and draws it from back to front. The sorting is
 * paid for when a part is added, so Draw just walks the list, looks up each bone and sets the
 * painter's model for it.
 */
#include "engine/anim/skin.h"

#include <algorithm>

#include "engine/anim/skeleton.h"
#include "engine/render/painter.h"

namespace engine {

Skin& Skin::Add(SkinPart part) {
    // upper_bound finds the first part with a greater order, so a new part goes after its equals:
    // adding order 1 to orders 0, 1, 3 inserts at index 2.
    auto pos = std::upper_bound(parts_.begin(), parts_.end(), part.order,
                                [](int order, const SkinPart& p) { return order < p.order; });
    parts_.insert(pos, std::move(part));
    return *this;
}

Skin& Skin::AddStroke(std::string_view bone, float width, Color color, int order) {
    SkinPart p;
    p.kind = SkinPartKind::Stroke;
    p.bone = std::string(bone);
    p.width = width;
    p.color = color;
    p.order = order;
    // No end points are stored; Draw takes the length from the skeleton it is given, so one skin
    // fits figures of different proportions.
    p.alongBone = true;
    return Add(std::move(p));
}

Skin& Skin::AddStroke(std::string_view bone, Vec2 a, Vec2 b, float width, Color color, int order) {
    SkinPart p;
    p.kind = SkinPartKind::Stroke;
    p.bone = std::string(bone);
    p.a = a;
    p.b = b;
    p.width = width;
    p.color = color;
    p.order = order;
    return Add(std::move(p));
}

Skin& Skin::AddCircle(std::string_view bone, Vec2 center, float radius, Color color, int order) {
    SkinPart p;
    p.kind = SkinPartKind::Circle;
    p.bone = std::string(bone);
    p.a = center;
    p.radius = radius;
    p.color = color;
    p.order = order;
    return Add(std::move(p));
}

Skin& Skin::AddPolygon(std::string_view bone, std::vector<Vec2> points, Color color, int order) {
    // Fewer than three points enclose no area, so the part is dropped and the chain of calls
    // carries on.
    if (points.size() < 3) return *this;
    SkinPart p;
    p.kind = SkinPartKind::Polygon;
    p.bone = std::string(bone);
    p.points = std::move(points);
    p.color = color;
    p.order = order;
    return Add(std::move(p));
}

void Skin::Draw(Painter& painter, const Skeleton& skeleton) const {
    // Copied by value, because the loop replaces the painter's model for each part and both the
    // next part and the final restore need the starting one.
    const Affine2 base = painter.model();
    for (const SkinPart& p : parts_) {
        int bone = skeleton.FindBone(p.bone);
        // A part whose bone this skeleton lacks is skipped, so a skin can be used on a skeleton
        // with fewer bones.
        if (bone < 0) continue;
        painter.SetModel(base * skeleton.WorldTransform(bone));
        switch (p.kind) {
            case SkinPartKind::Stroke: {
                Vec2 a = p.alongBone ? Vec2{} : p.a;
                Vec2 b = p.alongBone ? Vec2{skeleton.bone(bone).length, 0.0f} : p.b;
                painter.Line(a, b, p.width, p.color, true);
                break;
            }
            case SkinPartKind::Circle:
                painter.FillCircle(p.a, p.radius, p.color);
                break;
            case SkinPartKind::Polygon:
                painter.FillPolygon(p.points, p.color);
                break;
        }
    }
    painter.SetModel(base);
}

}  // namespace engine
