// parabola-bench: the figures every change is judged by, one `name: value` line each, all
// measured in the same run so their ratios mean something on a noisy machine. A figure that
// cannot be measured yet is reported as unavailable with the reason, and the run exits non-zero.
#include <SDL.h>
#include <box2d/box2d.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_module.h"
#include "bench/alloc_counter.h"
#include "bench/render_load_scene.h"
#include "content/arenas/arena_catalogue.h"
#include "content/sounds/game_sound_recipes.h"
#include "engine/audio/synth.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/backend.h"
#include "engine/render/render_floor.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/storage/preference_store.h"
#include "game/duel/duel_content.h"
#include "game/duel/map_controller.h"
#include "game/duel/match_records.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/game_modes.h"
#include "game/foundation/hero_ids.h"
#include "game/foundation/scene_names.h"
#include "game/hub/game_catalogues.h"
#include "game/modes/duel_scene.h"
#include "game/profile/content_paths.h"
#include "game/profile/player_pref_manager.h"
#include "game/profile/pref_keys.h"
#include "game/profile/recorded_date.h"
#include "game/profile/wall_clock.h"
#include "game/soak/soak_runner.h"

namespace {
using Clock = std::chrono::steady_clock;

double MicrosSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

int g_unavailable = 0;
void Figure(const char* name, double value) {
    std::printf("%s: %.3f\n", name, value);
}
void Unavailable(const char* name, const char* why) {
    std::printf("%s: unavailable (%s)\n", name, why);
    ++g_unavailable;
}

// The scene whose allocations at rest are counted: a two-player duel between heroes 3 and 16,
// past its intro. The simulation figures come from whole autopilot duels.
const char* kSimScene = "duel friends 3 v 16";

// The won matches the measured duel starts from (PARABOLA_BENCH_WINS, for trying other arenas).
int RecordedWins() {
    const char* wins = std::getenv("PARABOLA_BENCH_WINS");
    return wins ? std::atoi(wins) : 0;
}

// The one arena a duel is played on when the bench names it.
std::vector<const parabola::ArenaData*> g_onlyArena;

// With an arena given, the duel's arena lists hold that arena alone (until the game's scenes
// are registered again, which puts the game's lists back).
bool LoadDuel(engine::Engine& e, const parabola::ArenaData* arena = nullptr) {
    if (!parabola::GameCatalogues::Current()) {
        if (auto error = parabola::LoadGameCatalogues(parabola::CatalogueDirectory())) {
            std::fprintf(stderr, "%s\n", error->c_str());
            return false;
        }
    }
    parabola::RegisterGameScenes(e.scenes());
    if (arena) {
        g_onlyArena = {arena};
        parabola::DuelContent& content = parabola::DuelContent::Get();
        content.arenasTutorial = content.arenasEasy = content.arenasFull = &g_onlyArena;
    }
    // The same arena whatever ran before (the arena follows the won matches on record).
    parabola::StartRecordsAt(parabola::CurrentMatchRecords(), RecordedWins());
    parabola::SetPendingDuelLaunch(
        parabola::DuelLaunch{static_cast<int>(parabola::TYPE_MODE::FRIENDS), 3, 16});
    e.scenes().LoadScene(std::string(parabola::kSceneAIOffline));
    e.scenes().ApplyPendingLoad();
    return true;
}

// Allocations per frame in a duel at rest, past its intro.
void MeasureSteadyAllocations() {
    engine::Engine e(11);
    if (!LoadDuel(e)) {
        Unavailable("allocs_per_frame", "the duel scene could not be built");
        return;
    }
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 300; ++i)
        e.StepFrame(dt);  // past the camera intro
    uint64_t allocs0 = AllocationCount();
    const int kFrames = 240;
    for (int i = 0; i < kFrames; ++i)
        e.StepFrame(dt);
    Figure("allocs_per_frame", double(AllocationCount() - allocs0) / kFrames);
}

// True while a dynamic body moves: a projectile in flight or a ragdoll knocked back.
bool PhysicsAtWork(engine::SceneManager& scenes) {
    bool working = false;
    scenes.ForEachScene([&](engine::Scene& s) {
        auto* physics = s.GetSystem<engine::PhysicsScene>();
        if (!physics || working) return;
        for (b2Body* b = physics->world.Native().GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_dynamicBody && b->IsAwake() && b->IsEnabled() &&
                b->GetLinearVelocity().LengthSquared() > 1e-4f) {
                working = true;
                return;
            }
    });
    return working;
}

