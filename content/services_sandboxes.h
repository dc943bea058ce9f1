// The services' sandboxes: "sounds" plays every game effect and music loop in turn.
#pragma once

namespace engine {
class SandboxRegistry;
}

namespace parabola {

void RegisterServicesSandboxes(engine::SandboxRegistry& registry);

}  // namespace parabola
