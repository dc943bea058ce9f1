/*
 * Turns each call into a change of the source's state or an entry in the one-shot list, which
 * grows until it is cleared. No time passes here, so a clip that does not loop never ends by
 * itself.
 */
#include "engine/audio/null_audio_backend.h"

namespace engine {

void NullAudioBackend::Play(SourceChannel source, const AudioClipPtr& clip, bool loop,
                            float volume) {
    SourceState& s = states_[int(source)];
    s.clip = clip;
    // Playing without a clip replaces the old one and leaves the source stopped.
    s.playing = clip != nullptr;
    s.paused = false;
    s.loop = loop;
    s.volume = volume;
}

void NullAudioBackend::PlayOneShot(SourceChannel source, const AudioClipPtr& clip, float scale) {
    if (clip) oneShots_.push_back({source, clip->name, scale});
}

void NullAudioBackend::Stop(SourceChannel source) {
    states_[int(source)].playing = false;
    states_[int(source)].paused = false;
}

void NullAudioBackend::Pause(SourceChannel source) {
    // Only a playing clip can be paused, so a stopped source never reads as paused.
    if (states_[int(source)].playing) states_[int(source)].paused = true;
}

void NullAudioBackend::Resume(SourceChannel source) {
    states_[int(source)].paused = false;
}

void NullAudioBackend::SetVolume(SourceChannel source, float volume) {
    states_[int(source)].volume = volume;
}

bool NullAudioBackend::IsPlaying(SourceChannel source) const {
    return states_[int(source)].playing && !states_[int(source)].paused;
}

}  // namespace engine
