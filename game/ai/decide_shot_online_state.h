// The computer's shot decision in the online duel: three probe shots find the lowest elevation
// that reaches the local duelist (45 degrees when none does), and the hit chance changes once
// the AI has hit. A probe that never reports counts as a miss after probeTimeout, so the turn
// always goes on.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/sequence.h"
#include "game/ai/decide_shot_offline_state.h"

namespace parabola {

class DecideShotOnlineState : public DecideShotOfflineState {
  public:
    static constexpr float kNoAngle = 999.0f;

    float engleShotTest = 20.0f;
    std::vector<float> listEngleShotTest;
    float unitAddEngle = 10.0f;
    float minEngleOnTarget = kNoAngle;
    int countResponseFireTest = 0;
    bool isInitEnvet = false;
    bool isOnTargeted = false;  // the AI has decided on a hit in this match
    float probeTimeout = 6.0f;  // seconds before unreported probes count as misses

    // Fires one probe; false when none could leave. The weapons' probe unless replaced.
    std::function<bool(PlayerController&, engine::Vec2 target, float angle)> launchProbe;

    ~DecideShotOnlineState() override;

    void StartState() override;
    void EndState() override;
    void UpdateState() override {}
    void DecideOnTarget() override;
    void GetEngle() override;
    bool IsShotOnTarget() override;
    virtual void CheckFireEngle(const std::vector<float>& listEngle);
    virtual void CallBackOnTarget(bool isOntarget, float engle);

  protected:
    StreakKind Streak() const override { return StreakKind::ONLINE; }
    float MissMin() const override { return aiConfig.rangerMissMin; }
    float MissMax() const override { return aiConfig.rangerMissMax; }

  private:
    engine::Sequence ProbeTimeout(int turn);
    // Counts one answer of this turn and, at the third, fires.
    void CountResponse(bool isOntarget, float engle);
    std::vector<float> pending_;  // this turn's probe angles still unanswered
    int turn_ = 0;                // tells a late time-out from the current turn's
};

}  // namespace parabola
