/*
 * Drives sound sources and a clip playlist against a backend that records what it is told, so the
 * checks read its state and not real sound. A source passes clip, loop and volume on to the
 * backend channel it was made for, and the tests compare both sides. The playlist fires its clips
 * as one-shots through a source and moves on by the time given to its update, so whole seconds
 * pass in a short loop. The backend is declared before the sources, which hold on to it.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/clip_playlist.h"
#include "engine/audio/null_audio_backend.h"

namespace engine {
namespace {

AudioClipPtr Clip(const char* name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    // The samples are all zero, since the tests here depend on a clip's name and length and not on
    // its sound.
    clip->samples.resize(size_t(seconds * float(clip->sampleRate)));
    return clip;
}

TEST(AudioSource, DrivesItsChannelOfTheBackend) {
    NullAudioBackend backend;
    AudioSource music(backend, SourceChannel::Music);
    AudioSource sfx(backend, SourceChannel::Effects);
    auto track = Clip("track", 2.0f);

    music.SetClip(track);
    music.SetLoop(true);
    music.SetVolume(0.4f);
    music.Play();
    // Taken once as a reference: the later volume checks need it to follow the backend's live
    // state.
    const auto& m = backend.State(SourceChannel::Music);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(m.clip, track);
    EXPECT_TRUE(m.loop);
    EXPECT_FLOAT_EQ(m.volume, 0.4f);
    EXPECT_FALSE(sfx.IsPlaying()) << "sources are independent";

    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    music.Resume();
    EXPECT_TRUE(music.IsPlaying());

    // Mute keeps playing at zero and gives the volume back afterwards.
    music.SetMute(true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(m.volume, 0.0f);
    // A volume set while muted is remembered but held back: the backend stays at 0 and gets 0.9 on
    // unmute.
    music.SetVolume(0.9f);
    EXPECT_EQ(m.volume, 0.0f);
    music.SetMute(false);
    EXPECT_FLOAT_EQ(m.volume, 0.9f);
    // Volume is clamped at the top, so 3.0 becomes 1.0.
    music.SetVolume(3.0f);
    EXPECT_EQ(music.volume(), 1.0f);

    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    // With no clip there is nothing to start, so Play leaves the source stopped.
    music.SetClip(nullptr);
    music.Play();
    EXPECT_FALSE(music.IsPlaying());
}

TEST(AudioSource, OneShotsCarryTheirScaleAndLeaveTheMainClip) {
    NullAudioBackend backend;
    AudioSource sfx(backend, SourceChannel::Effects);
    sfx.SetClip(Clip("loop", 1.0f));
    sfx.Play();
    sfx.PlayOneShot(Clip("hit", 0.1f), 0.5f);
    // A null clip is dropped without a record, which is why the count below is 1 and not 2.
    sfx.PlayOneShot(nullptr);
    ASSERT_EQ(backend.OneShots().size(), 1u);
    EXPECT_EQ(backend.OneShots()[0].clipName, "hit");
    EXPECT_FLOAT_EQ(backend.OneShots()[0].scale, 0.5f);
    EXPECT_EQ(backend.OneShots()[0].source, SourceChannel::Effects);
    EXPECT_TRUE(sfx.IsPlaying());
}

TEST(ClipPlaylist, PlaysEachClipAfterThePreviousEndsAndTheGap) {
    NullAudioBackend backend;
    AudioSource sfx(backend, SourceChannel::Effects);
    ClipPlaylist list(sfx, {Clip("a", 0.5f), Clip("b", 0.2f), Clip("c", 0.1f)}, 0.25f);
    std::vector<std::pair<int, std::string>> heard;  // (frame, clip)
    // The limit of 120 frames, two seconds, ends the loop even if the playlist never finishes.
    for (int frame = 0; frame < 120 && !list.Finished(); ++frame) {
        size_t before = backend.OneShots().size();
        list.Update(1.0f / 60.0f);
        if (backend.OneShots().size() > before) {
            heard.emplace_back(frame, backend.OneShots().back().clipName);
        }
    }
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0], std::make_pair(0, std::string("a")));
    EXPECT_EQ(heard[1].second, "b");
    EXPECT_EQ(heard[2].second, "c");
    // The one-frame tolerance absorbs the rounding from adding up float steps of 1/60 s.
    EXPECT_NEAR(heard[1].first, 45, 1);       // 0.5 s + 0.25 s at 60 frames per second
    EXPECT_NEAR(heard[2].first, 45 + 27, 1);  // + 0.2 s + 0.25 s
    EXPECT_TRUE(list.Finished());
    // After the end the index stays on the last clip and does not run past it.
    EXPECT_EQ(list.Current(), 2);
}

TEST(ClipPlaylist, RepeatStartsOverAndAnEmptyListDoesNothing) {
    NullAudioBackend backend;
    AudioSource sfx(backend, SourceChannel::Effects);
    ClipPlaylist looping(sfx, {Clip("a", 0.1f)}, 0.1f, true);
    for (int frame = 0; frame < 60; ++frame)
        looping.Update(1.0f / 60.0f);
    // A cycle is 12 frames, so the clip starts at frames 0, 12, 24, 36 and 48; the next would be
    // frame 60, just after the loop.
    EXPECT_EQ(backend.OneShots().size(), 5u);  // every 0.2 s for one second
    EXPECT_FALSE(looping.Finished());
    ClipPlaylist none(sfx, {});
    none.Update(1.0f);
    EXPECT_EQ(backend.OneShots().size(), 5u);
}

}  // namespace
}  // namespace engine
