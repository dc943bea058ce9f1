/*
 * Answers questions about a projectile's looks through the functions filled into one shared
 * instance. An empty function means nothing is drawn or a fallback size is given, so callers need
 * no check of their own.
 */
#include "game/weapons/projectile_looks.h"

namespace parabola {

ProjectileLooks& ProjectileLooks::Get() {
    // Built on the first call and kept until the program ends.
    static ProjectileLooks looks;
    return looks;
}

void ProjectileLooks::Draw(engine::Painter& painter, int weaponIndex) const {
    if (draw) draw(painter, weaponIndex);
}

float ProjectileLooks::Radius(int weaponIndex) const {
    return radius ? radius(weaponIndex) : kFallbackRadius;
}

ProjectileOutline ProjectileLooks::Outline(int weaponIndex) const {
    if (outline) return outline(weaponIndex);
    // The fallback radius 0.15 gives a 0.3 by 0.3 outline, a circle; a filled-in radius is used
    // the same way.
    const float d = 2.0f * Radius(weaponIndex);
    return {{0.0f, 0.0f}, {d, d}};
}

void ProjectileLooks::DrawEffect(engine::Painter& painter, WeaponEffect effect, int weaponIndex,
                                 float t) const {
    if (drawEffect) drawEffect(painter, effect, weaponIndex, t);
}

float ProjectileLooks::EffectRadius(WeaponEffect effect, int weaponIndex) const {
    return effectRadius ? effectRadius(effect, weaponIndex) : kFallbackAreaRadius;
}

}  // namespace parabola
