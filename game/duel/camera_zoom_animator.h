// The match camera's animator: it plays the intro's zoom. Each named trigger starts a clip that
// eases the camera's size to a share of the size it had when the animator was enabled, in game
// time. Enabled, it owns the size; disabled, it finishes the clip it was playing and lets go.
#pragma once

#include <map>
#include <string>

#include "engine/core/component.h"

namespace engine {
class CameraComponent;
}

namespace parabola {

class CameraZoomAnimator : public engine::Component {
  public:
    struct Clip {
        float sizeShare = 1.0f;  // target size over the base size
        float duration = 1.0f;   // seconds of game time
    };

    void AddClip(const std::string& trigger, Clip clip);
    // Starts the trigger's clip from the camera's present size; false when there is none.
    bool SetTrigger(const std::string& trigger);
    bool isPlaying() const { return playing_ != nullptr; }
    float baseSize() const { return baseSize_; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void Apply(float t);
    engine::CameraComponent* Camera();

    engine::CameraComponent* camera_ = nullptr;  // found on first use
    std::map<std::string, Clip> clips_;
    const Clip* playing_ = nullptr;
    float from_ = 0.0f;
    float elapsed_ = 0.0f;
    float baseSize_ = 0.0f;
};

// The intro's content: a close-up on the opponent over the zoom-in, back out to the starting
// size over the zoom-out.
void AddMatchIntroClips(CameraZoomAnimator& animator, float zoomInSeconds, float zoomOutSeconds);

}  // namespace parabola
