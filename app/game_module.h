// The game as the app assembles it: its command-line options, its scenes with the content they
// ask for, its templates and the scene it opens.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/app/app.h"

namespace parabola {

// The game's own command-line options (parsed together with the engine's).
std::vector<engine::OptionSpec> GameOptionSpecs();

// Registers the game's scenes with the app's engine.
void RegisterGame(engine::App& app);
// The same on a bare scene manager (tests), with the content the duel asks for
// (InstallGameContent).
void RegisterGameScenes(engine::SceneManager& scenes);
// The game's layer and object templates, and its pictures in PictureCatalogue::Get() (part of
// RegisterGame; tests call it on bare engines).
void RegisterGameTemplates(engine::TemplateRegistry& templates);

// The scene the game opens: the start scene, or the one named by --scene (start, lobby, duel,
// birds or a full scene name). nullopt when --scene names no scene of the game.
std::optional<std::string> GameFirstScene(const engine::AppOptions& options);

}  // namespace parabola
