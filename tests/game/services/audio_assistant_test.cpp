// The sound service over the null backend: effects by name with the few-frame de-duplication,
// stored volumes and mutes, and the music cross-fade.
#include "game/services/audio_assistant.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "engine/audio/null_audio_backend.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

using engine::NullAudioBackend;
using engine::SourceChannel;

// The tests tell clips apart by name alone, so each clip holds one repeated sample value and only
// its length varies.
engine::AudioClipPtr Clip(const std::string& name, size_t samples = 441) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->samples.assign(samples, 1000);
    return clip;
}

// The service gets the same backend and store on every Create, so a test can read what reached the
// output and what was saved, and the store outlives any one service.
class AudioAssistantTest : public engine::testing::EngineTest {
  protected:
    // Can be called more than once in a test: each call adds a new "Audio" object over the same
    // backend and store. The "Empty" sound is listed without clips, which is a different case from
    // a name that is not listed.
    AudioAssistant* Create() {
        engine::Object* o = Make("Audio");
        auto* a = o->AddComponent<AudioAssistant>(backend, store);
        a->sounds = {{"UITouch", {Clip("touch")}},
                     {"BirdDie1", {Clip("bird a"), Clip("bird b")}},
                     {"Empty", {}}};
        a->tracks = {{"MainMenu", Clip("menu", 44100)},
                     {"GamePlay", Clip("play", 44100)},
                     {"GamePlay2", Clip("play2", 44100)}};
        a->InitConstant();
        return a;
    }
    // The instances and the mix buffer are static and would carry over into the next test. One
    // test also calls this halfway through, to make room for a second service.
    void TearDown() override {
        AudioAssistant::instance = nullptr;
        UiSoundPlayer::instance = nullptr;
        AudioAssistant::mixBuffer.clear();
    }
    // Takes the clip's name, not the sound's: "UITouch" is counted as "touch". The count runs from
    // the start of the test, since nothing clears the recorded shots.
    size_t ShotsOf(const std::string& clip) const {
        size_t n = 0;
        for (const auto& s : backend.OneShots())
            if (s.clipName == clip) ++n;
        return n;
    }
    // What the backend was last given, so a running fade shows here, while the service's
    // musicVolume() is the setting.
    float MusicVolume() const { return backend.State(SourceChannel::Music).volume; }

    NullAudioBackend backend;
    MemoryKeyValueStore store;
};

TEST_F(AudioAssistantTest, SameEffectTwiceInOneFramePlaysOnceAndAgainFourFramesLater) {
    Create();
    AudioAssistant::Shot("UITouch");
    AudioAssistant::Shot("UITouch");
    EXPECT_EQ(ShotsOf("touch"), 1u);
    Step(1);
    AudioAssistant::Shot("UITouch");
    EXPECT_EQ(ShotsOf("touch"), 1u) << "still within the buffer's few frames";
    // One frame and then three more make four since the shot that was heard.
    Step(3);
    AudioAssistant::Shot("UITouch");
    EXPECT_EQ(ShotsOf("touch"), 2u);
}

// The first shot comes before Create, so the static call must cope with a null instance. The
// others fail in different ways: a name not listed, a sound with no clips, and a name in the wrong
// case.
TEST_F(AudioAssistantTest, UnknownOrEmptySoundsAndNoServiceAreIgnored) {
    AudioAssistant::Shot("UITouch");  // no service yet
    EXPECT_TRUE(backend.OneShots().empty());
    AudioAssistant* a = Create();
    AudioAssistant::Shot("NoSuchSound");
    AudioAssistant::Shot("Empty");
    AudioAssistant::Shot("uitouch");  // names compare exactly
    EXPECT_TRUE(backend.OneShots().empty());
    EXPECT_EQ(a->GetSoundByName("BirdDie1")->clips.size(), 2u);
    EXPECT_EQ(a->GetSoundByName("Missing"), nullptr);
}

