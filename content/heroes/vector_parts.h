// A small vector-shape list in one local frame: the common form of weapon, accessory and
// projectile drawings. The same list is baked into a skin (on one bone) or painted directly,
// so a weapon in the hand and the same weapon in flight can never drift apart.
#pragma once
#include <string_view>
#include <vector>

#include "engine/anim/skin.h"
#include "engine/math/affine.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace engine {
class Painter;
}

namespace parabola {

struct VectorPart {
    enum class Kind { Stroke, Circle, Polygon, Outline };
    Kind kind = Kind::Stroke;
    engine::Vec2 a, b;                 // stroke ends; circle centre in a
    float size = 0.1f;                 // stroke or outline width; circle radius
    std::vector<engine::Vec2> points;  // polygon or closed outline
    engine::Color color;
};

class VectorParts {
  public:
    VectorParts& Stroke(engine::Vec2 a, engine::Vec2 b, float width, engine::Color c);
    VectorParts& Circle(engine::Vec2 centre, float radius, engine::Color c);
    VectorParts& Polygon(std::vector<engine::Vec2> points, engine::Color c);
    // A polygon filled and then outlined.
    VectorParts& Shape(std::vector<engine::Vec2> points, engine::Color fill, engine::Color ink,
                       float inkWidth);
    // A disc with an ink rim.
    VectorParts& Disc(engine::Vec2 centre, float radius, engine::Color fill, engine::Color ink,
                      float inkWidth);
    // Adds another drawing on top of this one.
    VectorParts& Append(const VectorParts& other);
    // Maps every point through a transform (placing a drawing in a bone frame).
    VectorParts Transformed(const engine::Affine2& m) const;

    const std::vector<VectorPart>& parts() const { return parts_; }
    bool empty() const { return parts_.empty(); }

    // Adds every part to the skin on one bone with one draw order.
    void AddToSkin(engine::Skin& skin, std::string_view bone, int order) const;
    // Paints every part under the painter's current model.
    void Paint(engine::Painter& painter) const;

  private:
    std::vector<VectorPart> parts_;
};

// Regular polygon / star outlines, for orbs, stars and gears.
std::vector<engine::Vec2> RegularPolygon(engine::Vec2 centre, float radius, int sides,
                                         float startDegrees = 90.0f);
std::vector<engine::Vec2> StarPolygon(engine::Vec2 centre, float outer, float inner, int points,
                                      float startDegrees = 90.0f);

}  // namespace parabola
