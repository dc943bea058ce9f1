#include "game/game_module.h"

#include "engine/core/engine.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/placeholder_screen.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/scene_start_manager.h"
#include "game/hub_services.h"
#include "game/match_ui/match_ui_templates.h"
#include "game/services/ui_watch_video.h"

namespace parabola {

std::vector<engine::OptionSpec> GameOptionSpecs() {
    return {{"scene", true,
             "open this scene first instead of the start screen: start, lobby, duel, birds"}};
}

void RegisterGame(engine::App& app) {
    RegisterGameScenes(app.engine().scenes());
    RegisterMatchUiTemplates(app.engine().templates);
    RegisterWatchVideoTemplate(app.engine().templates);
    DataManager::onHubCreated = InstallHubServices;
}

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(std::string(kSceneStart), BuildSceneStart);
    scenes.Register(std::string(kSceneLobby), [](engine::Scene& scene) {
        BuildPlaceholderScene(scene, "Parabola", "Lobby", engine::Color::Hex(0x2E3A66));
        AddSceneMusic(scene, "MainMenu");
    });
    scenes.Register(std::string(kSceneAIOffline), [](engine::Scene& scene) {
        BuildPlaceholderScene(scene, "Duel", "The arena is being built",
                              engine::Color::Hex(0x3A5A40));
    });
    scenes.Register(std::string(kSceneBirds), [](engine::Scene& scene) {
        BuildPlaceholderScene(scene, "Birds", "The hunt is being built",
                              engine::Color::Hex(0x4A6FA5));
    });
}

std::optional<std::string> GameFirstScene(const engine::AppOptions& options) {
    std::string wanted = options.Get("scene", "start");
    if (wanted == "start") return std::string(kSceneStart);
    if (wanted == "lobby") return std::string(kSceneLobby);
    if (wanted == "duel") return std::string(kSceneAIOffline);
    if (wanted == "birds") return std::string(kSceneBirds);
    for (std::string_view name : kSceneBuildOrder)
        if (wanted == name) return std::string(name);
    return std::nullopt;
}

}  // namespace parabola
