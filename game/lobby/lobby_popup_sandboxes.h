// Developer views of the lobby's small popups, each opened alone as its scene's first layer.
#pragma once

namespace engine {
class SandboxRegistry;
}

namespace parabola {

void RegisterLobbyPopupSandboxes(engine::SandboxRegistry& registry);

}  // namespace parabola
