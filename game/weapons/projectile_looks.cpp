#include "game/weapons/projectile_looks.h"

namespace parabola {

ProjectileLooks& ProjectileLooks::Get() {
    static ProjectileLooks looks;
    return looks;
}

void ProjectileLooks::Draw(engine::Painter& painter, int weaponIndex) const {
    if (draw) draw(painter, weaponIndex);
}

float ProjectileLooks::Radius(int weaponIndex) const {
    return radius ? radius(weaponIndex) : kFallbackRadius;
}

}  // namespace parabola
