// The hunt's camera: two states. It idles (keeping the framing the scene gives it) except for
// the intro, a 2.2 s zoom onto the hunting ground that ends with SendIntroCameraDone.
#pragma once

#include "engine/math/vec2.h"
#include "game/duel/camera_controller.h"

namespace parabola {

class IdleCameraBridState : public IdleCamaraState {};

class IntroCameraBirdState : public IntroStateCamera {
  public:
    float timeZoomIn = 2.2f;
    float sizeFrom = 8.0f;  // the intro starts this wide and settles on the hunt's size
    float sizeTo = 6.5f;

    void StartState() override;
    void UpdateState() override;

  private:
    engine::Sequence Done();
    double startedAt_ = 0.0;
    bool running_ = false;
};

class CameraBirdController : public CameraController {
  public:
    engine::Vec2 framing{0.0f, 4.2f};  // where the hunt's view is centred
    float framingSize = 6.5f;

    void InitState() override;
    // The hunt's camera neither moves to the hero nor follows a projectile.
    void ChangeMoveToPlayer(PlayerController*) override {}
    void ChangeMoveToWeapon(WeaponController*) override {}

  private:
    std::unique_ptr<IdleCameraBridState> birdIdle_;
    std::unique_ptr<IntroCameraBirdState> birdIntro_;
};

}  // namespace parabola
