/*
 * Builds clips key by key and poses a skeleton from them at a given time. Adding a rotation,
 * translation or scale key goes through one routine that finds or creates the timeline for that
 * bone and kind and keeps its keys in time order. Playback relies on that order: applying a clip
 * resolves each timeline's bone, samples its value by binary search and mixes it into the local
 * pose. Clips live in a named set that hands out references and pointers to its own storage.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace engine {

Vec2 Timeline::Sample(float time) const {
    EaseMemo memo;
    return Sample(time, memo);
}

Vec2 Timeline::Sample(float time, EaseMemo& memo) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // With time strictly between the first and last key, the search can return neither begin nor
    // end, so both neighbours exist. Keys at 1 s and 3 s sampled at 1.5 s give t = 0.25.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    // The same ease at the same point, bit for bit, gives the same value.
    if (!memo.valid || memo.ease != a.ease ||
        std::bit_cast<uint32_t>(memo.t) != std::bit_cast<uint32_t>(t)) {
        memo = {a.ease, t, EaseValue(a.ease, t), true};
    }
    return Lerp(a.value, b.value, memo.value);
}

int Timeline::BoneIn(const Skeleton& skeleton) const {
    // A miss is cached like a hit, so a bone the skeleton lacks costs no repeated name search
    // while the layout stays the same.
    if (boneLayout_ != skeleton.layoutId()) {
        boneIndex_ = skeleton.FindBone(bone);
        boneLayout_ = skeleton.layoutId();
    }
    return boneIndex_;
}

AnimationClip& AnimationClip::AddKey(std::string_view bone, TimelineKind kind, float time,
                                     Vec2 value, Ease ease) {
    // Negative times collapse to 0, so a key at -1 replaces one already at 0.
    time = std::max(0.0f, time);
    auto it = std::find_if(timelines_.begin(), timelines_.end(),
                           [&](const Timeline& t) { return t.kind == kind && t.bone == bone; });
    if (it == timelines_.end()) {
        Timeline& added = timelines_.emplace_back();
        added.bone = std::string(bone);
        added.kind = kind;
        // Growing the vector may move its elements, so the iterator is taken afresh.
        it = timelines_.end() - 1;
    }
    auto& keys = it->keys;
    // Finds the first key not earlier than time. With keys at 0, 0.5 and 1, adding 0.5 overwrites
    // the second, while 0.7 goes in before 1.
    auto pos = std::lower_bound(keys.begin(), keys.end(), time,
                                [](const Keyframe& k, float t) { return k.time < t; });
    if (pos != keys.end() && pos->time == time)
        *pos = {time, value, ease};
    else
        keys.insert(pos, {time, value, ease});
    lastKeyTime_ = std::max(lastKeyTime_, time);
    return *this;
}

AnimationClip& AnimationClip::AddRotationKey(std::string_view bone, float time, float degrees,
                                             Ease ease) {
    return AddKey(bone, TimelineKind::Rotation, time, {degrees, 0.0f}, ease);
}

AnimationClip& AnimationClip::AddTranslationKey(std::string_view bone, float time, Vec2 offset,
                                                Ease ease) {
    return AddKey(bone, TimelineKind::Translation, time, offset, ease);
}

AnimationClip& AnimationClip::AddScaleKey(std::string_view bone, float time, Vec2 factor,
                                          Ease ease) {
    return AddKey(bone, TimelineKind::Scale, time, factor, ease);
}

AnimationClip& AnimationClip::SetDuration(float seconds) {
    // Negative values mean "use the last key's time", so the clamp makes SetDuration(-2) a zero
    // length rather than a reset.
    duration_ = std::max(0.0f, seconds);
    return *this;
}

float AnimationClip::duration() const {
    return duration_ >= 0.0f ? duration_ : lastKeyTime_;
}

bool AnimationClip::Keys(std::string_view bone) const {
    return std::any_of(timelines_.begin(), timelines_.end(),
                       [&](const Timeline& t) { return t.bone == bone && !t.keys.empty(); });
}

void AnimationClip::Apply(Skeleton& skeleton, float time, float alpha) const {
    alpha = Clamp01(alpha);
    if (alpha <= 0.0f) return;
    // Shared by all timelines of this call, so the ease is recomputed only when its kind or t
    // changes.
    Timeline::EaseMemo memo;
    for (const auto& t : timelines_) {
        int i = t.BoneIn(skeleton);
        if (i < 0 || t.keys.empty()) continue;
        const BoneLocal& rest = skeleton.bone(i).rest;
        BoneLocal& pose = skeleton.local(i);
        Vec2 v = t.Sample(time, memo);
        switch (t.kind) {
            case TimelineKind::Rotation:
                // With rest 10, key 30, current pose 0 and alpha 0.5, the target is 40 and the
                // result 20.
                pose.rotation = LerpF(pose.rotation, rest.rotation + v.x, alpha);
                break;
            case TimelineKind::Translation:
                pose.position = Lerp(pose.position, rest.position + v, alpha);
                break;
            case TimelineKind::Scale:
                pose.scale = Lerp(pose.scale, {rest.scale.x * v.x, rest.scale.y * v.y}, alpha);
                break;
        }
    }
}

AnimationClip& AnimationSet::Add(std::string name) {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    // Copies the name, which must happen before the next line moves it into the map key.
    AnimationClip clip(name);
    return clips_.emplace(std::move(name), std::move(clip)).first->second;
}

// The pointer stays valid while other clips are added, since map nodes do not move.
const AnimationClip* AnimationSet::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

}  // namespace engine
