// The lobby's layers and scene: the lobby layer (CANVAS_LOBBY) and the try-a-hero offer
// (TRY_NEW_HERO) as templates of the layer manager, and the lobby scene "01 SceneLobby" whose
// layer manager opens the hub's first layer (the lobby, unless a scene load named another).
#pragma once

#include "engine/core/templates.h"
#include "game/lobby/lobby_art.h"

namespace engine {
class Scene;
}

namespace parabola {

// Registers "layer/CANVAS_LOBBY", "layer/TRY_NEW_HERO", the versus layer and the message box,
// and keeps the art the lobby draws heroes and weapons with.
void RegisterLobbyTemplates(engine::TemplateRegistry& registry, LobbyArt art = {});

// The lobby scene: the data hub, the music and the layer manager. Without the lobby's template
// (a bare test engine) it shows a plain placeholder instead.
void BuildLobbyScene(engine::Scene& scene);

}  // namespace parabola
