/*
 * Grants rewarded videos at once and offers a second, deferred path for a network's answer.
 * ShowRewardVideo calls its argument before returning and stores nothing; OnFinish instead waits
 * for the end of the frame and calls ResultVideoRewardAction.
 */
#include "game/services/ads_network_controller.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace parabola {

AdsNetworkController* AdsNetworkController::instance = nullptr;

void AdsNetworkController::Awake() {
    if (instance && instance != this) {
        gameObject()->scene()->Destroy(gameObject());
        return;
    }
    instance = this;
    engine().scenes().DontDestroyOnLoad(gameObject());
}

void AdsNetworkController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdsNetworkController::ShowRewardVideo(RewardCallback callback) {
    if (callback) callback(ResultShowVideosReward::FINISHED);
}

void AdsNetworkController::OnFinish(ResultShowVideosReward result) {
    StartSequence(DeliverAtEndOfFrame(result));
}

engine::Sequence AdsNetworkController::DeliverAtEndOfFrame(ResultShowVideosReward result) {
    // The stored callback is read only after this wait, so one assigned later in the same frame
    // receives the result.
    co_await engine::EndOfFrame{};
    // A copy: the callback may store a new one while it runs.
    RewardCallback action = ResultVideoRewardAction;
    if (action) action(result);
}

}  // namespace parabola
