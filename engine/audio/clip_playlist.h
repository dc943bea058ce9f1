// Plays a list of clips one after another as one-shots, each after the previous one has
// finished and a short gap has passed. Driven by the frame loop's delta, so it follows game
// time; the audio sandbox uses it to let every clip be heard in turn.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace engine {

class ClipPlaylist {
  public:
    ClipPlaylist(AudioSource& source, std::vector<AudioClipPtr> clips, float gapSeconds = 0.3f,
                 bool repeat = false);

    // Call once per frame; plays the next clip when its moment has come.
    void Update(float deltaSeconds);
    bool Finished() const { return !repeat_ && next_ >= clips_.size() && time_ >= nextAt_; }
    // Index of the clip heard last; -1 before the first.
    int Current() const { return current_; }

  private:
    AudioSource* source_;
    std::vector<AudioClipPtr> clips_;
    float gap_;
    bool repeat_;
    size_t next_ = 0;
    int current_ = -1;
    double time_ = 0.0;    // game time since the start
    double nextAt_ = 0.0;  // when the next clip is due
};

}  // namespace engine
