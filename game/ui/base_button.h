// Buttons of the game's screens: a touch punches the button's scale, plays "UITouch", and runs
// the callback when the punch ends; touches in between are ignored. Real time, so buttons work
// while the game is paused.
#pragma once

#include <functional>

#include "engine/ui/button.h"

namespace parabola {

class BaseButton : public engine::Component {
  public:
    engine::Button* btnClicker = nullptr;
    std::function<void()> OnClickEvent;
    float delayAnim = 0.35f;
    engine::Vec2 vectorScale{0.1f, 0.1f};

    void AddListener(std::function<void()> onClick) { OnClickEvent = std::move(onClick); }
    void SetInteractive(bool on);

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    void OnClicked();
    engine::Sequence Punch();
    engine::Vec2 baseScale_{1.0f, 1.0f};
    bool punching_ = false;
};

// Plays "SoundButton" on every click of the button on the same object.
class ButtonSound : public engine::Component {
  protected:
    void Start() override;
};

}  // namespace parabola
