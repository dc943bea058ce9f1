// The computer's firing state: it takes up its weapon, sweeps its aim point up to the chosen
// elevation over 0.5 to 2 s (after a 1 s wind-up) so the player sees it coming, then launches
// 0.1 s after opening its launch window, the weapon leaving its hand, and goes back to idle.
#pragma once

#include "engine/core/sequence.h"
#include "engine/math/vec2.h"
#include "game/duel/shot_player_state.h"

namespace engine {
class Object;
}

namespace parabola {

class ShotAIState : public ShotPlayerState {
  public:
    float distPointControllerOrgin = 2.0f;
    float distY = 0.0f;
    engine::Vec2 posStartMove{};
    float posStartOffsetX = 0.0f;  // the point's side of the origin, behind the figure
    float distSunk = 0.0f;         // how far the point has sunk below the origin
    float timeMoveArrow = 2.0f;    // drawn again at every turn
    float timeUpdate = 0.05f;
    float countUpdate = 0.0f;
    float timeCurrent = 0.0f;
    float distStep = 0.0f;
    bool isStartMove = false;
    engine::Vec2 skeletonSpacePoint{};  // the aim point, in the skeleton's space
    engine::Vec2 direct{};
    engine::Object* transPointOrgin = nullptr;
    bool isPlaySoundDragArow = false;
    bool isCreatedWeapon = false;
    engine::Object* objWeapon = nullptr;  // the held weapon, made at the first turn
    float timeWindUp = 1.0f;              // before the aim starts moving
    float timeLaunch = 0.1f;              // from the launch window opening to the launch
    float timeBackIdle = 0.5f;            // from the launch to idle
    float aimAngle = 0.0f;                // current angle of the aim line above the horizontal

    void Init(PlayerController* controller) override;
    void StartState() override;
    void EndState() override;
    void UpdateState() override;
    // Back to idle 0.5 s after the launch.
    void IEChangeShotToIdle() override;
    virtual engine::Sequence ChangeAni();

    engine::Sequence Shooting();
    void MovePointAim(float posMouse_x, float posMouse_y, float posMouse_z = 0.0f);
    // The moment of the last launch (game time), for anyone measuring the turn.
    double timeLaunched = -1.0;

  private:
    engine::Sequence BackToIdle();
    void ApplyAimPose();
    engine::Vec2 Origin() const;
    bool aiming_ = false;
};

}  // namespace parabola
