// The projectile templates every hero's weapon is made from (their drawing, a bullet body and
// one solid collider) and the probe's, registered under the resource catalogue's keys, and the
// pool hooks that initialise what they make.
#pragma once

namespace parabola {

class ObjectPoolManager;

// Registers what is missing and installs the hooks; cheap to call again.
void EnsureWeaponTemplates(ObjectPoolManager& pool);

}  // namespace parabola
