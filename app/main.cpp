// Parabola's entry point: parse the command line, check the catalogues, open the window (or run
// headless) and start the game's start scene, or an engine sandbox with --sandbox.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/game_module.h"
#include "app/replay_session.h"
#include "app/window_memory.h"
#include "content/debug_sandboxes.h"
#include "content/match_ui_sandboxes.h"
#include "content/sandboxes.h"
#include "content/services_sandboxes.h"
#include "engine/app/app.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/preference_store.h"
#include "game/duel/match_records.h"
#include "game/hub/game_catalogues.h"
#include "game/layout_check/layout_check.h"
#include "game/lobby/lobby_popup_sandboxes.h"
#include "game/profile/content_paths.h"
#include "game/profile/player_pref_manager.h"
#include "game/progression/progression_templates.h"
#include "game/services/save_failure_notice.h"
#include "game/soak/soak_jobs.h"
#include "game/soak/soak_runner.h"
#include "game/weapons/weapons_sandbox.h"

namespace {

// A whole decimal number, or -1 for anything else.
int WholeNumber(const std::string& text) {
    int value = -1;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() ? value : -1;
}

}  // namespace

int main(int argc, char** argv) {
    // Declared before the app so that it outlives the scenes: components torn down with them
    // may still touch the store.
    std::unique_ptr<engine::PreferenceStore> store;
    std::string error;
    std::vector<engine::OptionSpec> gameOptions = parabola::GameOptionSpecs();
    gameOptions.push_back(
        {"soak", true,
         "play N computer-against-computer duels headless (with --headless); with --scene "
         "birds, N birds hunts played by the autopilot"});
    gameOptions.push_back(
        {"heroes", true, "with --soak: the hero ids the duels rotate through, e.g. 1,2,12"});
    gameOptions.push_back(
        {"jobs", true, "with --soak: play the duels over J processes side by side"});
    gameOptions.push_back(
        {"first", true, "with --soak: the schedule index of the first duel (default 0)"});
    gameOptions.push_back(
        {"temp-profile", false, "start from an empty profile kept in memory; nothing is saved"});
    gameOptions.push_back(
        {"wins", true,
         "with --temp-profile: the profile starts with N won matches (soak replays)"});
    gameOptions.push_back({"layout-check", true,
                           "developer: open every layer on five window shapes, save contact "
                           "sheets to DIR and list the layout faults (headless)"});
    gameOptions.push_back(parabola::DevToolsOptionSpec());
    gameOptions.push_back(parabola::WeaponsSheetOption());
    for (const engine::OptionSpec& option : parabola::ReplayOptionSpecs())
        gameOptions.push_back(option);
    auto options = engine::ParseCommandLine(argc, argv, gameOptions, &error);
    if (!options) {
        std::fprintf(stderr, "parabola: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(engine::UsageText(gameOptions).c_str(), stdout);
        return 0;
    }
    if (options->Has("jobs")) {
        // Before anything else starts: the children are fresh runs of this binary.
        int matches = WholeNumber(options->Get("soak", ""));
        int jobs = WholeNumber(options->Get("jobs"));
        if (!options->headless || matches <= 0 || jobs <= 0 || options->Has("first")) {
            std::fprintf(stderr,
                         "parabola: --jobs takes a number of processes and needs --headless and "
                         "--soak\n");
            return 2;
        }
        std::error_code ec;
        std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) self = argv[0];
        std::vector<std::string> childArgs;
        if (options->Has("heroes")) childArgs = {"--heroes", options->Get("heroes")};
        const bool hunts = options->Get("scene", "") == "birds";
        if (hunts) childArgs.insert(childArgs.end(), {"--scene", "birds"});
        parabola::SoakResult result =
            parabola::RunSoakJobs(self.string(), matches, jobs, options->seed, childArgs);
        result.hunts = result.hunts || hunts;
        for (const std::string& line : result.problems)
            std::printf("%s\n", line.c_str());
        std::printf("%s\n", parabola::SoakSummary(result).c_str());
        if (result.interrupted) return 130;
        return result.stuck == 0 && result.errors == 0 ? 0 : 1;
    }
    // The layout check never opens a window.
    if (options->Has("layout-check")) options->headless = true;
    parabola::ReplaySession replay;
    if (int refused = 0; !replay.Prepare(argc, argv, gameOptions, *options, &refused))
        return refused;
    // Headless runs mix into SDL's dummy device unless SDL_AUDIODRIVER names another.
    if (options->headless) engine::UseHeadlessAudioDriver();
    engine::App app(*options);
    parabola::RegisterContentSandboxes(app.sandboxes());
    parabola::RegisterMatchUiSandboxes(app.sandboxes());
    parabola::RegisterServicesSandboxes(app.sandboxes());
    parabola::RegisterProgressionSandboxes(app.sandboxes());
    parabola::RegisterLobbyPopupSandboxes(app.sandboxes());
    parabola::RegisterWeaponsSandbox(app.sandboxes());
    if (!parabola::InstallDevTools(app.sandboxes(), *options)) return 2;
    if (options->sandbox == "list") {
        std::fputs(app.sandboxes().List().c_str(), stdout);
        return 0;
    }

    // A bad catalogue stops the start with the loader's one line.
    if (auto bad = parabola::LoadGameCatalogues(parabola::CatalogueDirectory())) {
        std::fprintf(stderr, "parabola: %s\n", bad->c_str());
        return 1;
    }

    std::string first;
    if (!options->sandbox.empty()) {
        if (!app.sandboxes().Has(options->sandbox)) {
            std::fprintf(stderr, "parabola: no sandbox '%s'; these exist:\n%s",
                         options->sandbox.c_str(), app.sandboxes().List().c_str());
            return 2;
        }
        first = engine::SandboxRegistry::SceneName(options->sandbox);
    } else {
        // A bad option has already been named in one line.
        auto scene = parabola::GameFirstScene(*options);
        if (!scene) return 2;
        first = *scene;
    }
    // Soak runs and their replays play on a throwaway profile: they must neither depend on nor
    // change the player's own progress.
    const bool tempProfile =
        options->Has("temp-profile") || options->Has("soak") || options->Has("layout-check");
    std::optional<engine::DataFolderLock> lock;
    if (tempProfile) {
        store = std::make_unique<engine::PreferenceStore>(std::filesystem::path{});
        replay.RestoreProfile(*store);
    } else {
        // One running game per data folder: a second one would overwrite the first one's
        // progress.
        std::filesystem::path dataFolder = engine::PreferenceStore::DefaultFolder();
        std::string lockMessage;
        lock = engine::DataFolderLock::Acquire(dataFolder, &lockMessage);
        if (!lock) {
            std::fprintf(stderr, "parabola: %s\n", lockMessage.c_str());
            return 3;
        }
        store = std::make_unique<engine::PreferenceStore>(dataFolder);
        store->Load();
    }
    // The game reaches the store through the profile's typed access.
    parabola::PlayerPrefManager::Install(store.get());
    if (options->Has("wins")) {
        int wins = -1;
        try {
            wins = std::stoi(options->Get("wins"));
        } catch (...) {
        }
        // Only a throwaway profile: the player's own records are never rewritten.
        if (!tempProfile || wins < 0) {
            std::fprintf(stderr,
                         "parabola: --wins takes a count of 0 or more and needs "
                         "--temp-profile\n");
            return 2;
        }
        parabola::StartRecordsAt(parabola::CurrentMatchRecords(), wins);
    }
    if (!tempProfile) {
        // Every change is made durable at the end of its frame; focus loss and quit also sync.
        engine::PreferenceStore* prefs = store.get();
        app.onFrameEnd = [prefs] { prefs->Flush(engine::FlushKind::EndOfFrame); };
        app.onFocusLost = [prefs] { prefs->Flush(engine::FlushKind::FocusLost); };
        app.onQuit = [prefs] { prefs->Flush(engine::FlushKind::Quit); };
    }
    // On every profile, so that a run and its replay (always on a throwaway profile) hold the
    // same objects; a memory-only store never fails a save, so there it never shows.
    parabola::InstallSaveFailureNotice(app.engine().scenes().persistent(), store.get());

    parabola::RegisterGame(app);
    if (options->Has("soak")) {
        int matches = WholeNumber(options->Get("soak"));
        int first = options->Has("first") ? WholeNumber(options->Get("first")) : 0;
        if (!options->headless || matches <= 0 || first < 0) {
            std::fprintf(stderr,
                         "parabola: --soak takes a number of matches and needs --headless; "
                         "--first takes an index of 0 or more\n");
            return 2;
        }
        parabola::SoakOptions soak;
        soak.matches = matches;
        soak.first = first;
        soak.seed = options->seed;
        soak.birds = options->Get("scene", "") == "birds";
        // A duel needs two heroes; a hunt is played by one.
        const size_t fewest = soak.birds ? 1 : 2;
        if (options->Has("heroes") &&
            (!parabola::ParseSoakHeroes(options->Get("heroes"), soak.heroes) ||
             soak.heroes.size() < fewest)) {
            std::fprintf(stderr,
                         "parabola: --heroes takes at least two hero ids 1..21, e.g. 1,2 (one "
                         "for birds hunts)\n");
            return 2;
        }
        soak.stopRequested = [] { return engine::App::StopRequested(); };
        parabola::SoakResult result = parabola::RunSoak(app.engine(), soak);
        for (const std::string& line : result.problems)
            std::printf("%s\n", line.c_str());
        std::printf("%s\n", parabola::SoakSummary(result).c_str());
        if (result.interrupted) return 130;
        return result.stuck == 0 && result.errors == 0 ? 0 : 1;
    }
    if (options->Has("layout-check")) {
        parabola::LayoutCheckResult result = parabola::RunLayoutCheck(
            app.engine(), options->Get("layout-check"), parabola::LayoutCheckSizes());
        for (const std::string& line : result.faults)
            std::printf("%s\n", line.c_str());
        for (const auto& sheet : result.sheets)
            std::printf("contact sheet: %s\n", sheet.string().c_str());
        std::printf("layout faults: %zu\n", result.faults.size());
        return result.faults.empty() ? 0 : 1;
    }
    replay.Attach(app, *store);
    // A player's own window comes back as it was left; replays keep the recorded screen.
    if (!options->headless && !tempProfile && !options->Has("replay"))
        parabola::RememberWindow(app, *store);
    if (!app.Init()) return 1;
    int status = replay.Finish(app, app.Run(first));
    if (!tempProfile && store->IsDirty()) {
        // The last save failed too: the run must not look like it kept the player's progress.
        std::fprintf(stderr, "parabola: progress could not be saved (%s)\n",
                     store->LastError().c_str());
        if (status == 0) status = 4;
    }
    return status;
}
