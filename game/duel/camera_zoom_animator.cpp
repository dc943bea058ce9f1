/*
 * Eases the camera's size from where it stands to a share of the base size taken on enabling.
 * SetTrigger picks the clip and restarts the clock, Update advances it, and Apply writes the size.
 * Clips have to be added before their trigger is sent.
 */
#include "game/duel/camera_zoom_animator.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/renderer2d.h"

namespace parabola {
namespace {

// Smooth start and stop, so the close-up settles instead of snapping.
float SmoothStep(float t) {
    // Keeps 0, 0.5 and 1 in place and flattens the ends: 0.25 becomes about 0.16.
    return t * t * (3.0f - 2.0f * t);
}

constexpr float kCloseUpShare = 0.7f;  // the opponent fills the screen a little more

}  // namespace

void CameraZoomAnimator::AddClip(const std::string& trigger, Clip clip) {
    clips_[trigger] = clip;
}

bool CameraZoomAnimator::SetTrigger(const std::string& trigger) {
    auto it = clips_.find(trigger);
    if (it == clips_.end() || !Camera()) return false;
    // Pointing into the map is fine because adding other clips does not move its entries.
    playing_ = &it->second;
    from_ = camera_->camera.size;
    elapsed_ = 0.0f;
    return true;
}

void CameraZoomAnimator::Awake() {
    Camera();
}

engine::CameraComponent* CameraZoomAnimator::Camera() {
    if (!camera_) camera_ = gameObject()->GetComponent<engine::CameraComponent>();
    return camera_;
}

void CameraZoomAnimator::OnEnable() {
    if (Camera()) baseSize_ = camera_->camera.size;
    playing_ = nullptr;
}

void CameraZoomAnimator::OnDisable() {
    // Apply needs playing_, so the jump to the final size comes before it is cleared.
    if (playing_) Apply(1.0f);
    playing_ = nullptr;
}

void CameraZoomAnimator::Update() {
    if (!playing_) return;
    elapsed_ += time().deltaTime;
    // A duration of zero or less finishes in one update instead of dividing by zero.
    const float t = playing_->duration > 0.0f ? elapsed_ / playing_->duration : 1.0f;
    Apply(std::min(t, 1.0f));
    if (t >= 1.0f) playing_ = nullptr;
}

void CameraZoomAnimator::Apply(float t) {
    if (!camera_ || !playing_) return;
    const float to = baseSize_ * playing_->sizeShare;
    camera_->camera.size = from_ + (to - from_) * SmoothStep(t);
}

void AddMatchIntroClips(CameraZoomAnimator& animator, float zoomInSeconds, float zoomOutSeconds) {
    animator.AddClip("IsZoomIn", {kCloseUpShare, zoomInSeconds});
    animator.AddClip("IsZoomOut", {1.0f, zoomOutSeconds});
}

}  // namespace parabola
