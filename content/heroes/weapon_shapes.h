// The weapons as drawings: what each hero holds (in the weapon bone's frame: origin in the
// hand, x the throwing direction) and what flies (origin at the projectile's centre, x along
// its flight). Weapon code draws a projectile with DrawProjectile under its object's model.
#pragma once
#include "content/heroes/hero_look.h"
#include "content/heroes/vector_parts.h"
#include "game/foundation/hero_ids.h"
#include "game/weapons/projectile_looks.h"

namespace engine {
class Painter;
}

namespace parabola {

// The held weapon of a look.
VectorParts WeaponInHand(const HeroLook& look);
// The flying projectile of the hero at a weapon index (0..20, wrapped).
VectorParts ProjectileParts(int weaponIndex);
// Roughly how far the projectile drawing reaches from its centre (for culling and clearance).
float ProjectileRadius(int weaponIndex);

// The solid outline of a flying projectile (see ProjectileOutline).
ProjectileOutline ProjectileCollider(int weaponIndex);

// Paints the projectile under the painter's current model, pointing along +x.
void DrawProjectile(engine::Painter& painter, IndexWeapon weapon);
void DrawProjectile(engine::Painter& painter, int weaponIndex);

// The effects around the direct-hit weapons, in the projectile's frame. `t` is the seconds
// since the effect was shown; a burst fades out by itself.
// The impact burst of a weapon (its colours), shown where the shot ends.
void DrawImpactBurst(engine::Painter& painter, int weaponIndex, float t);
// The shark a trident turns into, pointing along +x.
void DrawShark(engine::Painter& painter, float t);
// Speed streaks behind a projectile flying along +x.
void DrawSpeedTrail(engine::Painter& painter, int weaponIndex);
// A soft pulsing glow over a projectile.
void DrawWeaponGlow(engine::Painter& painter, int weaponIndex, float t);

}  // namespace parabola
