/*
 * Ties the game to the engine: it lists the command-line options, registers the scene builders and
 * templates, and turns the parsed options into the name of the first scene. GameFirstScene returns
 * names that RegisterGameScenes has registered, so the two must stay in step. A bad option value
 * is logged and answered with nullopt instead of a default scene.
 */
#include "game/game_module.h"

#include <exception>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ai/autopilot.h"
#include "game/duel/duel_scene.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/hero_ids.h"
#include "game/foundation/placeholder_screen.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/scene_start_manager.h"
#include "game/hub_services.h"
#include "game/match_ui/match_ui_templates.h"
#include "game/services/connectivity_setting.h"
#include "game/services/ui_watch_video.h"

namespace parabola {

// The flag is true for options whose text is read below and false for autopilot, which is only
// tested for presence.
std::vector<engine::OptionSpec> GameOptionSpecs() {
    return {{"scene", true,
             "open this scene first instead of the start screen: start, lobby, duel, birds"},
            {"duel", true,
             "open a duel at once in this mode: ai_offline, ai_online, friends, tournament, "
             "try_heroes"},
            {"hero", true, "with --duel: the local hero's id (1..21)"},
            {"opponent", true, "with --duel: the opponent hero's id (1..21)"},
            {"autopilot", false,
             "developer: every human-driven duelist aims and fires by itself (offline AI rules)"},
            {"check-url", true, "developer: the http(s) page the connectivity check fetches"}};
}

void RegisterGame(engine::App& app) {
    RegisterGameScenes(app.engine().scenes());
    RegisterMatchUiTemplates(app.engine().templates);
    RegisterWatchVideoTemplate(app.engine().templates);
    // Stores the function without calling it, so nothing is installed at this point.
    DataManager::onHubCreated = InstallHubServices;
}

void RegisterGameScenes(engine::SceneManager& scenes) {
    scenes.Register(std::string(kSceneStart), BuildSceneStart);
    scenes.Register(std::string(kSceneLobby), [](engine::Scene& scene) {
        BuildPlaceholderScene(scene, "Parabola", "Lobby", engine::Color::Hex(0x2E3A66));
        AddSceneMusic(scene, "MainMenu");
    });
    scenes.Register(std::string(kSceneAIOffline), BuildDuelScene);
    scenes.Register(std::string(kSceneBirds), [](engine::Scene& scene) {
        BuildPlaceholderScene(scene, "Birds", "The hunt is being built",
                              engine::Color::Hex(0x4A6FA5));
    });
}

namespace {

// A hero id option, 1..21; nullopt (and a log line) for anything else.
std::optional<int> HeroOption(const engine::AppOptions& options, const std::string& name,
                              int fallback) {
    // A missing option is no error: the fallback is returned without a log line.
    if (!options.Has(name)) return fallback;
    const std::string text = options.Get(name);
    int id = 0;
    size_t used = 0;
    try {
        id = std::stoi(text, &used);
    } catch (const std::exception&) {
        // When stoi throws, id is still 0, so the range test below rejects the text even if it is
        // empty and used equals its size.
        used = 0;
    }
    // Comparing used with the length catches trailing characters: "12abc" parses as 12 but uses
    // only 2 of 5 characters.
    if (used != text.size() || id < 1 || id > kHeroCount) {
        engine::Log::Error("--" + name + " wants a hero id from 1 to 21, not '" + text + "'");
        return std::nullopt;
    }
    return id;
}

}  // namespace

std::optional<std::string> GameFirstScene(const engine::AppOptions& options) {
    // Set on every call, so leaving the option out switches autopilot off.
    SetAutopilot(options.Has("autopilot"));
    if (options.Has("check-url") && !SetConnectivityLink(options.Get("check-url"))) {
        engine::Log::Error("--check-url wants an http:// or https:// address");
        return std::nullopt;
    }
    // A duel request wins over --scene, which is not read at all in this branch.
    if (options.Has("duel")) {
        std::optional<int> mode = ParseDuelMode(options.Get("duel"));
        if (!mode) {
            engine::Log::Error(
                "--duel wants ai_offline, ai_online, friends, tournament or "
                "try_heroes, not '" +
                options.Get("duel") + "'");
            return std::nullopt;
        }
        // Without options hero 1 meets hero 2. Both are parsed before the test, so two bad ids
        // give two log lines.
        std::optional<int> hero = HeroOption(options, "hero", 1);
        std::optional<int> opponent = HeroOption(options, "opponent", 2);
        if (!hero || !opponent) return std::nullopt;
        // The scene name cannot carry the mode and heroes, so they are stored separately before it
        // is returned.
        SetPendingDuelLaunch(DuelLaunch{*mode, *hero, *opponent});
        return std::string(kSceneAIOffline);
    }
    std::string wanted = options.Get("scene", "start");
    if (wanted == "start") return std::string(kSceneStart);
    if (wanted == "lobby") return std::string(kSceneLobby);
    if (wanted == "duel") return std::string(kSceneAIOffline);
    if (wanted == "birds") return std::string(kSceneBirds);
    // Full scene names work too, such as "01 SceneLobby"; the match is exact, including case.
    for (std::string_view name : kSceneBuildOrder)
        if (wanted == name) return std::string(name);
    engine::Log::Error("no scene '" + wanted + "' (start, lobby, duel, birds)");
    return std::nullopt;
}

}  // namespace parabola
