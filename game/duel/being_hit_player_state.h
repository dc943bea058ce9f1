// Struck: the duelist becomes a ragdoll knocked back (sideways only when the duelists stand
// close), lies until still, stands up on the platform and takes its turn; with no hit points
// left it is defeated (or, once in the offline match, offered a respawn), bleeds, and the
// match end is requested two seconds later.
#pragma once

#include <memory>

#include "engine/core/sequence.h"
#include "engine/math/vec2.h"
#include "game/duel/state.h"

namespace parabola {

class BeingHitPlayerState : public State {
  public:
    ~BeingHitPlayerState() override;

    PlayerController* otherPlayerController = nullptr;
    engine::Vec2 tempVector2{};
    float knockBackMin = 5.0f;
    float knockBackMax = 15.0f;
    float knockUpMin = 5.0f;
    float knockUpMax = 30.0f;
    float distBonus = 0.0f;
    // How far from the opponent the duelist may get up (0: anywhere); set when it is hit.
    float standUpReach = 0.0f;
    float timeChangeToplayerWin = 2.0f;
    bool isAttackForce = false;  // the last launch pushed sideways

    // Also readies the ragdoll the hits use.
    void Init(PlayerController* controller) override;
    void StartState() override;
    void EndState() override;
    void UpdateState() override { State::UpdateState(); }
    virtual void NextStateFinshOrPreShoot();

    void Launch(bool attackForce);
    void SetInfoKnockBack();
    void RemoveRigidbody();
    void AddRigidbody();
    void CheckRepawn();
    void WatchedVideos(bool isWatched);
    void EndGame();
    void ShowFxBloodLose();
    void ChangePlayerWin();

    // The headless run's end: one line, then quit once the end sequence has played.
    void ReportMatchEnd(int idWinner);

  private:
    engine::Sequence WaitUntilStopped();
    engine::Sequence Restore();
    engine::Sequence IEChangePlayerWin();
    static engine::Sequence QuitAfterEnd(float wait);
    bool waitingVideo_ = false;
};

}  // namespace parabola
