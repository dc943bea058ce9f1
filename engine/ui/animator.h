// A small animator for UI: clips of scale, anchored position and alpha tracks, started by named
// triggers, and a clip-end event when a clip finishes. Real time by default, so screens animate
// while the game is paused. Disabled, it holds its pose.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vec2.h"

namespace engine {

class Object;

enum class UiEase { Linear, OutCubic, InCubic, OutBack };
float ApplyEase(UiEase ease, float t);

struct UiAnimTrack {
    enum class Property { Scale, Position, Alpha };
    Object* target = nullptr;  // inside the animator's object tree
    Property property = Property::Scale;
    Vec2 from, to;                   // alpha uses x
    float start = 0.0f, end = 0.0f;  // seconds within the clip
    UiEase ease = UiEase::OutCubic;
};

struct UiAnimClip {
    std::string name;
    float duration = 0.0f;
    std::vector<UiAnimTrack> tracks;
};

class UiAnimator : public Component {
  public:
    bool useUnscaledTime = true;
    // Called with the clip's name when a clip reaches its end.
    std::function<void(const std::string&)> onClipEnd;

    void AddClip(UiAnimClip clip, const std::string& trigger);
    // Starts the clip bound to the trigger from its beginning; false when there is none.
    bool SetTrigger(const std::string& trigger);
    bool isPlaying() const { return playing_ != nullptr; }
    const std::string& currentClip() const;
    // Applies the clip at a time (tests, editors).
    void Sample(const UiAnimClip& clip, float t) const;

  protected:
    void Update() override;

  private:
    std::map<std::string, UiAnimClip> clips_;  // by trigger
    const UiAnimClip* playing_ = nullptr;
    float elapsed_ = 0.0f;
};

}  // namespace engine
