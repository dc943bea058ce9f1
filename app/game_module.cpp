/*
 * Assembles the game for the engine: it declares the command-line options, registers scene
 * builders, templates and pictures, hooks the hub services in, and turns the parsed options into
 * the name of the first scene. The entry point calls `GameFirstScene` before `RegisterGame`, so
 * the first only names a scene and leaves launch details (mode, heroes, battles) in pending state
 * for the scene builders to pick up. A refused option comes back as nullopt, and the process then
 * ends with status 2.
 */
#include "app/game_module.h"

#include <exception>

#include "app/hub_services.h"
#include "app/result_and_progression.h"
#include "content/game_content.h"
#include "content/heroes/held_weapon_template.h"
#include "content/heroes/hero_figures.h"
#include "content/heroes/hero_skeleton.h"
#include "content/heroes/weapon_shapes.h"
#include "content/pictures/game_pictures.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ai/autopilot.h"
#include "game/birds/birds_scene.h"
#include "game/birds/ui_in_game_bird_template.h"
#include "game/foundation/game_modes.h"
#include "game/foundation/hero_ids.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/hub/scene_start_manager.h"
#include "game/lobby/lobby_templates.h"
#include "game/match_ui/match_ui_templates.h"
#include "game/modes/duel_scene.h"
#include "game/profile/counter_regen.h"
#include "game/profile/wall_clock.h"
#include "game/services/connectivity_setting.h"
#include "game/services/house_advert_setting.h"
#include "game/services/ui_watch_video.h"
#include "game/ui/picture_catalogue.h"
#include "game/ui/popup_template.h"

