// The computer's shot decision against an offline opponent (also the try-a-hero duel): a random
// elevation, a hit chance from the player's wins and streak, and an aim point on the local
// duelist or beside it. Decides in the frame it starts, then hands over to the firing state.
#pragma once

#include "engine/math/vec2.h"
#include "game/ai/shot_rules.h"
#include "game/duel/state.h"
#include "game/profile/config_ai.h"

namespace engine {
class Random;
}

namespace parabola {

class DecideShotOfflineState : public State {
  public:
    engine::Vec2 posTarget{};
    ConfigAI aiConfig;  // the match's tuning, copied at Init

    void Init(PlayerController* controller) override;
    void StartState() override;
    void UpdateState() override {}
    virtual void DecideOnTarget();
    virtual void GetEngle();
    virtual bool IsShotOnTarget();
    int GetRateBonusOntargetComboWin() const;

  protected:
    virtual StreakKind Streak() const { return StreakKind::OFFLINE; }
    virtual float MissMin() const { return aiConfig.rangerMissOfflineMin; }
    virtual float MissMax() const { return aiConfig.rangerMissOfflineMax; }
    // Skill level from the stored win count.
    int Level() const;
    // The local duelist's root position (the AI's own when there is none).
    engine::Vec2 TargetRoot() const;
    // Where the AI's projectile leaves from.
    engine::Vec2 LaunchPoint() const;
    // Lifts engleShot when the aim point lies on or above its launch line.
    void KeepElevationReachable();
    void ChangeToShot();
    static engine::Random& Rng();
};

}  // namespace parabola
