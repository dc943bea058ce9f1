// The weapons the duelists hold while they aim, as templates by key (HeldWeaponTemplateKey):
// each draws its hero's weapon with the near hand over its grip, placed so that the object's
// origin is the shot point on the weapon bone, where the duel hangs it.
#pragma once

namespace engine {
class TemplateRegistry;
}

namespace parabola {

// One template per hero id (1..21).
void RegisterHeldWeaponTemplates(engine::TemplateRegistry& templates);

}  // namespace parabola
