// The SDL_mixer backend. Channel 0 carries the music source's clip, channel 1 the effect
// source's clip, the rest the one-shots. Clips are converted to the device's format once and
// kept for the life of the backend.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend final : public AudioBackend {
  public:
    static constexpr int kChannels = 16;

    // Opens SDL's audio and the mixer; nothing when no device opens (error says why).
    static std::unique_ptr<SdlAudioBackend> Open(std::string* error = nullptr);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool IsOpen() const override { return true; }
    void Play(SourceChannel source, const AudioClipPtr& clip, bool loop, float volume) override;
    void PlayOneShot(SourceChannel source, const AudioClipPtr& clip, float scale) override;
    void Stop(SourceChannel source) override;
    void Pause(SourceChannel source) override;
    void Resume(SourceChannel source) override;
    void SetVolume(SourceChannel source, float volume) override;
    bool IsPlaying(SourceChannel source) const override;

  private:
    SdlAudioBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
    template <typename F>
    void ForEachChannelOf(SourceChannel source, F&& f);

    struct Cached {
        AudioClipPtr clip;  // keeps the key's address from being reused
        Mix_Chunk* chunk = nullptr;
    };
    std::map<const AudioClip*, Cached> chunks_;
    float volume_[2] = {1.0f, 1.0f};
    // Which source started each one-shot channel, and at what scale.
    int oneShotSource_[kChannels] = {};
    float oneShotScale_[kChannels] = {};
};

// Headless runs use SDL's dummy audio driver unless SDL_AUDIODRIVER names another one.
void UseHeadlessAudioDriver();

// The SDL backend when a device opens, otherwise the null backend and one log line.
std::unique_ptr<AudioBackend> OpenAudioBackend();

}  // namespace engine
