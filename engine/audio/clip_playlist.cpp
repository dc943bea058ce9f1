#include "engine/audio/clip_playlist.h"

namespace engine {

ClipPlaylist::ClipPlaylist(AudioSource& source, std::vector<AudioClipPtr> clips, float gapSeconds,
                           bool repeat)
    : source_(&source), clips_(std::move(clips)), gap_(gapSeconds), repeat_(repeat) {}

void ClipPlaylist::Update(float deltaSeconds) {
    // Tolerance for frame times that add up to a due time only approximately.
    constexpr double kSlack = 1e-4;
    if (!clips_.empty() && time_ + kSlack >= nextAt_ && (repeat_ || next_ < clips_.size())) {
        if (next_ >= clips_.size()) next_ = 0;
        const AudioClipPtr& clip = clips_[next_];
        if (clip) source_->PlayOneShot(clip);
        // Counted from now, so a long frame does not bunch the next clips up.
        nextAt_ = time_ + (clip ? clip->DurationSeconds() : 0.0f) + gap_;
        current_ = int(next_++);
    }
    time_ += deltaSeconds;
}

}  // namespace engine
