// The match camera's states: idle, the intro fly-over, gliding to the duelist whose turn it is
// (widening while it drags) and chasing the projectile (widening with its speed).
#pragma once

#include "engine/core/sequence.h"
#include "engine/math/vec2.h"

namespace parabola {

class CameraController;
class SceneController;
class SceneGameManager;

class CameraState {
  public:
    virtual ~CameraState() = default;
    CameraController* cameraController = nullptr;
    SceneGameManager* sceneManager = nullptr;
    SceneController* sceneController = nullptr;

    void Init(CameraController* controller);
    virtual void StartState() {}
    virtual void UpdateState() {}
    virtual void EndState() {}
};

class IdleCamaraState : public CameraState {};

class IntroStateCamera : public CameraState {
  public:
    engine::Vec2 posPlayerOther{};
    engine::Vec2 posTargetMove{};
    bool isDoingZoomin = false;
    bool isMovePlayerNext = false;
    float rateMoveTarget = 0.2f;
    const char* strAniZoomin = "IsZoomIn";
    const char* strAniZoomOut = "IsZoomOut";
    float timeZoonIn = 2.0f;
    float timeZoomOut = 1.0f;
    float timeMove = 1.5f;
    float distance = 0.0f;

    void StartState() override;
    void UpdateState() override;
    // Runs whichever state is current: the zoom-in phase.
    void EveryFrame();
    virtual void StopZoomIn();

  private:
    engine::Sequence StopZoomInAfter();
};

// The size bounds by orientation, shared by both follow states.
struct CameraSizeBounds {
    float sizeMin = 4.0f;
    float sizeMax = 6.0f;
    void UpdateSolutionScreen(float screenRatio, bool isLandcape);
};

class MoveToPlayerState : public CameraState, public CameraSizeBounds {
  public:
    bool isMovePlayerNext = false;
    float rateMoveTarget = 0.06f;
    engine::Vec2 pointTarget{};
    bool isResetSizeCamera = false;
    float sizeDownFrame = 0.07f;

    void StartState() override;
    void UpdateState() override;
    void EndState() override;
    virtual void ExtentSizeCamera(float forceCurrent, float forceMax);
    // The screen turned: new bounds, and the size brought into them (widened at once when the
    // new minimum is larger, shrunk frame by frame as at the turn start when it is smaller).
    void RefitToScreen(float screenRatio, bool isLandscape);
};

class MoveFollowWeaponState : public CameraState, public CameraSizeBounds {
  public:
    bool isMoveFollowWeapon = false;
    float rateMoveTarget = 0.3f;
    engine::Vec2 pointTarget{};
    engine::Vec2 velocityMax{17.5f, 17.5f};
    float velocityMaxLength = 0.0f;
    float velocityCurrent = 0.0f;
    float sizeCurrent = 0.0f;
    float rateLerp = 0.04f;

    void StartState() override;
    void UpdateState() override;
    void EndState() override;
};

}  // namespace parabola
