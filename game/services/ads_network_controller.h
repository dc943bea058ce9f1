// The advert interface. In this game no advert network is reached: the controller exists so the
// match can pace its calls, and every call shows nothing. Nothing creates it yet, so instance
// stays null and callers skip their advert calls.
#pragma once

namespace parabola {

class AdsNetworkController {
  public:
    virtual ~AdsNetworkController() = default;
    // The controller of the run, or nullptr when adverts are not set up.
    static inline AdsNetworkController* instance = nullptr;

    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void RequestLoadInterstitial() {}
    // Whether an interstitial was shown.
    virtual bool ShowInterstitial() { return false; }
};

// The lobby's house-advert button.
class AdsMineController {
  public:
    virtual ~AdsMineController() = default;
    static inline AdsMineController* instance = nullptr;
    virtual void OffAdsButton() {}
};

}  // namespace parabola
