// Numbered animation tracks over a figure's clip set. Each track plays one entry at a time and
// keeps a queue of entries to follow it; every frame the tracks are applied in ascending order,
// so a higher track overrides the bones its clip keys and leaves the others to lower tracks.
//
// Queue timing: an entry added with a delay starts that many seconds after the previous entry
// on its track started (or after now, on an empty track). Delay 0 means "when the previous one
// ends": after a one-shot previous entry's duration, or at the end of a looping one's current
// loop. Names the set does not hold are refused (nullptr), never thrown: the caller reports it.
//
// Callbacks run after the frame's bookkeeping, in the order the events happened, so they may
// set, queue or clear animations themselves.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/skeleton.h"

namespace engine {

class AnimationState;

struct TrackEntry {
    using Callback = std::function<void(TrackEntry&)>;

    std::string name;
    const AnimationClip* clip = nullptr;  // lives in the state's animation set
    int track = 0;
    bool loop = false;
    float timeScale = 1.0f;  // multiplies the state's time scale
    float alpha = 1.0f;      // how strongly this entry overrides the tracks below it

    // Called when the entry starts playing, each time a one-shot entry reaches its end or a
    // looping one finishes a loop, and once when it leaves its track (replaced or cleared).
    Callback onStart, onComplete, onEnd;

    // Seconds played since the entry started.
    float trackTime = 0.0f;
    // The state's clock when the entry started and when it last completed (-1: not yet).
    float startedAt = -1.0f;
    float lastCompleteAt = -1.0f;
    int completions = 0;

    float duration() const { return clip ? clip->duration() : 0.0f; }
    bool started() const { return startedAt >= 0.0f; }
    bool ended() const { return ended_; }
    // Where in the clip the entry is: wrapped for a looping entry, held at the end otherwise.
    float AnimationTime() const;

  private:
    friend class AnimationState;
    float delay_ = 0.0f;         // queued: start once the previous entry's trackTime reaches it
    bool delayFromEnd_ = false;  // delay 0 was asked: resolved against the previous entry
    float waitLeft_ = 0.0f;      // first on an empty track: seconds to wait before starting
    bool ended_ = false;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
  public:
    explicit AnimationState(std::shared_ptr<const AnimationSet> clips = nullptr);

    void SetAnimationSet(std::shared_ptr<const AnimationSet> clips);
    const AnimationSet* animationSet() const { return clips_.get(); }
    bool HasAnimation(std::string_view name) const;

    // Plays the clip on the track now, ending the current entry and dropping the queue.
    // nullptr (and the track untouched) when the name is unknown or the track negative.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Queues the clip on the track; see the queue timing above. nullptr for an unknown name.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);

    // The playing (or waiting) entry of a track, or nullptr.
    TrackEntryPtr GetCurrent(int track) const;
    int trackCount() const { return int(tracks_.size()); }

    void ClearTrack(int track);
    void ClearTracks();

    // Advances every track; callbacks run at the end.
    void Update(float dt);
    // Writes the tracks' poses into the skeleton's local pose, lowest track first.
    void Apply(Skeleton& skeleton) const;

    float timeScale = 1.0f;
    // Called for every entry's completion, after the entry's own callback.
    TrackEntry::Callback onComplete;

    // Seconds of (scaled) time the state has run.
    float time() const { return clock_; }

  private:
    struct Track {
        TrackEntryPtr current;
        std::vector<TrackEntryPtr> queue;  // a few at most: taken from the front
    };
    enum class EventKind { Start, Complete, End };
    struct Event {
        EventKind kind;
        TrackEntryPtr entry;
    };

    Track& TrackAt(int track);
    TrackEntryPtr MakeEntry(int track, std::string_view name, bool loop);
    void StartEntry(const TrackEntryPtr& e, float at);
    void EndEntry(const TrackEntryPtr& e);
    // The previous entry's trackTime at which the queued entry takes over.
    float SwitchTime(const TrackEntry& previous, const TrackEntry& next) const;
    // Plays an entry forward by dt, recording its completions.
    void Advance(const TrackEntryPtr& e, float dt, float clockAtStart);
    void UpdateTrack(Track& track, float dt);
    void Dispatch();

    std::shared_ptr<const AnimationSet> clips_;
    std::vector<Track> tracks_;
    // Queues with their room reserved, for the tracks first played on later.
    std::vector<std::vector<TrackEntryPtr>> spareQueues_;
    std::vector<Event> events_;
    // Every entry made, kept for the next play once nobody else holds it, so that playing a
    // clip allocates nothing (a few are made with the state).
    std::vector<TrackEntryPtr> entries_;
    float clock_ = 0.0f;
    bool dispatching_ = false;
};

}  // namespace engine
