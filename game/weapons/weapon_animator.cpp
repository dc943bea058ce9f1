/*
 * Turns the target at the spin of the last trigger set; a trigger without a clip of that name
 * gives none.
 */
#include "game/weapons/weapon_animator.h"

#include "engine/core/object.h"

namespace parabola {

float WeaponAnimator::CurrentSpin() const {
    for (const auto& [name, spin] : clips)
        if (name == current) return spin;
    return 0.0f;
}

void WeaponAnimator::Update() {
    if (!enabled || !target) return;
    target->transform.localRotation += CurrentSpin() * time().deltaTime;
}

}  // namespace parabola
