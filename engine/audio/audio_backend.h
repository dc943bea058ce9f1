// Where sound goes. The game holds two sources, music and effects; a backend plays a main clip
// per source plus any number of one-shots started from it. The SDL_mixer backend makes sound,
// the null backend only keeps the state so that headless tests can look at it.
#pragma once

#include "engine/audio/audio_clip.h"

namespace engine {

enum class SourceChannel { Music, Effects };

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // False when no device is open and everything plays silently.
    virtual bool IsOpen() const = 0;

    // Starts clip as the source's main clip, replacing the previous one.
    virtual void Play(SourceChannel source, const AudioClipPtr& clip, bool loop, float volume) = 0;
    // Plays clip once beside the main clip; scale multiplies the source's volume.
    virtual void PlayOneShot(SourceChannel source, const AudioClipPtr& clip, float scale) = 0;
    // Stop, Pause and Resume act on the main clip and the source's one-shots.
    virtual void Stop(SourceChannel source) = 0;
    virtual void Pause(SourceChannel source) = 0;
    virtual void Resume(SourceChannel source) = 0;
    // 0..1; also rescales the source's one-shots that are still sounding.
    virtual void SetVolume(SourceChannel source, float volume) = 0;
    // True while the main clip is sounding (not paused, not finished).
    virtual bool IsPlaying(SourceChannel source) const = 0;
};

}  // namespace engine