TEST_F(AudioAssistantTest, ASoundPicksAmongItsClipsAtFullScale) {
    Create();
    for (int i = 0; i < 40; ++i) {
        AudioAssistant::Shot("BirdDie1");
        // Three frames are enough to get past the de-duplication, so all 40 shots must be heard,
        // shared between the two clips.
        Step(3);
    }
    EXPECT_EQ(ShotsOf("bird a") + ShotsOf("bird b"), 40u);
    EXPECT_GT(ShotsOf("bird a"), 0u);
    EXPECT_GT(ShotsOf("bird b"), 0u);
    for (const auto& s : backend.OneShots()) {
        EXPECT_EQ(s.source, SourceChannel::Effects);
        EXPECT_FLOAT_EQ(s.scale, 1.0f);
    }
}

TEST_F(AudioAssistantTest, UiButtonsPlayThroughTheService) {
    Create();
    // Nothing here sets the UI player by hand: creating the service must be enough to connect it.
    UiSoundPlayer::Play("UITouch");
    EXPECT_EQ(ShotsOf("touch"), 1u);
}

TEST_F(AudioAssistantTest, FreshInstallPlaysMusicAtPointFourAndEffectsAtOne) {
    AudioAssistant* a = Create();
    EXPECT_FLOAT_EQ(a->musicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(a->sfxVolume(), 1.0f);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.4f);
    EXPECT_FLOAT_EQ(backend.State(SourceChannel::Effects).volume, 1.0f);
}

