#include "game/weapons/ballistic_speed.h"

#include <cmath>

#include "engine/math/vec2.h"

namespace parabola {

std::optional<float> SpeedToReach(engine::Vec2 from, engine::Vec2 to, float angleDeg, float g) {
    const float dx = std::fabs(to.x - from.x);
    const float dy = to.y - from.y;
    if (!(g > 0.0f) || dx < 1e-4f || !(angleDeg < 90.0f)) return std::nullopt;
    const float a = angleDeg * engine::kDeg2Rad;
    // How far the straight launch line passes above the target: gravity must pull it down that
    // much by the time the projectile has crossed dx.
    const float rise = dx * std::tan(a) - dy;
    if (rise <= 1e-4f) return std::nullopt;
    const float c = std::cos(a);
    const float v = std::sqrt(g * dx * dx / (2.0f * c * c * rise));
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace parabola
