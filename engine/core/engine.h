// The running engine: time, input, the random source, scenes and templates. One is current at a
// time (the app's, or a test's); components reach it through Engine::Current().
#pragma once

#include <memory>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/sequence.h"
#include "engine/core/templates.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

class Engine {
  public:
    // Headless engines get a manual clock advanced by the frame time, so runs repeat exactly.
    explicit Engine(uint64_t seed = 1, std::unique_ptr<Clock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Seeds the simulation's stream with `seed` and the audio stream from it.
    void Seed(uint64_t seed);
    static uint64_t AudioSeed(uint64_t seed);

    Time time;
    Input input;
    Random random;
    // What is only heard (which variant of a sound, which music track) draws from its own
    // stream, so that a sound played or skipped never moves the simulation's draws.
    Random audioRandom;
    TemplateRegistry templates;
    SceneManager& scenes() { return *scenes_; }
    Clock& clock() { return *clock_; }

    // One simulation frame without rendering: time, physics, updates, sequences, late updates,
    // end of frame. realDelta is the frame's real duration (clipped to maximumDeltaTime).
    void BeginFrame(float realDelta);
    void SimulateFrame();
    // After rendering: end-of-frame waits, deferred destruction, a pending scene load.
    void EndFrame();
    // All three with a fixed frame time (tests and headless runs).
    void StepFrame(float dt);

    const SequenceClock* sequenceClock() const { return &sequenceClock_; }

  private:
    std::unique_ptr<Clock> clock_;
    SequenceClock sequenceClock_;
    std::unique_ptr<SceneManager> scenes_;
    double startReal_ = 0.0;
    Engine* previous_ = nullptr;
};

}  // namespace engine
