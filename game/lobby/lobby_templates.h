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

// Registers "layer/CANVAS_LOBBY", "layer/TRY_NEW_HERO", the weapon tutorial, the settings, the
// rating prompt, the versus layer and the message box,
// and keeps the art the lobby draws heroes and weapons with.
void RegisterLobbyTemplates(engine::TemplateRegistry& registry, LobbyArt art = {});

// The lobby's small layers, each one registered under its key.
void RegisterTutorialWeaponLayer(engine::TemplateRegistry& registry);  // TUTORIAL_UI
void RegisterSettingLayer(engine::TemplateRegistry& registry);         // SETTING_UI
void RegisterRateLayer(engine::TemplateRegistry& registry);            // RATE_PANEL

// The lobby scene: the data hub, the music and the layer manager. Without the lobby's template
// (a bare test engine) it shows a plain screen instead.
void BuildLobbyScene(engine::Scene& scene);

}  // namespace parabola