TEST_F(AudioAssistantTest, StoredVolumesAreAppliedAndChangesStored) {
    // A stored zero must count as a real setting and not fall back to the default of 0.4.
    store.SetFloat(AudioAssistant::KEY_MUSIC_VOLUME, 0.0f);
    store.SetFloat(AudioAssistant::KEY_SFX_VOLUME, 0.25f);
    AudioAssistant* a = Create();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(backend.State(SourceChannel::Effects).volume, 0.25f);
    a->ChangeMusicVolume(1.0f);
    a->ChangeSFXVolume(0.0f);
    // The keys are written out so that changing a constant's text, which would lose players' saved
    // volumes, fails here. The fallback of -1 tells a stored 0 from a missing value.
    EXPECT_FLOAT_EQ(store.GetFloat("Music Volume", -1.0f), 1.0f);
    EXPECT_FLOAT_EQ(store.GetFloat("SFX Volume", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(backend.State(SourceChannel::Effects).volume, 0.0f);
}

TEST_F(AudioAssistantTest, BothMutesSurviveARestart) {
    AudioAssistant* a = Create();
    a->MuteButton();
    a->QuietButton();
    EXPECT_TRUE(a->music->mute());
    EXPECT_TRUE(a->sfx->mute());
    EXPECT_EQ(store.GetInt("music_mute", -1), 1);
    // The key is spelled this way in saved data, so correcting the spelling would drop the stored
    // mute.
    EXPECT_EQ(store.GetInt("quite_mod", -1), 1);
    // One flush for each of the two presses; creating the service adds none.
    EXPECT_EQ(store.flushes, 2);
    EXPECT_FLOAT_EQ(backend.State(SourceChannel::Effects).volume, 0.0f);

    // A restart: the same store, a new service.
    scene().Destroy(a->gameObject());
    // The old service has to be gone before Create runs again, or the new one would count as a
    // duplicate and remove itself.
    Step(1);
    ASSERT_EQ(AudioAssistant::instance, nullptr);
    AudioAssistant* again = Create();
    EXPECT_TRUE(again->quiet_mode);
    EXPECT_TRUE(again->sfx->mute());
    EXPECT_TRUE(again->mute);
    EXPECT_TRUE(again->music->mute());

    // The press has to toggle from the restored state, so the first one after a restart turns the
    // effects back on.
    again->QuietButton();
    EXPECT_FALSE(again->sfx->mute());
    EXPECT_EQ(store.GetInt("quite_mod", -1), 0);
}

TEST_F(AudioAssistantTest, ASecondServiceRemovesItself) {
    AudioAssistant* first = Create();
    AudioAssistant* second = Create();
    // The duplicate is still allowed to exist until the frame has run.
    Step(1);
    EXPECT_EQ(AudioAssistant::instance, first);
    EXPECT_EQ(scene().Find("Audio"), first->gameObject());
    (void)second;
}

TEST_F(AudioAssistantTest, PauseAndPlayAgainActOnTheMusic) {
    AudioAssistant* a = Create();
    a->PlayMusic("MainMenu", 0.0f, 0.0f);
    Step(1);
    EXPECT_TRUE(a->music->IsPlaying());
    a->Pause();
    EXPECT_FALSE(a->music->IsPlaying());
    a->PlayAgain();
    EXPECT_TRUE(a->music->IsPlaying());
}

TEST(AudioFade, GainIsCounterOverDelayClamped) {
    struct Case {
        float counter, delay, gain;
    };
    // For example 0.15 / 0.3 gives 0.5, while 0.45 / 0.3 would be 1.5 and is held at 1. A zero
    // delay means full gain at once, with no division by zero.
    const Case cases[] = {{0.0f, 0.3f, 0.0f},  {0.15f, 0.3f, 0.5f}, {0.3f, 0.3f, 1.0f},
                          {0.45f, 0.3f, 1.0f}, {-0.1f, 0.3f, 0.0f}, {1.0f, 2.0f, 0.5f},
                          {0.1f, 0.0f, 1.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AudioAssistant::FadeGain(c.counter, c.delay), c.gain)
            << c.counter << " / " << c.delay;
}

// The volume written each frame of a fade in, then a fade out to the next track.
TEST_F(AudioAssistantTest, CrossFadeRisesToTheVolumeThenFallsAndSwitchesTrack) {
    AudioAssistant* a = Create();
    a->PlayMusic("MainMenu", 0.1f, 0.0f);  // 5 steps of 0.02
    EXPECT_EQ(a->currentTrack, "MainMenu");
    ASSERT_TRUE(a->music->clip());
    EXPECT_EQ(a->music->clip()->name, "menu");
    // Read before any frame runs: the volume must already be 0 when PlayMusic returns, or the
    // track would start with a burst at full volume.
    std::vector<float> rising{MusicVolume()};
    for (int i = 0; i < 6; ++i) {
        Step(1);
        rising.push_back(MusicVolume());
    }
    // Each step adds a fifth of the gain, and 0.2 * 0.4 is 0.08. The last value is one frame past
    // the end and shows that the volume holds.
    const float expected[] = {0.0f, 0.08f, 0.16f, 0.24f, 0.32f, 0.4f, 0.4f};
    for (size_t i = 0; i < rising.size(); ++i)
        EXPECT_NEAR(rising[i], expected[i], 1e-4f) << "frame " << i;
    EXPECT_FALSE(a->IsCrossFading());

    a->PlayMusic("GamePlay", 0.1f, 0.0f);
    std::vector<float> falling{MusicVolume()};
    for (int i = 0; i < 5; ++i) {
        Step(1);
        falling.push_back(MusicVolume());
    }
    // Down from full through 0.8, 0.6, ... and then the new track starts silent.
    EXPECT_NEAR(falling[0], 0.4f, 1e-4f);
    for (size_t i = 1; i < falling.size(); ++i)
        EXPECT_LT(falling[i], falling[i - 1] + 1e-6f) << "frame " << i;
    for (float v : falling)
        EXPECT_LE(v, 0.4f + 1e-6f) << "never above the music volume";
    // Fifteen more frames, enough for the rest of the fade out and the 0.1 s fade in of the new
    // track.
    StepSeconds(0.3f);
    EXPECT_EQ(a->music->clip()->name, "play");
    EXPECT_TRUE(a->music->IsPlaying());
    EXPECT_TRUE(backend.State(SourceChannel::Music).loop);
    EXPECT_NEAR(MusicVolume(), 0.4f, 1e-4f);
}

TEST_F(AudioAssistantTest, LongDelayNeverAsksForMoreThanTheMusicVolume) {
    AudioAssistant* a = Create();
    a->ChangeMusicVolume(1.0f);
    a->PlayMusic("MainMenu", 2.0f, 0.0f);
    float highest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Step(1);
        highest = std::max(highest, MusicVolume());
        // The fade takes 100 frames of 0.02 s. After 90 the gain is only about 0.9, so full volume
        // this early would mean the counter is not divided by the delay; it would pass 1 at frame
        // 50.
        if (i < 90) {
            EXPECT_LT(MusicVolume(), 1.0f) << "frame " << i;
        }
    }
    EXPECT_FLOAT_EQ(highest, 1.0f);
}

TEST_F(AudioAssistantTest, NewCrossFadeCancelsTheRunningOne) {
    AudioAssistant* a = Create();
    a->PlayMusic("MainMenu", 0.0f, 0.0f);
    Step(2);
    a->PlayMusic("GamePlay", 1.0f, 0.0f);  // a long fade out
    Step(5);
    a->PlayMusic("GamePlay2", 0.1f, 0.0f);
    // Runs past the 0.9 s the older fade had left, so a switch it still made would show up below.
    StepSeconds(1.5f);
    // The older fade would still be switching to "GamePlay" if it were running.
    EXPECT_EQ(a->music->clip()->name, "play2");
    EXPECT_EQ(a->currentTrack, "GamePlay2");
    EXPECT_NEAR(MusicVolume(), 0.4f, 1e-4f);
}

TEST_F(AudioAssistantTest, EmptyNameFadesOutAndStopsUnknownNameKeepsTheMusic) {
    AudioAssistant* a = Create();
    a->PlayMusic("MainMenu", 0.0f, 0.0f);
    Step(2);
    a->PlayMusic("NoSuchTrack", 0.1f, 0.0f);
    // Ten frames are twice the length of the fade, so a fade out wrongly begun for the unknown
    // name would have ended by now.
    Step(10);
    EXPECT_TRUE(a->music->IsPlaying());
    EXPECT_EQ(a->currentTrack, "MainMenu");
    a->PlayMusic("", 0.1f, 0.0f);
    Step(10);
    EXPECT_FALSE(a->music->IsPlaying());
    EXPECT_EQ(a->music->clip(), nullptr);
}

TEST_F(AudioAssistantTest, StartWaitsDelayStartFadeOut) {
    AudioAssistant* a = Create();
    a->PlayMusic("MainMenu", 0.0f, 0.5f);
    StepSeconds(0.4f);
    EXPECT_FALSE(a->music->IsPlaying());
    // 0.4 s falls short of the 0.5 s wait, and 0.6 s in total is past it.
    StepSeconds(0.2f);
    EXPECT_TRUE(a->music->IsPlaying());
}

// The start builds the clips on a worker: until they are in, effects are skipped and the music
// waits; variant choices draw the same random numbers either way, so runs repeat exactly.
class BackgroundLibraryTest : public AudioAssistantTest {
  protected:
    // The outline has the same names and the same number of variants as the built library, with
    // null in place of each clip, so a variant can be chosen before the clips exist. The worker
    // then blocks on the gate until the test sets the promise.
    AudioAssistant* CreatePending() {
        engine::Object* o = Make("Audio");
        auto* a = o->AddComponent<AudioAssistant>(backend, store);
        AudioLibrary outline;
        outline.sounds = {{"UITouch", {nullptr}}, {"BirdDie1", {nullptr, nullptr}}};
        outline.tracks = {{"MainMenu", nullptr}};
        std::shared_future<void> gate = release.get_future().share();
        a->LoadInBackground(std::move(outline), [gate] {
            gate.wait();
            AudioLibrary built;
            built.sounds = {{"UITouch", {Clip("touch")}},
                            {"BirdDie1", {Clip("bird a"), Clip("bird b")}}};
            built.tracks = {{"MainMenu", Clip("menu", 44100)}};
            return built;
        });
        a->InitConstant();
        return a;
    }
    // A promise gives out its future once, so CreatePending can run only once in a test.
    std::promise<void> release;
};

TEST_F(BackgroundLibraryTest, EffectsAreSkippedAndMusicWaitsUntilTheClipsAreIn) {
    AudioAssistant* a = CreatePending();
    AudioAssistant::Shot("UITouch");
    // Nothing asks for the track again after the release, so the service has to remember this
    // request.
    a->PlayMusic("MainMenu", 0.1f);
    Step(5);
    EXPECT_TRUE(backend.OneShots().empty());
    EXPECT_FALSE(backend.State(SourceChannel::Music).playing);
    EXPECT_TRUE(a->LibraryPending());

    release.set_value();
    // Frames here take almost no real time, so each turn also sleeps to let the worker thread
    // finish. The limit turns a stuck load into a failed assertion instead of a hang.
    for (int i = 0; i < 200 && a->LibraryPending(); ++i) {
        Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(a->LibraryPending());
    Step(30);
    const auto& music = backend.State(SourceChannel::Music);
    EXPECT_TRUE(music.playing);
    ASSERT_TRUE(music.clip);
    EXPECT_EQ(music.clip->name, "menu");
    EXPECT_NEAR(MusicVolume(), AudioAssistant::kDefaultMusicVolume, 1e-3f);
    AudioAssistant::Shot("UITouch");
    // Exactly one: the shot made while the clips were pending was dropped, not saved up for later.
    EXPECT_EQ(ShotsOf("touch"), 1u);
}

TEST_F(BackgroundLibraryTest, VariantChoicesDrawTheSameRandomNumbersBeforeTheClipsAreIn) {
    engine::Engine& e = engine::Engine::Current();
    auto drawAfterShots = [&](bool pending) {
        e.Seed(99);
        if (pending)
            CreatePending();
        else
            Create();
        for (int i = 0; i < 5; ++i) {
            AudioAssistant::Shot("BirdDie1");
            // Four frames apart, so no shot is lost to the de-duplication and each one makes its
            // choice.
            Step(4);
        }
        // The next number shows how far the stream has moved: equal values mean equal numbers of
        // draws.
        const int next = e.audioRandom.Range(0, 1000000);
        TearDown();
        return next;
    };
    const int ready = drawAfterShots(false);
    const int pending = drawAfterShots(true);
    // Held back until both runs are over, so all five pending shots came before the clips.
    release.set_value();
    EXPECT_EQ(ready, pending);
    // The draws are the audio stream's: it has moved, the simulation's has not.
    e.Seed(99);
    // Without this, the equality above would also hold if neither run had drawn anything.
    EXPECT_NE(ready, e.audioRandom.Range(0, 1000000));
}

// Sounds and music tracks draw their variants from the audio stream alone: whatever is played,
// the simulation's next draw is the one it would have been.
TEST_F(AudioAssistantTest, SoundsNeverMoveTheSimulationsRandomStream) {
    engine::Engine& e = engine::Engine::Current();
    e.Seed(5);
    // Taken from a separate generator with the same seed, so that working out the expected value
    // does not move the engine's own stream.
    const int expected = engine::Random(5).Range(0, 1000000);
    AudioAssistant* a = Create();
    for (int i = 0; i < 6; ++i) {
        AudioAssistant::Shot("BirdDie1");
        a->PlayMusic(i % 2 ? "GamePlay" : "MainMenu", 0.0f);
        Step(4);
    }
    // Makes sure the sounds really played; otherwise an unmoved stream would prove nothing.
    EXPECT_EQ(ShotsOf("bird a") + ShotsOf("bird b"), 6u);
    EXPECT_EQ(e.random.Range(0, 1000000), expected);
}

}  // namespace
}  // namespace parabola
