// parabola-bench: the figures every change is judged by, one `name: value` line each, all
// measured in the same run so their ratios mean something on a noisy machine. A figure that
// cannot be measured yet is reported as unavailable with the reason, and the run exits non-zero.
#include <SDL.h>
#include <box2d/box2d.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_module.h"
#include "bench/alloc_counter.h"
#include "bench/render_load_scene.h"
#include "content/sounds/game_sound_recipes.h"
#include "engine/audio/synth.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/backend.h"
#include "engine/render/render_floor.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "game/foundation/game_modes.h"
#include "game/foundation/scene_names.h"
#include "game/hub/game_catalogues.h"
#include "game/modes/duel_scene.h"
#include "game/profile/content_paths.h"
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

// The scene whose physics and frames are measured: a two-player duel between heroes 3 and 16,
// past its intro. (Shots and the computer opponent are not in yet, so it is a duel at rest.)
const char* kSimScene = "duel friends 3 v 16";

bool LoadDuel(engine::Engine& e) {
    if (!parabola::GameCatalogues::Current()) {
        if (auto error = parabola::LoadGameCatalogues(parabola::CatalogueDirectory())) {
            std::fprintf(stderr, "%s\n", error->c_str());
            return false;
        }
    }
    parabola::RegisterGameScenes(e.scenes());
    parabola::SetPendingDuelLaunch(
        parabola::DuelLaunch{static_cast<int>(parabola::TYPE_MODE::FRIENDS), 3, 16});
    e.scenes().LoadScene(std::string(parabola::kSceneAIOffline));
    e.scenes().ApplyPendingLoad();
    return true;
}

void MeasureSimulation() {
    engine::Engine e(11);
    if (!LoadDuel(e)) {
        Unavailable("frame_sim_us", "the duel scene could not be built");
        return;
    }
    const float dt = 1.0f / 60.0f;
    for (int i = 0; i < 300; ++i)
        e.StepFrame(dt);  // past the camera intro

    std::vector<double> frames;
    uint64_t allocs0 = AllocationCount();
    const int kFrames = 240;
    for (int i = 0; i < kFrames; ++i) {
        auto t0 = Clock::now();
        e.StepFrame(dt);
        frames.push_back(MicrosSince(t0));
    }
    double allocsPerFrame = double(AllocationCount() - allocs0) / kFrames;

    auto* physics = e.scenes().active().GetSystem<engine::PhysicsScene>();
    if (!physics) {
        Unavailable("box2d_step_us", "the measured scene has no physics");
        return;
    }
    std::vector<double> steps;
    for (int i = 0; i < kFrames; ++i) {
        auto t0 = Clock::now();
        physics->world.Native().Step(dt, 8, 3);
        steps.push_back(MicrosSince(t0));
    }
    double step = Median(steps), frame = Median(frames);
    Figure("box2d_step_us", step);
    Figure("frame_sim_us", frame);
    Figure("sim_overhead_ratio", step > 0 ? frame / step : 0.0);
    Figure("allocs_per_frame", allocsPerFrame);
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
// started with one frame and a screenshot and timed until it exits.
void MeasureStartup() {
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    std::filesystem::path game = self.parent_path() / "parabola";
    if (!std::filesystem::exists(game)) {
        Unavailable("startup_ms", "the parabola binary is not beside parabola-bench");
        return;
    }
    std::filesystem::path shot =
        std::filesystem::temp_directory_path() / "parabola-bench-start.png";
    std::filesystem::path data = std::filesystem::temp_directory_path() / "parabola-bench-data";
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        auto t0 = Clock::now();
        pid_t pid = fork();
        if (pid == 0) {
            setenv("PARABOLA_DATA_DIR", data.c_str(), 1);
            std::string arg = "0:" + shot.string();
            freopen("/dev/null", "w", stderr);
            execl(game.c_str(), "parabola", "--headless", "--frames", "1", "--screenshot",
                  arg.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Unavailable("startup_ms", "the game did not start and exit cleanly");
            return;
        }
        runs.push_back(MicrosSince(t0) / 1000.0);
    }
    Figure("startup_ms", Median(runs));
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

}  // namespace

int main() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    std::printf("# simulated scene: %s\n", kSimScene);
    MeasureSimulation();
    MeasureRender();
    MeasureSynth();
    MeasureStartup();
    MeasureMatchSpeed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    Figure("peak_rss_mb", usage.ru_maxrss / 1024.0);
    return g_unavailable == 0 ? 0 : 1;
}
