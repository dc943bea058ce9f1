// The human duelist's turn: press anywhere, drag back like a bowstring and release. The pull
// (press point minus pointer) gives the angle and, scaled by rateShowPower, the force; while
// dragging the arms reach for an aim point along the pull, the read-out shows angle and force
// and five dots show the direction and strength. The hero holds its weapon for the whole turn.
// Without a pointer: hold Enter (Space, a gamepad's A) to pull, steer the aim with the
// directions (arrows, WASD, d-pad, left stick: the aim point moves the way pressed, up is a
// higher shot, away from the duelist a stronger one) and let go to fire.
#pragma once

#include <vector>

#include "engine/core/sequence.h"
#include "engine/math/vec2.h"
#include "game/duel/state.h"

namespace engine {
class Input;
class Object;
}  // namespace engine

namespace parabola {

class PrepareShotPlayerState : public State {
  public:
    engine::Vec2 posMouse{};
    engine::Vec2 posMouseStart{};
    float angleZ = 0.0f;      // folded into [-90, 90] for display
    float angleZReal = 0.0f;  // raw, (-180, 180]: the shot angle
    float distance = 0.0f;    // the force
    engine::Object* pointOrgin = nullptr;
    float localScaleBaseX = 1.0f;
    float scaleX = 1.0f;
    engine::Vec2 direct{};
    float rateShowPower = 0.6f;  // set at every turn start: 0.4 landscape, 0.7 portrait
    float distShotOrgin = 0.0f;
    int numberPointDirection = 5;
    float minShowPointDirection = 20.0f;  // percent of FORCE_MAX
    engine::Vec2 posMouseClick{};         // the pointer in screen pixels, where the HUD lays out
    bool isDoingPreShot = false;
    bool isPause = false;
    bool isPlaySoundDragArow = false;
    bool isGetPosMouseStart = false;
    float timeAniDragWeapon = 0.5f;
    bool isAniDrapWeaponDone = false;
    bool isDoingDrag = false;
    bool isCreatedWeapon = false;
    engine::Object* objWeapon = nullptr;  // the held weapon, made at the first turn
    engine::Vec2 aimPoint{};              // in the skeleton's space; the aim bone points at it
    float timeResumeGame = 1.0f;
    std::vector<engine::Object*> listTransDirection;  // the tutorial guide dots
    bool isInitTransDirection = false;
    float engleTut = 17.0f;  // the guide's angle

    void Init(PlayerController* controller) override;
    void StartState() override;
    void EndState() override;
    // Reads the pointer instead of running actions and the period hook.
    void UpdateState() override;
    virtual void DoneDragWeapon();
    virtual void PrepareArrow();
    virtual void ChangeShotState();
    virtual void ShowDirectionWeapon(float length);
    virtual void PauseGame();
    virtual void ResumeGame();

    // Whether a press on the screen now starts a pull (the hunt keeps it for a skill's tap).
    virtual bool PressStartsPull() const { return true; }

    bool isNonClickBtPause() const;
    bool isNonClickBtChat() const;
    // The tutorial match's guide: green dots along the ideal shot; the read-out turns green
    // when the pull matches it at full force.
    void ShowDirectionTut(float engle);
    void InitDirectionTut(float engle);

  protected:
    // Turns the aiming bone at the aim point while this state is current and a pull is shown.
    void ApplyAimPose();
    void HideDots();
    // Screen to the match camera's world (the pointer's screen position when there is none).
    engine::Vec2 PointerInWorld() const;
    // Angle, force, pose, read-out and dots from posMouseStart and posMouse.
    void AimAlongPull();
    // The pull that gives full force, in world units.
    float LongestPull() const;
    // The pull shortened to the longest one when it is longer (pointer and keys alike).
    engine::Vec2 CappedPull(engine::Vec2 pull) const;

  private:
    engine::Sequence WaitDragWeapon();
    engine::Sequence IeResumeGame();
    // The key aim; true when it had the frame (the pointer is then left alone).
    bool UpdateKeyAim(const engine::Input& input, bool chatOpen);
    engine::Vec2 FirstKeyAim() const;
    bool aiming_ = false;  // the aim bone follows the aim point
    bool keyAiming_ = false;
    engine::Vec2 keyAim_{};  // where the shot goes and how hard, kept from turn to turn
};

}  // namespace parabola
