// The game's sound catalogue: every name the game plays has clips, the clips are well formed
// (no click at either end, loops continuous across the seam), and each one really mixes
// audible sound through SDL's disk driver. The figures are printed for listening by numbers.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "content/sounds/game_audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sdl_audio_backend.h"
#include "tests/support/temp_folder.h"

namespace parabola {
namespace {

const GameAudio& Audio() {
    static const GameAudio audio = BuildGameAudio();
    return audio;
}

const Sound* FindSound(const std::string& name) {
    for (const Sound& s : Audio().sounds)
        if (s.name == name) return &s;
    return nullptr;
}

TEST(GameSounds, EveryNameTheGamePlaysHasClips) {
    const char* names[] = {
        // shots, the draw and the hits
        "PlayerArcherFire", "PlayerCapFire", "PlayerBatFire", "PlayerPanFire",
        "PlayerHarlyQueenFire", "PlayerJorkerFire", "PlayerIronFire", "PlayerWolfFire",
        "PlayerTFFire", "PlayerThorFire", "PlayerVenomFire", "PlayerArcherDragArrow",
        "PlayerArcherOnTarget", "PlayerPanOnTarget", "PlayerWoftOntarget", "PlayerThorEletric",
        "PlayerCapExplosion", "PlayerBatExplosion", "PlayerHarlyQueenExplosion",
        "PlayerIronExplosion", "PlayerJorkerExplotion", "PlayerVenomExplosion", "PlayerTFExplosion",
        // match cues, screens, birds
        "InGameHeadShot", "InGameBullseyes", "InGameYourTurn", "InGameBloodEndGame", "UITouch",
        "SoundButton", "UIComplete", "UIPurchase", "UiConformCharacter", "UIWin", "UiYouLose",
        "BirdDie1", "BirdDie2",
        // hero voices
        "Voice00Archer", "Voice01Captain", "Voice02BatMan", "Voice03Pantheon", "Voice04HarlyQueen",
        "Voice05Joker", "Voice06IronMan", "Voice07Wolf", "Voice08TF", "Voice09Thor", "Voice10Venom",
        "Voice11BlackPanther", "Voice12Deadpool", "Voice14Cell", "Voice15Songoku", "Voice16Frieza",
        "VoiceBeingHit00Archer", "VoiceBeingHit01Captain", "VoiceBeingHit02BatMan",
        "VoiceBeingHit03Pantheon", "VoiceBeingHit04HarlyQueen", "VoiceBeingHit05Joker",
        "VoiceBeingHit06IronMan", "VoiceBeingHit07Wolf", "VoiceBeingHit09Thor",
        "VoiceBeingHit10Venom"};
    for (const char* name : names) {
        const Sound* s = FindSound(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_FALSE(s->clips.empty()) << name;
    }
    for (const char* track : {"MainMenu", "GamePlay", "GamePlay2"}) {
        int n = 0;
        for (const MusicTrack& t : Audio().tracks)
            n += t.name == track && t.track && !t.track->samples.empty();
        EXPECT_EQ(n, 1) << track;
    }
}

TEST(GameSounds, NamesAreUnique) {
    for (size_t i = 0; i < Audio().sounds.size(); ++i)
        for (size_t j = i + 1; j < Audio().sounds.size(); ++j)
            EXPECT_NE(Audio().sounds[i].name, Audio().sounds[j].name);
}

int PeakOf(const std::vector<int16_t>& s) {
    int peak = 0;
    for (int16_t v : s)
        peak = std::max(peak, std::abs(int(v)));
    return peak;
}

TEST(GameSounds, EffectsStartAndEndQuietlyAndStayShort) {
    for (const Sound& s : Audio().sounds)
        for (const auto& clip : s.clips) {
            ASSERT_FALSE(clip->samples.empty()) << s.name;
            EXPECT_LT(std::abs(int(clip->samples.front())), 1500) << s.name << " clicks on";
            EXPECT_LT(std::abs(int(clip->samples.back())), 1500) << s.name << " clicks off";
            EXPECT_LT(clip->DurationSeconds(), 2.5f) << s.name;
            EXPECT_GT(PeakOf(clip->samples), 4000) << s.name;
        }
}

TEST(GameSounds, MusicLoopsJoinWithoutAClick) {
    for (const MusicTrack& t : Audio().tracks) {
        const auto& s = t.track->samples;
        ASSERT_GT(s.size(), 44100u) << t.name;
        // Across the seam the wave moves no more than it does between neighbours inside.
        int largestStep = 0;
        for (size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(int(s[i]) - int(s[i - 1])));
        EXPECT_LE(std::abs(int(s.front()) - int(s.back())), largestStep) << t.name;
        EXPECT_GT(PeakOf(s), 4000) << t.name;
    }
}

// Not a timed check: prints how long building every clip took, for the report.
TEST(GameSounds, BuildTimeIsMeasured) {
    // Thread CPU time as well: on a shared machine the wall clock also counts other work.
    auto cpuMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const double cpuStart = cpuMs();
    auto start = std::chrono::steady_clock::now();
    GameAudio audio = BuildGameAudio();
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double cpu = cpuMs() - cpuStart;
    size_t clips = audio.tracks.size();
    for (const Sound& s : audio.sounds)
        clips += s.clips.size();
    std::printf("[ sounds   ] built %zu clips (%zu effects, %zu loops) in %.1f ms (%.1f ms CPU)\n",
                clips, audio.sounds.size(), audio.tracks.size(), ms, cpu);
    RecordProperty("build_ms", std::to_string(ms));
    EXPECT_EQ(audio.sounds.size(), Audio().sounds.size());
}

class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_) {
            ::setenv(name_, old_.c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

struct MixFigures {
    int peak = 0;
    double rms = 0.0;
    double seconds = 0.0;  // from the first to the last sample above the noise floor
};

// Plays the clip through the SDL mixer on the disk driver (unpaced) and measures what was
// written; stereo S16 frames at the device's rate.
MixFigures RecordClip(const std::filesystem::path& file, const engine::AudioClipPtr& clip,
                      bool asMusic) {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    // A few ms per 23 ms buffer: many times faster than real playback.
    ScopedEnv pace("SDL_DISKAUDIODELAY", "2");
    std::string error;
    auto backend = engine::SdlAudioBackend::Open(&error);
    EXPECT_TRUE(backend) << error;
    if (!backend) return {};
    const int rate = 44100, channels = 2;
    engine::AudioSource source(
        *backend, asMusic ? engine::SourceChannel::Music : engine::SourceChannel::Effects);
    const double seconds = std::min(2.0, double(clip->DurationSeconds()));
    if (asMusic) {
        source.SetClip(clip);
        source.SetLoop(true);
        source.Play();
    } else {
        source.PlayOneShot(clip);
    }
    // Output written from here on holds the clip (and the device's own buffer ahead of it).
    std::error_code ec;
    const uintmax_t wanted =
        std::filesystem::file_size(file, ec) + uintmax_t((seconds + 0.3) * rate) * 4;
    for (int i = 0; i < 4000; ++i) {
        if (std::filesystem::file_size(file, ec) >= wanted && !ec) break;
        SDL_Delay(1);
    }
    backend.reset();
    std::ifstream in(file, std::ios::binary);
    std::vector<char> raw(std::istreambuf_iterator<char>(in), {});
    std::vector<int16_t> samples(raw.size() / 2);
    std::memcpy(samples.data(), raw.data(), samples.size() * 2);
    std::filesystem::remove(file);

    MixFigures f;
    double sum = 0.0;
    size_t first = samples.size(), last = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        int v = std::abs(int(samples[i]));
        f.peak = std::max(f.peak, v);
        sum += double(samples[i]) * double(samples[i]);
        if (v > 100) {
            first = std::min(first, i);
            last = i;
        }
    }
    if (first < samples.size()) {
        const size_t frames = (last - first) / size_t(channels) + 1;
        f.seconds = double(frames) / rate;
        f.rms = std::sqrt(sum / double(last - first + 1));
    }
    return f;
}

TEST(GameSoundsDisk, EveryClipMixesNonSilentAudio) {
    // The disk driver announces itself on every open; keep the output readable.
    SDL_LogOutputFunction oldLog = nullptr;
    void* oldData = nullptr;
    SDL_LogGetOutputFunction(&oldLog, &oldData);
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    testing_support::TempFolder dir;
    int index = 0;
    auto check = [&](const std::string& name, const engine::AudioClipPtr& clip, bool music) {
        MixFigures f = RecordClip(dir / ("clip" + std::to_string(index++) + ".raw"), clip, music);
        std::printf("[ mix      ] %-28s peak %5d  rms %7.1f  heard %.2f s (clip %.2f s)\n",
                    name.c_str(), f.peak, f.rms, f.seconds, double(clip->DurationSeconds()));
        EXPECT_GT(f.peak, 2000) << name;
        EXPECT_GT(f.rms, 200.0) << name;
        EXPECT_GT(f.seconds, 0.01) << name;
    };
    for (const Sound& s : Audio().sounds)
        check(s.name, s.clips.front(), false);
    for (const MusicTrack& t : Audio().tracks)
        check(t.name, t.track, true);
    SDL_LogSetOutputFunction(oldLog, oldData);
}

}  // namespace
}  // namespace parabola
