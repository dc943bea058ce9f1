// How a weapon's projectile looks, as far as the weapons and the autopilot need it: its drawing
// and roughly how far that drawing reaches from its centre. The game's assembly fills it once at
// start-up from the content.
#pragma once

#include <functional>

namespace engine {
class Painter;
}

namespace parabola {

struct ProjectileLooks {
    // The reach of a projectile nothing has drawn (the size of the unseen test shot).
    static constexpr float kFallbackRadius = 0.15f;

    // Paints the projectile at a weapon index (0..20) under the painter's current model,
    // pointing along +x.
    std::function<void(engine::Painter&, int weaponIndex)> draw;
    // Roughly how far that drawing reaches from its centre (for colliders and culling).
    std::function<float(int weaponIndex)> radius;

    // The game's one instance.
    static ProjectileLooks& Get();

    // The same, doing nothing and giving kFallbackRadius while nothing is filled in.
    void Draw(engine::Painter& painter, int weaponIndex) const;
    float Radius(int weaponIndex) const;
};

}  // namespace parabola
