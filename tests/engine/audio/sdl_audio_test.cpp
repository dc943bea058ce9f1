// The SDL_mixer backend against SDL's own drivers: the disk driver records what was really
// mixed, the dummy driver stands in for a device, and a driver that cannot open falls back.
#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/audio/example_recipes.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/synth.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
  public:
    // The old value is copied into a string before setenv, because the pointer from getenv may not
    // survive the change.
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set at all, so it is removed again and not
        // left as an empty string.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Borrowed, not copied: the name must outlive the object, as the string literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

// Records through the disk driver while play() runs, returning the mixed S16 stereo samples.
template <typename Play>
std::vector<int16_t> RecordMix(const std::filesystem::path& file, Play play) {
    // Both variables must be set before the backend opens, because SDL reads them while opening
    // the device.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    std::string error;
    auto backend = SdlAudioBackend::Open(&error);
    EXPECT_TRUE(backend) << error;
    if (!backend) return {};
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "disk");
    play(*backend);
    // The disk driver writes at the pace of real playback: wait for half a second of output.
    const uintmax_t wanted = 44100 * 4 / 2;
    // The target is 44100 frames of 4 bytes (two 16-bit channels) for half a second, 88200 bytes.
    // At most 300 waits of 10 ms are made, about three seconds, and then whatever has been written
    // is used.
    for (int i = 0; i < 300; ++i) {
        std::error_code ec;
        // On failure file_size returns the largest uintmax_t, which would pass the size test, so
        // the error code has to be checked as well.
        if (std::filesystem::file_size(file, ec) >= wanted && !ec) break;
        SDL_Delay(10);
    }
    // The backend is closed before the file is read, so that nothing is still being written to it.
    backend.reset();
    std::ifstream in(file, std::ios::binary);
    std::vector<char> raw(std::istreambuf_iterator<char>(in), {});
    // Halving the byte count drops an odd last byte, which keeps the copy below within both
    // buffers.
    std::vector<int16_t> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.data(), samples.size() * 2);
    return samples;
}

// The peak is an int because the magnitude of -32768 does not fit in an int16_t. An empty
// recording also gives 0, so callers check for emptiness first.
int Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

TEST(SdlAudioDisk, SynthesisedClipMixesNonSilentAudio) {
    testing_support::TempFolder dir;
    // A run with nothing played is the baseline: it shows that the peak found later comes from the
    // clip and not from the driver.
    auto quiet = RecordMix(dir / "quiet.raw", [](AudioBackend&) {});
    ASSERT_FALSE(quiet.empty());
    EXPECT_EQ(Peak(quiet), 0) << "nothing played, nothing mixed";

    AudioClipPtr thud = Synth::BuildShared(ThudRecipe());
    auto loud = RecordMix(dir / "loud.raw", [&](AudioBackend& backend) {
        // This source is gone as soon as the lambda returns, while RecordMix is still waiting for
        // output, so the one-shot has to sound on without it.
        AudioSource sfx(backend, SourceChannel::Effects);
        sfx.PlayOneShot(thud);
    });
    ASSERT_FALSE(loud.empty());
    // The threshold is about a tenth of the 16-bit full scale of 32767, well clear of stray noise.
    EXPECT_GT(Peak(loud), 3000);
}

TEST(SdlAudioDisk, MutedMusicMixesSilence) {
    testing_support::TempFolder dir;
    AudioClipPtr melody = Synth::BuildShared(MelodyLoopRecipe());
    auto muted = RecordMix(dir / "muted.raw", [&](AudioBackend& backend) {
        AudioSource music(backend, SourceChannel::Music);
        music.SetClip(melody);
        music.SetLoop(true);
        // Muting comes before Play, so the recording must be silent from its first sample; the
        // check inside the lambda shows that the music is running and not merely stopped.
        music.SetMute(true);
        music.Play();
        EXPECT_TRUE(music.IsPlaying());
    });
    ASSERT_FALSE(muted.empty());
    EXPECT_EQ(Peak(muted), 0);
}

TEST(SdlAudioBackend, DummyDriverPlaysPausesAndStops) {
    // Declared before the backend, so it is destroyed after it and the driver name stays in force
    // until the device is closed.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto backend = SdlAudioBackend::Open();
    ASSERT_TRUE(backend);
    AudioSource music(*backend, SourceChannel::Music);
    music.SetClip(Synth::BuildShared(MelodyLoopRecipe()));
    music.SetLoop(true);
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    music.Resume();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

TEST(SdlAudioBackend, NoDeviceMeansSilentNullBackendAndOneLogLine) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // The capture has to exist before the backend is opened, since the line it looks for is logged
    // during opening.
    LogCapture log;
    auto backend = OpenAudioBackend();
    ASSERT_TRUE(backend);
    EXPECT_FALSE(backend->IsOpen());
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
    // Exactly one line is expected, and the assert also protects the index below.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("silently"), std::string::npos);
    AudioSource sfx(*backend, SourceChannel::Effects);
    sfx.PlayOneShot(Synth::BuildShared(ClickRecipe()));  // and nothing breaks
}

}  // namespace
}  // namespace engine
