#include "engine/anim/animation_state.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Tracks are small numbers in practice; a wild index must not allocate millions of tracks.
constexpr int kMaxTracks = 32;
// A huge frame over a tiny looping clip must not spin; later loops are simply not reported.
constexpr long kMaxCompletionsPerUpdate = 1000;

}  // namespace

// The zero check keeps fmod from dividing by zero. With a 2 second clip and trackTime 5, a looping
// entry gives 1 and a one-shot stays at 2.
float TrackEntry::AnimationTime() const {
    float d = duration();
    if (d <= 0.0f) return 0.0f;
    if (loop) return std::fmod(trackTime, d);
    return trackTime < d ? trackTime : d;
}

// Entries, tracks and events a figure uses at once, made with its state. A duelist plays on
// tracks 0 to 4 (its knock-back pose on the last), so the first hit of a match allocates
// nothing either.
constexpr size_t kPreparedEntries = 8;
constexpr size_t kPreparedTracks = 8;
constexpr size_t kPreparedQueue = 4;

AnimationState::AnimationState(std::shared_ptr<const AnimationSet> clips)
    : clips_(std::move(clips)) {
    tracks_.reserve(kPreparedTracks);
    spareQueues_.resize(kPreparedTracks);
    for (auto& q : spareQueues_)
        q.reserve(kPreparedQueue);
    events_.reserve(4 * kPreparedEntries);
    entries_.reserve(2 * kPreparedEntries);
    for (size_t i = 0; i < kPreparedEntries; ++i)
        entries_.push_back(std::make_shared<TrackEntry>());
}

void AnimationState::SetAnimationSet(std::shared_ptr<const AnimationSet> clips) {
    // Entries point into the old set, so they go with it.
    ClearTracks();
    clips_ = std::move(clips);
}

bool AnimationState::HasAnimation(std::string_view name) const {
    return clips_ && clips_->Has(name);
}

AnimationState::Track& AnimationState::TrackAt(int track) {
    while (track >= int(tracks_.size())) {
        Track& added = tracks_.emplace_back();
        if (!spareQueues_.empty()) {
            added.queue.swap(spareQueues_.back());
            spareQueues_.pop_back();
        } else {
            added.queue.reserve(kPreparedQueue);
        }
    }
    return tracks_[size_t(track)];
}

TrackEntryPtr AnimationState::MakeEntry(int track, std::string_view name, bool loop) {
    if (track < 0 || track >= kMaxTracks || !clips_) return nullptr;
    const AnimationClip* clip = clips_->Find(name);
    if (!clip) return nullptr;
    TrackEntryPtr e;
    for (const TrackEntryPtr& spare : entries_) {
        if (spare.use_count() == 1) {  // held by this list alone
            e = spare;
            *e = TrackEntry{};
            break;
        }
    }
    if (!e) {
        e = std::make_shared<TrackEntry>();
        entries_.push_back(e);
    }
    e->name = name;
    e->clip = clip;
    e->track = track;
    e->loop = loop;
    return e;
}

void AnimationState::StartEntry(const TrackEntryPtr& e, float at) {
    e->trackTime = 0.0f;
    e->startedAt = at;
    e->waitLeft_ = 0.0f;
    events_.push_back({EventKind::Start, e});
}

void AnimationState::EndEntry(const TrackEntryPtr& e) {
    // Queued entries that never started are ended here too; the flag limits each entry to one End
    // event.
    if (e->ended_) return;
    e->ended_ = true;
    events_.push_back({EventKind::End, e});
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    TrackEntryPtr e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    Track& t = TrackAt(track);
    // The old entries' End events are recorded ahead of the new Start, and callbacks run in that
    // order.
    if (t.current) EndEntry(t.current);
    for (auto& q : t.queue)
        EndEntry(q);
    t.queue.clear();
    t.current = e;
    StartEntry(e, clock_);
    return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                           float delay) {
    TrackEntryPtr e = MakeEntry(track, name, loop);
    if (!e) return nullptr;
    delay = std::max(0.0f, delay);
    Track& t = TrackAt(track);
    if (!t.current) {
        // Nothing to follow: wait the delay from now, then play.
        t.current = e;
        // startedAt stays negative during the wait, so UpdateTrack counts this down and Apply
        // skips the entry.
        e->waitLeft_ = delay;
        if (delay <= 0.0f) StartEntry(e, clock_);
        return e;
    }
    e->delay_ = delay;
    e->delayFromEnd_ = delay <= 0.0f;
    t.queue.push_back(e);
    return e;
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= int(tracks_.size())) return nullptr;
    return tracks_[size_t(track)].current;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= int(tracks_.size())) return;
    Track& t = tracks_[size_t(track)];
    if (t.current) EndEntry(t.current);
    for (auto& q : t.queue)
        EndEntry(q);
    t.current.reset();
    t.queue.clear();
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < int(tracks_.size()); ++i)
        ClearTrack(i);
}

