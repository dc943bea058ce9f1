#include "engine/core/engine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/frame_pool.h"
#include "engine/core/log.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
constexpr std::size_t kSequenceFramesReady = 8;
constexpr std::size_t kSequenceFrameBytes = 1024;
// Small frames (waits in a loop, timers) run many at once: a bouncing weapon starts one per bounce.
constexpr std::size_t kSmallSequenceFramesReady = 24;
constexpr std::size_t kSmallSequenceFrameBytes = 256;
}  // namespace

Engine::Engine(uint64_t seed, std::unique_ptr<Clock> clock)
    : random(seed),
      audioRandom(AudioSeed(seed)),
      clock_(clock ? std::move(clock) : std::make_unique<ManualClock>()) {
    startReal_ = clock_->Now();
    scenes_ = std::make_unique<SceneManager>(&sequenceClock_);
    // Sequences start and end all through a duel; their frames come from the pool.
    ReserveSequenceFrames(kSequenceFramesReady, kSequenceFrameBytes);
    ReserveSequenceFrames(kSmallSequenceFramesReady, kSmallSequenceFrameBytes);
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Scenes go first, while this engine is still current for their OnDestroy hooks.
    scenes_.reset();
    g_current = previous_;
}

Engine& Engine::Current() {
    if (!g_current) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

void Engine::Seed(uint64_t seed) {
    random.Seed(seed);
    audioRandom.Seed(AudioSeed(seed));
}

uint64_t Engine::AudioSeed(uint64_t seed) {
    // Another start point of the same generator, so the two streams never run in step.
    return seed ^ 0xA5D10A5D10A5D10Aull;
}

void Engine::BeginFrame(float realDelta) {
    if (auto* manual = dynamic_cast<ManualClock*>(clock_.get())) manual->Advance(realDelta);
    // Only the game's delta is clipped; a manual clock has already advanced by the full amount.
    // With a maximum of 0.1 and a time scale of 0.5, a 0.5 s frame gives deltaTime 0.05 while real
    // time moves 0.5.
    float dt = std::min(std::max(realDelta, 0.0f), time.maximumDeltaTime);
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * time.timeScale;
    time.time += time.deltaTime;
    time.unscaledTime += dt;
    time.realtimeSinceStartup = clock_->Now() - startReal_;
    ++time.frameCount;
    sequenceClock_ = {time.time, time.realtimeSinceStartup, time.frameCount};
}

void Engine::SimulateFrame() {
    // Each phase covers all scenes before the next begins, so LateUpdate sees the finished updates
    // of other scenes too.
    scenes_->ForEachScene([&](Scene& s) { s.FixedPhase(time); });
    scenes_->ForEachScene([](Scene& s) { s.UpdatePhase(); });
    scenes_->ForEachScene([](Scene& s) { s.SequencePhase(); });
    scenes_->ForEachScene([](Scene& s) { s.LateUpdatePhase(); });
    scenes_->ForEachScene([&](Scene& s) { s.PostUpdatePhase(time); });
}

void Engine::EndFrame() {
    scenes_->ForEachScene([](Scene& s) { s.EndOfFramePhase(); });
    scenes_->ApplyPendingLoad();
}

void Engine::StepFrame(float dt) {
    BeginFrame(dt);
    SimulateFrame();
    EndFrame();
}

}  // namespace engine
