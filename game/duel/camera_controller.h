// The match camera: one orthographic camera driven through four states (idle, intro,
// move-to-player, follow-weapon). Its size is the half-height in world units.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "game/duel/camera_states.h"

namespace engine {
class CameraComponent;
}

namespace parabola {

class CameraZoomAnimator;
class PlayerController;
class SceneGameManager;
class WeaponController;

class CameraController : public engine::Component {
  public:
    ~CameraController() override;

    PlayerController* playerController = nullptr;  // the duelist the camera moves to
    WeaponController* weaponController = nullptr;  // the projectile it follows
    SceneGameManager* sceneManager = nullptr;
    engine::CameraComponent* camera = nullptr;  // on the same object
    engine::Object* mTrans = nullptr;
    CameraZoomAnimator* animator = nullptr;  // plays the intro's zoom; on the same object
    CameraState* currentState = nullptr;
    CameraState* remainState = nullptr;
    IntroStateCamera* introState = nullptr;
    MoveToPlayerState* moveToPlayerState = nullptr;
    MoveFollowWeaponState* moveFollowWeaponState = nullptr;
    IdleCamaraState* idleState = nullptr;
    float limitedMinX = -58.0f;
    float limitedMaxX = 70.0f;
    float limitedMinY = -0.5f;
    float limitedMaxY = 5.5f;
    float posZCamara = -10.0f;
    bool isInit = false;

    virtual void InitState();
    virtual void TransitionToState(CameraState* nextState);
    virtual void ChangeMoveToPlayer(PlayerController* player);
    virtual void ChangeMoveToWeapon(WeaponController* weapon);

    void Init(SceneGameManager* sceneGameManager);
    void ChangeToIntro();

    // Camera helpers the states share.
    engine::Vec2 Position() const;
    void SetPosition(engine::Vec2 at);
    float Size() const;
    void SetSize(float size);
    bool IsLandscape() const;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    std::unique_ptr<IdleCamaraState> idle_;
    std::unique_ptr<IntroStateCamera> intro_;
    std::unique_ptr<MoveToPlayerState> moveToPlayer_;
    std::unique_ptr<MoveFollowWeaponState> follow_;
};

}  // namespace parabola
