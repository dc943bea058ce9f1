// The house advert: a small configuration fetched once per run names a large picture, a small
// button picture and a store page. The large advert shows itself once a day to players with
// more than four wins until they follow it to the store; the small button opens it on demand.
// Every address that came from the download must pass the external-address rule.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/net/http_client.h"
#include "engine/net/image_download.h"
#include "engine/net/url_policy.h"
#include "game/services/check_ads.h"
#include "game/services/key_value_store.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace parabola {

// A downloaded picture, decoded and kept at its full size with a centred pivot, until the
// screen that shows it turns it into a texture.
struct AdsPicture {
    bool loaded = false;
    int width = 0;
    int height = 0;
    std::shared_ptr<SDL_Surface> surface;
};

struct AdsMineSettings {
    std::string linkDownload;  // the configuration endpoint; empty turns the advert off
    // Applied to every address named by the configuration.
    std::function<bool(std::string_view)> isAllowedUrl = engine::IsSafeExternalUrl;
    // Whether the HTTP client should apply its own external-address rule as well (tests that
    // serve pictures from 127.0.0.1 turn it off together with isAllowedUrl).
    bool strictExternalAddresses = true;
    std::chrono::milliseconds timeout{8000};
    // Certificates to trust instead of the system's (a test's own server); empty: the system's.
    std::string caFile;
    size_t maxPictureBytes = 2u << 20;
    engine::ImageLimits pictureLimits{1024, 1024};
    engine::UrlOpener opener;                   // SDL_OpenURL when empty
    std::function<std::string()> todayText;     // "YYYY-MM-DD" local date when empty
    std::function<std::string()> timeZoneName;  // the device's standard zone name when empty
    std::function<bool()> isLandscape;          // the UI screen's shape when empty
};

class AdsMineController : public engine::Component {
  public:
    static constexpr const char* keyDateShow = "keyDateShowAds";
    static constexpr const char* keyClickedAds = "keyClickedAds";
    static constexpr const char* keyNameImgBig = "keybigImg";
    static constexpr const char* keyNameUrlImgSmall = "keySmallImg";
    static constexpr const char* kKeyNumberWin = "numberWin";
    static AdsMineController* instance;

    // Views, set by whoever builds the advert's objects; any may be missing.
    engine::Button* btClose = nullptr;
    engine::Button* btDownloadNow = nullptr;
    engine::Image* imgAds = nullptr;
    engine::Object* objPanelAds = nullptr;
    engine::Button* btOpenPanelAds = nullptr;
    engine::Image* imgBtOpenAds = nullptr;

    std::optional<CheckAds> dataAds;
    bool isShowAds = true;
    bool isDownloadBtDone = false;     // the small picture is loaded
    bool isDownloadPanelDone = false;  // the large picture is loaded
    bool isDoingDownload = false;
    int quantityActve = 0;
    float tempVector3 = 0.0f;  // the large picture's rotation, degrees
    AdsPicture bigPicture, smallPicture;
    bool storeLinkAllowed = false;
    bool configurationAnswered = false;  // the endpoint answered (or failed) this run

    AdsMineController(KeyValueStore& store, AdsMineSettings settings,
                      engine::HttpClient* client = nullptr);
    // The same, keeping its own store (the hub's advert, which outlives every scene).
    AdsMineController(std::unique_ptr<KeyValueStore> store, AdsMineSettings settings,
                      engine::HttpClient* client = nullptr);

    void DownloadResource();
    void CheckShowAds();
    void OffAdsButton();
    void ShowAds();
    void HidePanel();
    void ClickDownloadNow();
    bool IsPanelShown() const;
    bool IsButtonShown() const;
    int PicturesPending() const { return picturesPending_; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void OnConfiguration(const engine::HttpResult& result);
    void FetchPicture(const std::string& url, const char* tag);
    void OnPicture(const char* tag, engine::ImageResult& result);
    void TryAutoShow();
    void SetButtonShown(bool on);
    std::string Today() const;
    std::string ZoneName() const;
    bool Landscape() const;
    engine::HttpOptions Options(size_t maxBytes, bool external) const;

    std::unique_ptr<KeyValueStore> ownStore_;
    KeyValueStore* store_;
    AdsMineSettings settings_;
    std::unique_ptr<engine::HttpClient> ownClient_;
    engine::HttpClient* client_;
    std::chrono::steady_clock::time_point picturesDeadline_{};
    engine::RequestOwner owner_;
    int picturesPending_ = 0;
};

}  // namespace parabola
