// A backend without sound. It remembers what each source was asked to do, so tests of the
// game's audio rules can check it; a main clip counts as playing until it is stopped.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
  public:
    struct SourceState {
        AudioClipPtr clip;
        bool playing = false;
        bool paused = false;
        bool loop = false;
        float volume = 1.0f;
    };
    struct OneShot {
        SourceChannel source;
        std::string clipName;
        float scale;
    };

    bool IsOpen() const override { return false; }
    void Play(SourceChannel source, const AudioClipPtr& clip, bool loop, float volume) override;
    void PlayOneShot(SourceChannel source, const AudioClipPtr& clip, float scale) override;
    void Stop(SourceChannel source) override;
    void Pause(SourceChannel source) override;
    void Resume(SourceChannel source) override;
    void SetVolume(SourceChannel source, float volume) override;
    bool IsPlaying(SourceChannel source) const override;

    const SourceState& State(SourceChannel source) const { return states_[int(source)]; }
    const std::vector<OneShot>& OneShots() const { return oneShots_; }
    void ClearOneShots() { oneShots_.clear(); }

  private:
    SourceState states_[2];
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
