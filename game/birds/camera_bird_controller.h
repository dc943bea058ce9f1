// The hunt's camera: two states. It idles (keeping the framing the scene gives it) except for
// the intro, a 2.2 s zoom onto the hunting ground that ends with SendIntroCameraDone. A portrait
// screen is framed taller, with the ground where the landscape framing has it, so that the
// birds' band lies below the HUD.
#pragma once

#include "engine/math/vec2.h"
#include "game/duel/camera_controller.h"

namespace parabola {

class IdleCameraBridState : public IdleCamaraState {};

class IntroCameraBirdState : public IntroStateCamera {
  public:
    float timeZoomIn = 2.2f;
    float sizeWider = 1.5f;  // the intro starts this much wider and settles on the hunt's size

    void StartState() override;
    void UpdateState() override;

  private:
    engine::Sequence Done();
    double startedAt_ = 0.0;
    bool running_ = false;
};

class CameraBirdController : public CameraController {
  public:
    engine::Vec2 framing{0.0f, 4.2f};  // where the hunt's landscape view is centred
    float framingSize = 6.5f;
    float framingSizeVertical = 9.0f;

    void InitState() override;
    // The hunt's half-height for the screen's orientation now.
    float FramingSize() const { return IsLandscape() ? framingSize : framingSizeVertical; }
    // Shows `size` of half-height over the bottom of the landscape framing.
    void FrameAt(float size);
    // The top of the landscape view: the birds' band is measured from it in both orientations.
    float SkyTop() const { return framing.y + framingSize; }
    // The hunt's camera neither moves to the hero nor follows a projectile.
    void ChangeMoveToPlayer(PlayerController*) override {}
    void ChangeMoveToWeapon(WeaponController*) override {}

  protected:
    // Idle, it follows a turn of the screen.
    void LateUpdate() override;

  private:
    std::unique_ptr<IdleCameraBridState> birdIdle_;
    std::unique_ptr<IntroCameraBirdState> birdIntro_;
};

}  // namespace parabola
