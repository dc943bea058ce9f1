// How a weapon's projectile looks, as far as the weapons and the autopilot need it: its drawing,
// its solid outline, roughly how far that drawing reaches from its centre, and the effects drawn
// around it. The game's assembly fills it once at start-up from the content.
#pragma once

#include <functional>

#include "engine/math/vec2.h"

namespace engine {
class Painter;
}

namespace parabola {

// The solid outline of a flying projectile: a capsule along +x (a circle when it is no longer
// than it is thick) around the drawing's opaque parts, so what lands is what is seen landing.
struct ProjectileOutline {
    engine::Vec2 centre;  // in the projectile's frame
    engine::Vec2 size;    // full length along x, full thickness along y
};

// The effects around the direct-hit weapons, drawn in the projectile's frame.
enum class WeaponEffect {
    Impact,  // the weapon's impact burst, where the shot ends
    Shark,   // Aquaman's dive
    Trail,   // a dash's speed lines
    Glow,    // a charged weapon's glow
    Blast,   // the explosion of a blast area, as wide as the area
    Field,   // an electric field around a hanging weapon, as wide as its area
};

struct ProjectileLooks {
    // The reach of a projectile nothing has drawn (the size of the unseen test shot).
    static constexpr float kFallbackRadius = 0.15f;
    static constexpr float kFallbackAreaRadius = 1.2f;

    // Paints the projectile at a weapon index (0..20) under the painter's current model,
    // pointing along +x.
    std::function<void(engine::Painter&, int weaponIndex)> draw;
    // Roughly how far that drawing reaches from its centre (for colliders and culling).
    std::function<float(int weaponIndex)> radius;
    // The outline its solid collider takes.
    std::function<ProjectileOutline(int weaponIndex)> outline;
    // Paints an effect; `t` is the seconds since it was shown (a burst fades by itself).
    std::function<void(engine::Painter&, WeaponEffect, int weaponIndex, float t)> drawEffect;
    // How far an effect reaches from the projectile's centre: a blast area or a field is made
    // as wide as the explosion or the field drawn for it.
    std::function<float(WeaponEffect, int weaponIndex)> effectRadius;

    // The game's one instance.
    static ProjectileLooks& Get();

    // The same, doing nothing and giving kFallbackRadius while nothing is filled in.
    void Draw(engine::Painter& painter, int weaponIndex) const;
    float Radius(int weaponIndex) const;
    // A circle of the drawing's reach while no outline is filled in.
    ProjectileOutline Outline(int weaponIndex) const;
    void DrawEffect(engine::Painter& painter, WeaponEffect effect, int weaponIndex, float t) const;
    // kFallbackAreaRadius while nothing is filled in.
    float EffectRadius(WeaponEffect effect, int weaponIndex) const;
};

}  // namespace parabola