double NativeStepMillis(engine::SceneManager& scenes) {
    double ms = 0.0;
    scenes.ForEachScene([&](engine::Scene& s) {
        if (auto* physics = s.GetSystem<engine::PhysicsScene>())
            ms += physics->world.NativeStepMillis();
    });
    return ms;
}

// Whole autopilot duels, frame by frame: the simulation time of every frame, and in the frames
// where the physics does real work (a shot flies, a ragdoll moves) also the time inside Box2D's
// step and the allocations. One duel per hero (the soak's order: each hero in turn as the local
// duelist, against a different opponent, in every mode): the heroes' shots and skills differ
// far more than two duels show.
void MeasureSimulation() {
    engine::Engine e(31);
    parabola::RegisterGameScenes(e.scenes());
    parabola::SoakOptions options;
    options.matches = parabola::kHeroCount;
    options.seed = 31;
    double allFrames = 0, workSim = 0, workStep = 0;
    long frames = 0, workFrames = 0;
    uint64_t workAllocs = 0;
    options.stepFrame = [&](engine::Engine& eng, float dt) {
        // A scene load inside the frame swaps the worlds; such a frame is not a physics frame.
        const bool working = PhysicsAtWork(eng.scenes());
        const double step0 = NativeStepMillis(eng.scenes());
        const uint64_t allocs0 = AllocationCount();
        const auto t0 = Clock::now();
        eng.BeginFrame(dt);
        eng.SimulateFrame();
        const double sim = MicrosSince(t0);
        const uint64_t allocs = AllocationCount() - allocs0;
        const double step = (NativeStepMillis(eng.scenes()) - step0) * 1000.0;
        eng.EndFrame();
        allFrames += MicrosSince(t0);
        ++frames;
        if (working && step >= 0.0 && PhysicsAtWork(eng.scenes())) {
            workSim += sim;
            workStep += step;
            workAllocs += allocs;
            ++workFrames;
        }
    };
    parabola::SoakResult r = parabola::RunSoak(e, options);
    if (r.ended == 0 || frames == 0) {
        Unavailable("frame_sim_us", "no autopilot duel ended");
        return;
    }
    Figure("frame_sim_us", allFrames / double(frames));
    if (workFrames == 0 || workStep <= 0.0) {
        Unavailable("sim_overhead_ratio", "no frame of the duels moved a dynamic body");
        return;
    }
    Figure("physics_frames", double(workFrames));
    Figure("box2d_step_us", workStep / double(workFrames));
    Figure("sim_overhead_ratio", workSim / workStep);
    Figure("allocs_per_frame_shot", double(workAllocs) / double(workFrames));
}

// A real duel frame drawn offscreen at 1280x720, past its intro; returns the median in µs. With
// an arena given, -1 unless the duel is played there.
double MeasureDuelRender(int w, int h, const parabola::ArenaData* arena = nullptr) {
    engine::BackendOptions opts;
    opts.kind = engine::BackendKind::Offscreen;
    opts.width = w;
    opts.height = h;
    auto backend = engine::CreateRenderBackend(opts);
    if (!backend) return -1.0;
    engine::Engine e(11);
    if (!LoadDuel(e, arena)) return -1.0;
    engine::RenderSystem render;
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 300; ++i)
        e.StepFrame(dt);
    const parabola::SceneGameManager* game = parabola::SceneGameManager::instance;
    if (arena && !(game && game->mapController && game->mapController->arena == arena)) return -1.0;
    std::vector<double> frames;
    for (int i = 0; i < 40; ++i) {
        e.BeginFrame(dt);
        e.SimulateFrame();
        auto t0 = Clock::now();
        render.Render(e.scenes(), *backend);
        backend->EndFrame();
        if (i >= 5) frames.push_back(MicrosSince(t0));
        e.EndFrame();
    }
    return Median(frames);
}

// The duel frame on every arena the game has, one at a time; each arena's median is printed, and
// the worst is returned (-1 when one could not be drawn).
double MeasureDuelRenderEveryArena(int w, int h) {
    double worst = -1.0;
    for (const parabola::ArenaData* arena : parabola::AllArenas()) {
        const double us = MeasureDuelRender(w, h, arena);
        if (us < 0) return -1.0;
        std::string name = "duel_render_us_";
        for (char c : arena->name)
            name += std::isalnum(static_cast<unsigned char>(c))
                        ? char(std::tolower(static_cast<unsigned char>(c)))
                        : '_';
        Figure(name.c_str(), us);
        worst = std::max(worst, us);
    }
    return worst;
}

