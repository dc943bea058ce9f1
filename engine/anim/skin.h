// The look of a skeleton: vector parts fixed to bones and drawn in their draw order (lower
// first; equal orders keep the order they were added in). Part coordinates are in the bone's
// local frame: x along the bone, y to its left, so a part follows the bone as it moves, and a
// flipped skeleton draws mirrored parts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {

class Painter;
class Skeleton;

enum class SkinPartKind { Stroke, Circle, Polygon };

struct SkinPart {
    SkinPartKind kind = SkinPartKind::Stroke;
    std::string bone;
    Color color;
    int order = 0;
    // Stroke: a thick segment with round caps from a to b. Circle: centre a.
    Vec2 a, b;
    float width = 0.1f;        // stroke width
    float radius = 0.1f;       // circle radius
    bool alongBone = false;    // stroke from the joint to the bone's tip, whatever its length
    std::vector<Vec2> points;  // polygon outline
};

class Skin {
  public:
    // A stroke over the whole bone (limbs and body of a stick figure).
    Skin& AddStroke(std::string_view bone, float width, Color color, int order = 0);
    // A stroke between two points of the bone's frame.
    Skin& AddStroke(std::string_view bone, Vec2 a, Vec2 b, float width, Color color, int order = 0);
    Skin& AddCircle(std::string_view bone, Vec2 center, float radius, Color color, int order = 0);
    // A filled outline (cape, hat, armour plate); needs at least three points.
    Skin& AddPolygon(std::string_view bone, std::vector<Vec2> points, Color color, int order = 0);

    const std::vector<SkinPart>& parts() const { return parts_; }
    bool empty() const { return parts_.empty(); }

    // Draws every part whose bone exists, each through the bone's world transform on top of
    // the painter's current model; the painter's model is left as it was.
    void Draw(Painter& painter, const Skeleton& skeleton) const;

  private:
    Skin& Add(SkinPart part);

    std::vector<SkinPart> parts_;  // kept sorted by order
};

}  // namespace engine
