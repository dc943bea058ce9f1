// The "weapons" sandbox: each direct-hit hero's weapon, from its real template and controller,
// thrown again and again at a target dummy, its skill started at a scripted moment of the
// flight. The game's registration calls this.
#pragma once

namespace engine {
class SandboxRegistry;
}

namespace parabola {

void RegisterWeaponsSandbox(engine::SandboxRegistry& registry);

}  // namespace parabola
