// The projectile templates every hero's weapon is made from (its drawing, a bullet body of
// explicit mass, one solid collider, its settings record and effects) and the probe's, registered
// under the resource catalogue's keys, and the pool hooks that initialise what they make.
#pragma once

namespace parabola {

class ObjectPoolManager;

// Registers what is missing and installs the hooks; cheap to call again.
void EnsureWeaponTemplates(ObjectPoolManager& pool);

}  // namespace parabola
