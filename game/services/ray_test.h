// The developers' ray check: every frame a ray leaves point2 in the direction from point1 to
// point2, and point3 is put on it at the distance between the two, i.e. at point2 + dir. A
// scene that carries it shows whether rays and their points come out where the weapons expect.
#pragma once

#include "engine/core/component.h"
#include "engine/math/vec2.h"

namespace engine {
class Object;
}

namespace parabola {

struct DebugVec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// A ray in the plane: an origin and a unit direction (zero when made from a zero vector).
struct Ray2D {
    engine::Vec2 origin;
    engine::Vec2 direction;

    Ray2D() = default;
    Ray2D(engine::Vec2 from, engine::Vec2 towards);
    engine::Vec2 GetPoint(float distance) const { return origin + direction * distance; }
};

class Test : public engine::Component {
  public:
    engine::Object* point1 = nullptr;
    engine::Object* point2 = nullptr;
    engine::Object* point3 = nullptr;
    DebugVec3 dir;
    float length = 0.0f;
    Ray2D ray;

  protected:
    void Update() override;
};

}  // namespace parabola