// For a looping 2 second entry at trackTime 3 the switch is at 4; at exactly 4 it is at 6, one
// more full loop. A one-shot already past its end gives a time behind trackTime, which UpdateTrack
// turns into an immediate switch.
float AnimationState::SwitchTime(const TrackEntry& previous, const TrackEntry& next) const {
    if (!next.delayFromEnd_) return next.delay_;
    float d = previous.duration();
    if (!previous.loop || d <= 0.0f) return d;
    // The end of the loop now playing.
    return d * (std::floor(previous.trackTime / d) + 1.0f);
}

void AnimationState::Advance(const TrackEntryPtr& e, float trackDelta, float clockAtStart) {
    float prev = e->trackTime;
    float now = prev + trackDelta;
    e->trackTime = now;
    float d = e->duration();
    // Turns a trackTime within this step into state time. At timeScale 2, a point 1 second further
    // along the track is reached 0.5 seconds after clockAtStart.
    auto clockAt = [&](float t) {
        return e->timeScale > 0.0f ? clockAtStart + (t - prev) / e->timeScale : clockAtStart;
    };
    auto complete = [&](float at) {
        ++e->completions;
        e->lastCompleteAt = at;
        events_.push_back({EventKind::Complete, e});
    };
    if (e->loop) {
        if (d <= 0.0f) return;
        // Counts the loop ends in (prev, now], so one that falls exactly on a step's edge is not
        // reported twice. With d = 0.5, prev = 0.4 and now = 1.1, loops 1 and 2 complete.
        long first = long(std::floor(prev / d)) + 1, last = long(std::floor(now / d));
        if (last - first >= kMaxCompletionsPerUpdate) first = last - kMaxCompletionsPerUpdate + 1;
        for (long k = first; k <= last; ++k)
            complete(clockAt(float(k) * d));
    } else if (e->completions == 0 && now >= d) {
        // The completions check lets a one-shot complete once, although its trackTime keeps
        // growing past the end.
        complete(clockAt(std::max(d, prev)));
    }
}

void AnimationState::UpdateTrack(Track& track, float dt) {
    float remaining = dt;
    float clock = clock_;
    while (track.current) {
        // Read in place (no count kept up and down each frame): the entry list keeps every
        // entry alive, and the track moves on to the next entry only once this one is done.
        const TrackEntryPtr& e = track.current;
        if (!e->started()) {
            if (remaining < e->waitLeft_) {
                e->waitLeft_ -= remaining;
                return;
            }
            remaining -= e->waitLeft_;
            clock += e->waitLeft_;
            StartEntry(e, clock);
        }
        if (!track.queue.empty()) {
            TrackEntryPtr next = track.queue.front();
            float needTrack = std::max(0.0f, SwitchTime(*e, *next) - e->trackTime);
            float needTime = e->timeScale > 0.0f ? needTrack / e->timeScale
                                                 : std::numeric_limits<float>::infinity();
            if (needTime <= remaining) {
                Advance(e, needTrack, clock);
                remaining -= needTime;
                clock += needTime;
                EndEntry(e);
                track.queue.erase(track.queue.begin());
                track.current = next;
                StartEntry(next, clock);
                continue;
            }
        }
        Advance(e, remaining * e->timeScale, clock);
        return;
    }
}

void AnimationState::Update(float dt) {
    float d = dt * timeScale;
    if (!(d > 0.0f)) d = 0.0f;  // also catches NaN
    for (auto& t : tracks_)
        if (t.current) UpdateTrack(t, d);  // an empty track has nothing to advance
    clock_ += d;
    Dispatch();
}

void AnimationState::Apply(Skeleton& skeleton) const {
    for (const auto& t : tracks_) {
        const TrackEntryPtr& e = t.current;
        if (e && e->started() && e->clip) e->clip->Apply(skeleton, e->AnimationTime(), e->alpha);
    }
}

void AnimationState::Dispatch() {
    // If a callback calls Update, the nested call leaves its events to the outer loop, which
    // checks the list's size on every pass.
    if (dispatching_) return;
    dispatching_ = true;
    // Callbacks may add events (a completion that sets the next clip); they run in this pass.
    for (size_t i = 0; i < events_.size(); ++i) {
        // Copied because a callback may grow events_ and move its elements; the copy also keeps
        // the entry alive. The callbacks below are copied too, so one may replace itself while it
        // runs.
        Event ev = events_[i];
        TrackEntry& e = *ev.entry;
        switch (ev.kind) {
            case EventKind::Start:
                if (auto cb = e.onStart) cb(e);
                break;
            case EventKind::Complete:
                if (auto cb = e.onComplete) cb(e);
                if (auto cb = onComplete) cb(e);
                break;
            case EventKind::End:
                if (auto cb = e.onEnd) cb(e);
                break;
        }
    }
    events_.clear();
    dispatching_ = false;
}

}  // namespace engine
