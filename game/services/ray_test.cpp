/*
 * Casts a ray from point2, away from point1, and moves point3 along it each frame.
 */
#include "game/services/ray_test.h"

#include <cmath>

#include "engine/core/object.h"

namespace parabola {

Ray2D::Ray2D(engine::Vec2 from, engine::Vec2 towards) : origin(from) {
    const float size = towards.Length();
    direction = size > 0.0f ? towards * (1.0f / size) : engine::Vec2{};
}

void Test::Update() {
    if (!point1 || !point2 || !point3) return;
    const engine::Vec2 a = point1->transform.position();
    const engine::Vec2 b = point2->transform.position();
    dir = {b.x - a.x, b.y - a.y, 0.0f};
    length = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
    ray = Ray2D(b, {dir.x, dir.y});
    // Points (0,0) and (3,4) give length 5 and direction (0.6,0.8), so point3 lands at (6,8).
    point3->transform.SetPosition(ray.GetPoint(length));
}

}  // namespace parabola
