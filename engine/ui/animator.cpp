/*
 * Animates UI scale, position and opacity from timed clips. A trigger selects a clip and poses its
 * first instant at once; each update then advances the clock, samples the tracks and, once the
 * duration is reached, stops and reports the end. Sampling depends only on the clip and time
 * passed in, not on playback.
 */
#include "engine/ui/animator.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float ApplyEase(UiEase ease, float t) {
    t = Clamp01(t);
    switch (ease) {
        case UiEase::Linear:
            return t;
        case UiEase::OutCubic:
            return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case UiEase::InCubic:
            return t * t * t;
        // Overshoots the goal before settling: at t = 0.5, u is -0.5 and the result is about 1.09.
        case UiEase::OutBack: {
            const float c1 = 1.70158f, c3 = c1 + 1.0f;
            float u = t - 1.0f;
            return 1.0f + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

void UiAnimator::AddClip(UiAnimClip clip, const std::string& trigger) {
    // Map nodes do not move, so playing_ stays valid when clips are added under other triggers.
    clips_[trigger] = std::move(clip);
}

bool UiAnimator::SetTrigger(const std::string& trigger) {
    auto it = clips_.find(trigger);
    if (it == clips_.end()) return false;
    playing_ = &it->second;
    elapsed_ = 0.0f;
    Sample(*playing_, 0.0f);
    return true;
}

const std::string& UiAnimator::currentClip() const {
    static const std::string none;
    return playing_ ? playing_->name : none;
}

void UiAnimator::Sample(const UiAnimClip& clip, float t) const {
    for (const UiAnimTrack& tr : clip.tracks) {
        if (!tr.target) continue;
        float span = tr.end - tr.start;
        // For a track from 0.2 to 0.6, time 0.3 gives 0.25. Times outside the span are clamped in
        // ApplyEase, which holds the end poses; a track of no length jumps at its start.
        float u = span > 0 ? (t - tr.start) / span : (t >= tr.start ? 1.0f : 0.0f);
        float e = ApplyEase(tr.ease, u);
        Vec2 v = tr.from + (tr.to - tr.from) * e;
        switch (tr.property) {
            case UiAnimTrack::Property::Scale:
                tr.target->transform.localScale = v;
                break;
            case UiAnimTrack::Property::Position:
                if (auto* rt = tr.target->GetComponent<RectTransform>()) rt->anchoredPosition = v;
                break;
            case UiAnimTrack::Property::Alpha:
                if (auto* g = tr.target->GetComponent<CanvasGroup>()) g->alpha = Clamp01(v.x);
                break;
        }
    }
}

void UiAnimator::Update() {
    if (!playing_) return;
    elapsed_ += useUnscaledTime ? time().unscaledDeltaTime : time().deltaTime;
    const UiAnimClip* clip = playing_;
    Sample(*clip, elapsed_);
    if (elapsed_ >= clip->duration) {
        // Cleared before the callback, so a listener can trigger the next clip without having it
        // cancelled here.
        playing_ = nullptr;
        if (onClipEnd) onClipEnd(clip->name);
    }
}

}  // namespace engine
