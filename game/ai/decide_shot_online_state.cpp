/*
 * Chooses the online elevation by experiment: three probe shots go out, their answers are
 * collected, and the lowest angle that hit becomes engleShot. The hit or miss verdict and the aim
 * point are drawn before the probes leave and do not depend on them. Answers come through the
 * SendFireOnTarget event, straight from a failed launch, or from the time-out, and the third one
 * moves on to the firing state. turn_ invalidates old time-outs, while pending_ admits only angles
 * still awaited.
 */
#include "game/ai/decide_shot_online_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/ai/ai_launch.h"
#include "game/duel/player_controller.h"
#include "game/foundation/event_manager_ingame.h"

namespace parabola {

DecideShotOnlineState::~DecideShotOnlineState() {
    if (isInitEnvet && EventManagerIngame::instance)
        EventManagerIngame::instance->SendFireOnTarget.Remove(
            this, &DecideShotOnlineState::CallBackOnTarget);
}

void DecideShotOnlineState::StartState() {
    State::StartState();
    ++turn_;
    if (!isInitEnvet && EventManagerIngame::instance) {
        EventManagerIngame::instance->SendFireOnTarget.Set(
            this, &DecideShotOnlineState::CallBackOnTarget);
        isInitEnvet = true;
    }
    minEngleOnTarget = kNoAngle;
    countResponseFireTest = 0;
    listEngleShotTest.clear();
    GetEngle();
    DecideOnTarget();
    // Must be filled before CheckFireEngle, which calls CallBackOnTarget at once for a probe that
    // did not leave; with an empty list that answer would be dropped.
    pending_ = listEngleShotTest;
    playerController->StartSequence(ProbeTimeout(turn_));
    CheckFireEngle(listEngleShotTest);
}

void DecideShotOnlineState::EndState() {
    State::EndState();
    ++turn_;  // a pending time-out of this turn does nothing now
}

void DecideShotOnlineState::GetEngle() {
    auto& p = playerController->parameterPlayer;
    const engine::Vec2 target = TargetRoot();
    p.positionTarget = target;
    const int base =
        OnlineBaseElevation(aiConfig, playerController->transform().position().y, target.y);
    const float e = float(Rng().Range(base, base + 5));
    for (float angle : OnlineProbeAngles(e, unitAddEngle))
        listEngleShotTest.push_back(angle);
}

void DecideShotOnlineState::DecideOnTarget() {
    DecideShotOfflineState::DecideOnTarget();
}

bool DecideShotOnlineState::IsShotOnTarget() {
    const int level = Level();
    bool hit = false;
    // After the first decided hit the chance comes from the level's miss rate alone, without the
    // streak bonus; StartState does not clear the flag.
    if (isOnTargeted)
        hit = DrawHitAfterFirstHit(aiConfig, level, Rng());
    else
        hit = DrawHit(Rng(), OnlineHitChance(aiConfig, level, GetRateBonusOntargetComboWin()));
    if (hit) isOnTargeted = true;
    return hit;
}

void DecideShotOnlineState::CheckFireEngle(const std::vector<float>& listEngle) {
    // Probes are given the duelist's real root even when a miss was drawn, so the offset in
    // positionTarget does not affect which elevation wins.
    const engine::Vec2 target = TargetRoot();
    const int turn = turn_;
    for (float angle : listEngle) {
        if (turn != turn_ || !isStartState) return;  // the decision already ended
        // A probe that cannot even leave is a miss at once.
        const bool left = launchProbe ? launchProbe(*playerController, target, angle)
                                      : LaunchAiProbe(*playerController, target, angle);
        if (!left) CallBackOnTarget(false, angle);
    }
}

void DecideShotOnlineState::CallBackOnTarget(bool isOntarget, float engle) {
    if (!isStartState || countResponseFireTest >= 3) return;  // a late report
    // Only this turn's probes count, each once: a probe of an earlier turn still flying (past
    // its time-out) must not decide this one.
    auto it = std::find(pending_.begin(), pending_.end(), engle);
    // The match is on the exact float, so a report must carry the very angle its probe was
    // launched with.
    if (it == pending_.end()) return;
    pending_.erase(it);
    CountResponse(isOntarget, engle);
}

void DecideShotOnlineState::CountResponse(bool isOntarget, float engle) {
    if (!isStartState || countResponseFireTest >= 3) return;
    ++countResponseFireTest;
    // Hits at 30 and 50 give 30, whatever order they arrive in.
    if (isOntarget && engle < minEngleOnTarget) minEngleOnTarget = engle;
    if (countResponseFireTest < 3) return;
    if (minEngleOnTarget == kNoAngle) minEngleOnTarget = float(aiConfig.maxOnlineEngle);
    playerController->parameterPlayer.engleShot = minEngleOnTarget;
    KeepElevationReachable();
    ChangeToShot();
}

engine::Sequence DecideShotOnlineState::ProbeTimeout(int turn) {
    co_await engine::Wait{probeTimeout};
    if (turn != turn_ || !isStartState) co_return;
    engine::Log::Info("AI probes: no answer in time, counted as misses");
    // Bypasses pending_, where kNoAngle is not listed. After one real answer, two rounds reach the
    // third and end the loop.
    while (isStartState && turn == turn_ && countResponseFireTest < 3)
        CountResponse(false, kNoAngle);
}

}  // namespace parabola
