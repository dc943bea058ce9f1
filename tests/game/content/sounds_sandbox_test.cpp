// The "sounds" sandbox builds headless and walks through the catalogue without trouble.
#include <gtest/gtest.h>

#include "content/services_sandboxes.h"
#include "engine/app/sandbox.h"
#include "engine/core/object.h"
#include "game/services/audio_assistant.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

// Loads the sandbox scene, lets it run for 80 simulated seconds and inspects the audio service it
// leaves in AudioAssistant::instance.
TEST(SoundsSandbox, PlaysThroughTheGameSoundService) {
    engine::Engine engine(5);
    engine::SandboxRegistry registry;
    RegisterServicesSandboxes(registry);
    ASSERT_TRUE(registry.Has("sounds"));
    registry.RegisterScenes(engine.scenes());
    engine.scenes().LoadScene(engine::SandboxRegistry::SceneName("sounds"));
    // LoadScene only requests the scene; the service and the Jukebox can be looked up once the
    // pending load is applied.
    engine.scenes().ApplyPendingLoad();
    ASSERT_NE(AudioAssistant::instance, nullptr);
    EXPECT_GT(AudioAssistant::instance->sounds.size(), 50u);
    EXPECT_EQ(AudioAssistant::instance->tracks.size(), 3u);
    EXPECT_NE(engine.scenes().active().Find("Jukebox"), nullptr);
    // 60 * 80 = 4800 frames of 1/60 second. A longer catalogue of effects may need more before a
    // track is playing.
    for (int i = 0; i < 60 * 80; ++i)
        engine.StepFrame(1.0f / 60.0f);  // every effect, then into the music
    EXPECT_FALSE(AudioAssistant::instance->currentTrack.empty());
    engine.scenes().LoadScene(engine::SandboxRegistry::SceneName("sounds"));
    engine.scenes().ApplyPendingLoad();
    EXPECT_NE(AudioAssistant::instance, nullptr) << "a reload brings a fresh service";
}

}  // namespace
}  // namespace parabola
