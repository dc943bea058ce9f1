// The one entry point for rewarded videos, interstitials and the banner. No advertising
// network is connected: every video is granted at once and every interstitial counts as shown.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace parabola {

enum class ResultShowVideosReward : int { SKIPPED = 0, FINISHED = 1, FAILED = 2, CANT_LOAD = 3 };

class AdsNetworkController : public engine::Component {
  public:
    using RewardCallback = std::function<void(ResultShowVideosReward)>;

    // The advertising application key; a setting, not something to keep in the code path.
    static constexpr const char* kDefaultAppKey = "5be27a60";
    static AdsNetworkController* instance;

    std::string APP_KEY = kDefaultAppKey;
    bool isLoadingInterstitial = false;
    bool isRewarded = false;
    bool isLoadedBanner = false;
    RewardCallback ResultVideoRewardAction;

    // Virtual so that a real network (or a test) can answer differently.
    virtual void ShowRewardVideo(RewardCallback callback);
    bool IsReadyRewardVideo() const { return true; }
    void RequestLoadInterstitial() {}
    bool IsLoadedInterstitial() const { return true; }
    bool ShowInterstitial() { return true; }
    void LoadBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
    void DestroyBenner() {}
    void ShowBannerAgain() {}
    void ApplicationPause(bool /*isPaused*/) {}

    // Where a network's answer comes in: delivered at the end of the current frame to the
    // stored callback.
    void OnFinish(ResultShowVideosReward result);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    engine::Sequence DeliverAtEndOfFrame(ResultShowVideosReward result);
};

}  // namespace parabola