namespace parabola {

// Each entry holds the name, whether a value follows, and the help text. The names must match the
// strings `GameFirstScene` looks up; an entry added here does nothing until some code reads it.
std::vector<engine::OptionSpec> GameOptionSpecs() {
    return {{"scene", true,
             "open this scene first instead of the start screen: start, lobby, duel, birds"},
            {"duel", true,
             "open a duel at once in this mode: ai_offline, ai_online, friends, tournament, "
             "try_heroes"},
            {"hero", true, "with --duel or --scene birds: the local hero's id (1..21)"},
            {"opponent", true, "with --duel: the opponent hero's id (1..21)"},
            {"battles", true,
             "with --duel tournament: battles left, this one included (default 1: the final)"},
            {"autopilot", false,
             "developer: every human-driven duelist aims and fires by itself (offline AI rules)"},
            {"clock-offset", true, "developer: seconds added to the wall clock (timers, days)"},
            {"check-url", true, "developer: the http(s) page the connectivity check fetches"},
            {"ads-url", true,
             "developer: the house advert's configuration address (https, or http on this "
             "machine; empty turns it off)"}};
}

void RegisterGame(engine::App& app) {
    RegisterGameScenes(app.engine().scenes());
    RegisterGameTemplates(app.engine().templates);
    // Must be set before the hub is created, since the hook runs on a fresh hub. Bare engines that
    // call only `RegisterGameScenes` do not pass through here.
    DataManager::onHubCreated = InstallHubServices;
}

void RegisterGameTemplates(engine::TemplateRegistry& templates) {
    RegisterMatchUiTemplates(templates);
    RegisterBirdsTemplates(templates);
    RegisterWatchVideoTemplate(templates);
    RegisterPopupTemplate(templates);
    RegisterHeldWeaponTemplates(templates);
    RegisterCounterTemplate(templates);
    RegisterResultAndProgression(templates);
    // The lobby receives the hero skeleton, height and weapon drawing as arguments. The lambda
    // captures nothing, so it stays valid after this function returns.
    RegisterLobbyTemplates(templates,
                           LobbyArt{.heroSkeleton = HeroSkeletonData,
                                    .heroHeight = kHeroHeight,
                                    .weaponPicture = [](engine::Painter& painter, int weapon) {
                                        DrawProjectile(painter, weapon);
                                    }});
    // Pictures go to the shared catalogue, not into `templates`.
    RegisterGamePictures(PictureCatalogue::Get());
}

void RegisterGameScenes(engine::SceneManager& scenes) {
    // Runs on every call, so registering the scenes again also puts the game's own content back,
    // which the bench relies on after narrowing the arena lists.
    InstallGameContent();
    scenes.Register(std::string(kSceneStart), BuildSceneStart);
    scenes.Register(std::string(kSceneLobby), BuildLobbyScene);
    // Hosts duels of every mode, despite the name; the mode travels in the pending `DuelLaunch`.
    scenes.Register(std::string(kSceneAIOffline), BuildDuelScene);
    scenes.Register(std::string(kSceneBirds), BuildBirdsScene);
}

namespace {

// A hero id option, 1..21; nullopt (and a log line) for anything else.
std::optional<int> HeroOption(const engine::AppOptions& options, const std::string& name,
                              int fallback) {
    // The fallback is returned unchecked, so a caller can pass 0, which no typed id can produce,
    // to mean "not given".
    if (!options.Has(name)) return fallback;
    const std::string text = options.Get(name);
    int id = 0;
    size_t used = 0;
    try {
        id = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // `used` must cover the whole text: "12x" parses as 12 with `used` 2 against a size of 3, and
    // is refused. Empty text passes that test (0 equals 0) but is caught by `id < 1`.
    if (used != text.size() || id < 1 || id > kHeroCount) {
        engine::Log::Error("--" + name + " wants a hero id from 1 to 21, not '" + text + "'");
        return std::nullopt;
    }
    return id;
}

}  // namespace

std::optional<std::string> GameFirstScene(const engine::AppOptions& options) {
    // Called with false too, so the setting follows the options on each call.
    SetAutopilot(options.Has("autopilot"));
    if (options.Has("clock-offset") && !SetClockOffsetFromText(options.Get("clock-offset")))
        return std::nullopt;
    if (options.Has("check-url") && !SetConnectivityLink(options.Get("check-url"))) {
        engine::Log::Error("--check-url wants an http:// or https:// address");
        return std::nullopt;
    }
    // `Has` guards the call, not a test for empty text, so an empty value still reaches the
    // setter; that is how the advert is turned off.
    if (options.Has("ads-url") && !SetHouseAdvertLink(options.Get("ads-url"))) {
        engine::Log::Error("--ads-url wants an https:// address or http:// on this machine");
        return std::nullopt;
    }
    // Checked before `--scene`, which is therefore ignored when both are given.
    if (options.Has("duel")) {
        std::optional<int> mode = ParseDuelMode(options.Get("duel"));
        if (!mode) {
            engine::Log::Error(
                "--duel wants ai_offline, ai_online, friends, tournament or "
                "try_heroes, not '" +
                options.Get("duel") + "'");
            return std::nullopt;
        }
        std::optional<int> hero = HeroOption(options, "hero", 1);
        std::optional<int> opponent = HeroOption(options, "opponent", 2);
        // Both ids are parsed before either is tested, so two bad ones are both logged in one run.
        if (!hero || !opponent) return std::nullopt;
        DuelLaunch launch{*mode, *hero, *opponent};
        if (options.Has("battles")) {
            int battles = 0;
            try {
                battles = std::stoi(options.Get("battles"));
            } catch (const std::exception&) {
                battles = 0;
            }
            // A count that failed to parse is 0 by now and is refused here. So is a good count in
            // another mode: `--duel friends --battles 3` opens nothing.
            if (battles < 1 || *mode != static_cast<int>(TYPE_MODE::TOURNAMENT)) {
                engine::Log::Error("--battles wants a count of 1 or more, with --duel tournament");
                return std::nullopt;
            }
            launch.tournamentBattles = battles;
        }
        // Stored only once every duel option has passed, so a refused command line leaves no
        // launch pending.
        SetPendingDuelLaunch(launch);
        return std::string(kSceneAIOffline);
    }
    std::string wanted = options.Get("scene", "start");
    if (wanted == "start") return std::string(kSceneStart);
    if (wanted == "lobby") return std::string(kSceneLobby);
    if (wanted == "duel") {
        // The hub's own mode and heroes, handed over as the versus screen would.
        SetPendingDuelLaunch(DuelLaunch{static_cast<int>(TYPE_MODE::AI_OFFLINE), 1, 2});
        return std::string(kSceneAIOffline);
    }
    if (wanted == "birds") {
        std::optional<int> hero = HeroOption(options, "hero", 0);
        if (!hero) return std::nullopt;
        // With no `--hero` the value is 0 and no hero is set from here.
        if (*hero > 0) SetPendingBirdsHero(*hero);
        return std::string(kSceneBirds);
    }
    // Full scene names are accepted as well, but this path sets no pending launch or hero, unlike
    // the short names "duel" and "birds".
    for (std::string_view name : kSceneBuildOrder)
        if (wanted == name) return std::string(name);
    engine::Log::Error("no scene '" + wanted + "' (start, lobby, duel, birds)");
    return std::nullopt;
}

}  // namespace parabola
