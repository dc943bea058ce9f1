/*
 * Forwards a source's requests to its backend channel. Volume and mute are kept apart and sent as
 * one effective level, so unmuting brings back the volume last set, even one set while muted.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace engine {

void AudioSource::Play() {
    if (!clip_) {
        Stop();
        return;
    }
    backend_->Play(channel_, clip_, loop_, Effective());
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->SetVolume(channel_, Effective());
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    backend_->SetVolume(channel_, Effective());
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float scale) {
    if (!clip) return;
    backend_->PlayOneShot(channel_, clip, std::max(0.0f, scale));
}

}  // namespace engine
