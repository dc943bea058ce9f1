// A test fixture that boots a headless engine (manual clock, seeded random) with one empty
// scene, and steps frames of a fixed length.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine::testing {

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() : engine(7) {
        engine.scenes().Register("test", [](Scene&) {});
        engine.scenes().LoadScene("test");
        engine.scenes().ApplyPendingLoad();
    }

    Scene& scene() { return engine.scenes().active(); }
    Object* Make(const std::string& name, Object* parent = nullptr) {
        return scene().CreateObject(name, parent);
    }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i)
            engine.StepFrame(dt);
    }
    // Steps until the game time has advanced by at least the given seconds.
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f) {
        int frames = int(std::ceil(seconds / dt - 1e-4f));
        Step(frames, dt);
    }

    Engine engine;
};

}  // namespace engine::testing