void MeasureRender() {
    const int w = 1280, h = 720;
    auto floorBackend = engine::SdlRenderBackend::CreateOffscreen(w, h);
    engine::BackendOptions opts;
    opts.kind = engine::BackendKind::Offscreen;
    auto backend = engine::CreateRenderBackend(opts);
    if (!floorBackend || !backend) {
        Unavailable("render_floor_us", "no offscreen renderer");
        Unavailable("frame_render_us", "no offscreen renderer");
        return;
    }
    SDL_Renderer* r = floorBackend->sdlRenderer();
    std::vector<double> floor, frames;
    for (int i = 0; i < 40; ++i) {
        auto t0 = Clock::now();
        SDL_SetRenderDrawColor(r, 30, 30, 40, 255);
        SDL_RenderClear(r);
        engine::DrawRenderFloorLoad(r);
        SDL_RenderPresent(r);
        if (i >= 5) floor.push_back(MicrosSince(t0));
    }
    engine::Engine e(1);
    e.scenes().Register("render-load", [&](engine::Scene& s) { BuildRenderLoadScene(s, w, h); });
    e.scenes().LoadScene("render-load");
    e.scenes().ApplyPendingLoad();
    engine::RenderSystem render;
    for (int i = 0; i < 40; ++i) {
        auto t0 = Clock::now();
        e.BeginFrame(1.0f / 60.0f);
        e.SimulateFrame();
        render.Render(e.scenes(), *backend);
        backend->EndFrame();
        e.EndFrame();
        if (i >= 5) frames.push_back(MicrosSince(t0));
    }
    double f = Median(floor), fr = Median(frames);
    Figure("render_floor_us", f);
    Figure("frame_render_us", fr);
    Figure("render_overhead_ratio", f > 0 ? fr / f : 0.0);
    // The worst arena's duel frame.
    const double duel = MeasureDuelRenderEveryArena(w, h);
    if (duel < 0) {
        Unavailable("duel_render_us", "the duel could not be drawn offscreen on every arena");
        return;
    }
    Figure("duel_render_us", duel);
    Figure("duel_render_ratio", f > 0 ? duel / f : 0.0);
}

void MeasureSynth() {
    auto t0 = Clock::now();
    size_t samples = 0;
    // Every effect variant and music loop the game builds at start-up.
    for (const auto& entry : parabola::GameEffectRecipes())
        for (const auto& recipe : entry.variants)
            samples += engine::Synth::Build(recipe).samples.size();
    for (const auto& recipe : parabola::GameMusicRecipes())
        samples += engine::Synth::Build(recipe).samples.size();
    Figure("sound_synth_ms", MicrosSince(t0) / 1000.0);
    if (samples == 0) Unavailable("sound_synth_samples", "no recipe made any sound");
}

