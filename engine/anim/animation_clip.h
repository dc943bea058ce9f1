// A keyframed animation of a skeleton: per-bone rotation, translation and scale timelines.
// Key values are relative to the bone's rest pose (rotation and translation are added to it,
// scale multiplies it), so a clip authored for one figure also fits a taller or flipped one,
// and a clip that keys nothing leaves the rest pose. Each key's ease shapes the way from that
// key to the next one. Clips are plain data built in code:
//
//   AnimationClip wave("wave");
//   wave.AddRotationKey("arm_r_up", 0.0f, 0.0f, Ease::InOutSine)
//       .AddRotationKey("arm_r_up", 0.5f, 120.0f, Ease::InOutSine)
//       .AddRotationKey("arm_r_up", 1.0f, 0.0f);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/skeleton.h"
#include "engine/math/vec2.h"

namespace engine {

enum class TimelineKind { Rotation, Translation, Scale };

struct Keyframe {
    float time = 0.0f;
    Vec2 value;  // rotation keys use x only (degrees)
    Ease ease = Ease::Linear;
};

struct Timeline {
    std::string bone;
    TimelineKind kind = TimelineKind::Rotation;
    std::vector<Keyframe> keys;  // sorted by time

    // Value at a time: the first key's before it, the last key's after it.
    Vec2 Sample(float time) const;
    // The bone's index in a skeleton, looked up by name once per bone layout.
    int BoneIn(const Skeleton& skeleton) const;

    // The last ease worked out while sampling a clip: timelines keyed at the same times ease
    // by the same amount, so a clip that moves many bones together works it out once.
    struct EaseMemo {
        Ease ease = Ease::Linear;
        float t = 0.0f;
        float value = 0.0f;
        bool valid = false;
    };
    Vec2 Sample(float time, EaseMemo& memo) const;

  private:
    mutable uint64_t boneLayout_ = 0;  // the layout boneIndex_ was found in; 0: none yet
    mutable int boneIndex_ = -1;
};

class AnimationClip {
  public:
    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

    // A key at an existing time of the same timeline replaces it.
    AnimationClip& AddRotationKey(std::string_view bone, float time, float degrees,
                                  Ease ease = Ease::Linear);
    AnimationClip& AddTranslationKey(std::string_view bone, float time, Vec2 offset,
                                     Ease ease = Ease::Linear);
    AnimationClip& AddScaleKey(std::string_view bone, float time, Vec2 factor,
                               Ease ease = Ease::Linear);
    // Overrides the length, which otherwise is the last key's time.
    AnimationClip& SetDuration(float seconds);

    const std::string& name() const { return name_; }
    float duration() const;
    const std::vector<Timeline>& timelines() const { return timelines_; }
    // Whether some timeline of the clip moves the bone.
    bool Keys(std::string_view bone) const;

    // Writes the clip's pose at a time into the skeleton's local pose, mixed over what is
    // there by alpha (1: replace). Bones the skeleton lacks are skipped.
    void Apply(Skeleton& skeleton, float time, float alpha = 1.0f) const;

  private:
    AnimationClip& AddKey(std::string_view bone, TimelineKind kind, float time, Vec2 value,
                          Ease ease);

    std::string name_;
    std::vector<Timeline> timelines_;
    float duration_ = -1.0f;  // < 0: from the keys
    float lastKeyTime_ = 0.0f;
};

// A figure's clips by name, shared by every instance of the figure.
class AnimationSet {
  public:
    // Adds an empty clip (or returns the existing one of that name) to fill with keys.
    AnimationClip& Add(std::string name);
    // nullptr for an unknown name.
    const AnimationClip* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    size_t size() const { return clips_.size(); }

  private:
    std::map<std::string, AnimationClip, std::less<>> clips_;
};

}  // namespace engine
