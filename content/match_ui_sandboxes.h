// The match HUD's sandboxes: "hud" (a duel's HUD over a plain backdrop with scripted turns, a
// hit and the pause menu) and "hud_online" (the online mode's quick chat, with a bubble on each
// side and the panel open). The game's registration calls this.
#pragma once

namespace engine {
class SandboxRegistry;
}

namespace parabola {

void RegisterMatchUiSandboxes(engine::SandboxRegistry& registry);

}  // namespace parabola
