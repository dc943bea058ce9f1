// The area effects of the weapons that hurt after they stop: the explosion of a blast area and
// the electric field of a hanging hammer, each drawn as wide as the area it shows, so the game
// makes the area from the same radius.
#pragma once

#include "game/weapons/projectile_looks.h"

namespace engine {
class Painter;
}

namespace parabola {

// How far the effect reaches from the weapon's centre at a weapon index.
float WeaponEffectRadius(WeaponEffect effect, int weaponIndex);

// A blast in the weapon's colours that fills its radius and fades; `t` seconds since shown.
void DrawBlast(engine::Painter& painter, int weaponIndex, float t);
// A crackling field of arcs around the hanging weapon, as long as it is shown.
void DrawElectricField(engine::Painter& painter, int weaponIndex, float t);

}  // namespace parabola
