// The content sandboxes: "heroes" (every hero side by side, animated, with names) and
// "arenas" (every arena as a named thumbnail). The game's registration calls this.
#pragma once

namespace engine {
class SandboxRegistry;
}

namespace parabola {

void RegisterContentSandboxes(engine::SandboxRegistry& registry);

}  // namespace parabola