// Process start to the first presented offscreen frame, measured from outside: the game is
// started headless for one frame and writes a byte to a pipe once that frame is presented
// (PARABOLA_FIRST_FRAME_FD), so neither a PNG nor the shutdown is counted.
void MeasureStartup() {
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    std::filesystem::path game = self.parent_path() / "parabola";
    if (!std::filesystem::exists(game)) {
        Unavailable("startup_ms", "the parabola binary is not beside parabola-bench");
        return;
    }
    std::filesystem::path data = std::filesystem::temp_directory_path() / "parabola-bench-data";
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        int marks[2];
        if (pipe(marks) != 0) {
            Unavailable("startup_ms", "no pipe");
            return;
        }
        auto t0 = Clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            close(marks[0]);
            setenv("PARABOLA_DATA_DIR", data.c_str(), 1);
            setenv("PARABOLA_FIRST_FRAME_FD", std::to_string(marks[1]).c_str(), 1);
            freopen("/dev/null", "w", stderr);
            execl(game.c_str(), "parabola", "--headless", "--frames", "1",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(marks[1]);
        char byte = 0;
        const bool marked = read(marks[0], &byte, 1) == 1;
        const double ms = MicrosSince(t0) / 1000.0;
        close(marks[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!marked || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Unavailable("startup_ms", "the game did not present a frame and exit cleanly");
            return;
        }
        runs.push_back(ms);
    }
    Figure("startup_ms", Median(runs));
}

// The duel frame alone, on every arena (for profiling the duel's drawing).
void MeasureDuelRenderOnly() {
    const double duel = MeasureDuelRenderEveryArena(1280, 720);
    if (duel < 0)
        Unavailable("duel_render_us", "the duel could not be drawn offscreen on every arena");
    else
        Figure("duel_render_us", duel);
}

// Game seconds per wall-clock second over whole autopilot duels, headless with no renderer.
void MeasureMatchSpeed() {
    engine::Engine e(21);
    parabola::RegisterGameScenes(e.scenes());
    parabola::SoakOptions options;
    options.matches = 4;
    options.seed = 21;
    auto t0 = Clock::now();
    parabola::SoakResult r = parabola::RunSoak(e, options);
    double wall = MicrosSince(t0) / 1e6;
    if (r.ended == 0 || wall <= 0) {
        Unavailable("match_speedup", "no autopilot duel ended");
        return;
    }
    Figure("match_speedup", e.time.time / wall);
}

// CPU a resting lobby costs, as a share of one core: the real game in a window (SDL's dummy
// video driver, so its software renderer) on a returning player's lobby that nobody touches,
// paced by its own frame loop. The game's CPU time (user and system, all its threads) is read
// twice while the lobby rests, a few seconds of real time apart, so that neither its start-up
// (the sound synthesis varies a lot on a busy machine) nor its first seconds count.
void MeasureIdleCpu() {
    const char* name = "idle_cpu_percent";
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    std::filesystem::path game = self.parent_path() / "parabola";
    if (!std::filesystem::exists(game)) {
        Unavailable(name, "the parabola binary is not beside parabola-bench");
        return;
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("parabola-bench-idle-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
        // Past the first-time duel, with today's daily reward already offered: the lobby
        // opens nothing over itself.
        engine::PreferenceStore store(data);
        store.Load();
        store.SetInt(parabola::pref_key::kFirstTimeTutorial, 0);
        parabola::RecordDate(parabola::PlayerPrefManager(store),
                             parabola::pref_key::kDailyRewardOffered, parabola::WallClock::Now());
        store.Flush();
    }
    std::fflush(nullptr);  // the child must not print what we have buffered
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("PARABOLA_DATA_DIR", data.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(game.c_str(), "parabola", "--window", "1280x720", "--scene", "lobby",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // The child's CPU seconds so far (utime and stime of /proc/PID/stat), or -1.
    auto cpuSeconds = [pid]() -> double {
        std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
        if (!f) return -1.0;
        char line[1024] = {};
        const size_t n = std::fread(line, 1, sizeof line - 1, f);
        std::fclose(f);
        line[n] = 0;
        // Fields after the command name (which may hold spaces) start after its ')'.
        const char* p = std::strrchr(line, ')');
        unsigned long long utime = 0, stime = 0;
        if (!p || std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu",
                              &utime, &stime) != 2)
            return -1.0;
        return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
    };
    auto alive = [pid] {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) == 0;
    };
    // The lobby rests 3 s after its last input; the reading starts well after that.
    const double restFrom = 5.0, restTo = 15.0;
    const auto t0 = Clock::now();
    double cpu0 = -1.0, cpu1 = -1.0, wall0 = 0.0, wall1 = 0.0;
    bool ok = pid > 0;
    while (ok) {
        const double t = MicrosSince(t0) / 1e6;
        if (!alive()) {
            ok = false;
        } else if (cpu0 < 0 && t >= restFrom) {
            cpu0 = cpuSeconds();
            wall0 = MicrosSince(t0) / 1e6;
        } else if (t >= restTo) {
            cpu1 = cpuSeconds();
            wall1 = MicrosSince(t0) / 1e6;
            break;
        }
        usleep(20000);
    }
    int status = 0;
    if (pid > 0) {
        kill(pid, SIGTERM);  // stopped as the system stops it: a quit event
        waitpid(pid, &status, 0);
    }
    std::filesystem::remove_all(data);
    if (!ok || cpu0 < 0 || cpu1 < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Unavailable(name, "the game did not run in a window and stop cleanly");
        return;
    }
    Figure(name, (cpu1 - cpu0) / (wall1 - wall0) * 100.0);
}

}  // namespace

// With arguments, only the named groups run (simulation, render, duel-render, synth, startup,
// match, idle), for profiling one of them; without, all of them.
int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    auto wanted = [&](const char* group) {
        if (argc < 2) return true;
        for (int i = 1; i < argc; ++i)
            if (std::string(argv[i]) == group) return true;
        return false;
    };
    std::printf("# simulated scene: %s\n", kSimScene);
    if (wanted("simulation")) {
        MeasureSteadyAllocations();
        MeasureSimulation();
    }
    if (wanted("render")) MeasureRender();
    if (argc > 1 && wanted("duel-render")) MeasureDuelRenderOnly();
    if (wanted("synth")) MeasureSynth();
    if (wanted("startup")) MeasureStartup();
    if (wanted("match")) MeasureMatchSpeed();
    if (wanted("idle")) MeasureIdleCpu();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Figure("peak_rss_mb", usage.ru_maxrss / 1024.0);
    return g_unavailable == 0 ? 0 : 1;
}
