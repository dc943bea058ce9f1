/*
 * Checks that a scene change waits for the end of the frame and spares objects marked as
 * persistent, and that a whole run can be repeated from its seed. The repeat test builds a fresh
 * engine for each run and compares hashes of the final scene state, so any source of chance
 * outside the engine's generator would show up as a mismatch.
 */
#include "engine/core/scene_manager.h"

#include <gtest/gtest.h>

#include "engine/core/state_hash.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using SceneManagerTest = testing::EngineTest;

TEST_F(SceneManagerTest, LoadAppliesAtEndOfFrameAndKeepsPersistentObjects) {
    int built = 0;
    engine.scenes().Register("next", [&](Scene& s) {
        ++built;
        s.CreateObject("fresh");
    });
    Object* keep = Make("hub");
    engine.scenes().DontDestroyOnLoad(keep);
    Object* gone = Make("local");
    ObjectHandle keepHandle = keep->handle(), goneHandle = gone->handle();

    // An unknown name is refused through the return value and does not get in the way of the valid
    // request after it.
    EXPECT_FALSE(engine.scenes().LoadScene("missing"));
    EXPECT_TRUE(engine.scenes().LoadScene("next"));
    EXPECT_EQ(built, 0);  // not before the end of the frame
    EXPECT_EQ(engine.scenes().active().name(), "test");
    Step();
    EXPECT_EQ(built, 1);
    EXPECT_EQ(engine.scenes().active().name(), "next");
    EXPECT_EQ(keepHandle.Get(), keep);
    EXPECT_EQ(goneHandle.Get(), nullptr);
    EXPECT_NE(engine.scenes().active().Find("fresh"), nullptr);
    // Marking the object moved it to the persistent scene, which is why replacing the active one
    // leaves it alone.
    EXPECT_EQ(keep->scene(), &engine.scenes().persistent());
}

// Mixes float and integer draws, so the state depends on the order of draws across components.
struct Drifter : Component {
    void Update() override {
        transform().localPosition.x += random().Range(-1.0f, 1.0f);
        transform().localRotation += float(random().Range(0, 10));
    }
};

uint64_t RunDrift(uint64_t seed) {
    Engine e(seed);
    e.scenes().Register("s", [](Scene& s) {
        for (int i = 0; i < 5; ++i)
            s.CreateObject("d" + std::to_string(i))->AddComponent<Drifter>();
    });
    e.scenes().LoadScene("s");
    // Applied by hand, as a load otherwise waits for the end of a frame; this way all 120 steps
    // move the drifters.
    e.scenes().ApplyPendingLoad();
    for (int i = 0; i < 120; ++i)
        e.StepFrame(1.0f / 60.0f);
    return HashScenes(e.scenes());
}

TEST(Determinism, SameSeedSameStateHash) {
    EXPECT_EQ(RunDrift(3), RunDrift(3));
    // Different seeds must differ too, or a hash that ignored the transforms would pass the first
    // check.
    EXPECT_NE(RunDrift(3), RunDrift(4));
}

}  // namespace
}  // namespace engine
