// A source the game plays through: one main clip (play, stop, pause, resume, loop), one-shots
// beside it, a volume and a mute that keeps playing silently.
#pragma once

#include "engine/audio/audio_backend.h"

namespace engine {

class AudioSource {
  public:
    AudioSource(AudioBackend& backend, SourceChannel channel)
        : backend_(&backend), channel_(channel) {}

    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    const AudioClipPtr& clip() const { return clip_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    // Starts the clip from its beginning; without a clip it stops.
    void Play();
    void Stop() { backend_->Stop(channel_); }
    void Pause() { backend_->Pause(channel_); }
    void Resume() { backend_->Resume(channel_); }
    bool IsPlaying() const { return backend_->IsPlaying(channel_); }

    // 0..1, clamped.
    void SetVolume(float volume);
    float volume() const { return volume_; }
    void SetMute(bool mute);
    bool mute() const { return mute_; }

    // Plays clip once at volume × scale, leaving the main clip alone.
    void PlayOneShot(const AudioClipPtr& clip, float scale = 1.0f);

    SourceChannel channel() const { return channel_; }

  private:
    float Effective() const { return mute_ ? 0.0f : volume_; }

    AudioBackend* backend_;
    SourceChannel channel_;
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
};

}  // namespace engine
