// Mass convention for projectiles.
//
// Weapon rules push projectiles with forces of 5000 to 20000 applied over one fixed step, so
// the speed a force gives is force / (mass * 60). Box2D moves a body at most 2 units per step
// (120 units/s at 60 Hz), and a hero stands about 2.6 units tall. With kProjectileMass = 3.5 a
// force of 5000 gives about 24 units/s, 10000 about 48 and 20000 about 95: quick, readable on
// screen, and under the cap. Projectiles are bullets so they do not tunnel through thin limbs.
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/physics_types.h"

namespace engine {

inline constexpr float kProjectileMass = 3.5f;

// Speed change that a force applied over one fixed step gives a body of this mass.
constexpr float SpeedFromStepForce(float force, float mass = kProjectileMass) {
    return force * kFixedTimeStep / mass;
}

// A dynamic, bullet body of projectile mass at the given point.
inline BodyDef ProjectileBodyDef(Vec2 position, float mass = kProjectileMass) {
    BodyDef def;
    def.type = BodyType::Dynamic;
    def.position = position;
    def.mass = mass;
    def.bullet = true;
    return def;
}

}  // namespace engine
