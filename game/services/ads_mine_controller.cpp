/*
 * Fetches the advert's configuration and pictures, and decides when the panel and its button
 * appear. Start launches DownloadResource; OnConfiguration then applies the switches and requests
 * the pictures, and OnPicture records each result in the flags that ShowAds, CheckShowAds and
 * TryAutoShow test. Answers arrive through the HTTP client, which Update pumps when the component
 * created it itself. The win count, the last day shown and the followed mark are read from the
 * key-value store.
 */
#include "game/services/ads_mine_controller.h"

#include <ctime>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_screen.h"

namespace parabola {

AdsMineController* AdsMineController::instance = nullptr;

AdsMineController::AdsMineController(KeyValueStore& store, AdsMineSettings settings,
                                     engine::HttpClient* client)
    : store_(&store), settings_(std::move(settings)), client_(client) {
    // Without a client from the caller the component makes its own. Update delivers answers for
    // that one only, so a client passed in must be pumped by its owner.
    if (!client_) {
        ownClient_ = std::make_unique<engine::HttpClient>();
        client_ = ownClient_.get();
    }
    if (!settings_.isAllowedUrl) settings_.isAllowedUrl = engine::IsSafeExternalUrl;
}

// The delegated constructor keeps a pointer to the store object; moving the unique_ptr afterwards
// changes the owner but not that address.
AdsMineController::AdsMineController(std::unique_ptr<KeyValueStore> store, AdsMineSettings settings,
                                     engine::HttpClient* client)
    : AdsMineController(*store, std::move(settings), client) {
    ownStore_ = std::move(store);
}

void AdsMineController::Awake() {
    if (instance && instance != this) {
        gameObject()->scene()->Destroy(gameObject());
        return;
    }
    instance = this;
    engine().scenes().DontDestroyOnLoad(gameObject());
}

void AdsMineController::Start() {
    if (instance != this) return;
    if (btClose) btClose->AddListener([this] { HidePanel(); });
    if (btDownloadNow) btDownloadNow->AddListener([this] { ClickDownloadNow(); });
    if (btOpenPanelAds) btOpenPanelAds->AddListener([this] { ShowAds(); });
    if (objPanelAds) objPanelAds->SetActive(false);
    SetButtonShown(false);
    DownloadResource();
}

void AdsMineController::OnDestroy() {
    owner_.Reset();
    if (instance == this) instance = nullptr;
}

void AdsMineController::Update() {
    if (ownClient_) ownClient_->DeliverCompleted();
}

engine::HttpOptions AdsMineController::Options(size_t maxBytes, bool external) const {
    engine::HttpOptions o;
    o.totalTimeout = settings_.timeout;
    o.connectTimeout = std::min(settings_.timeout, o.connectTimeout);
    o.maxBodyBytes = maxBytes;
    o.externalAddress = external && settings_.strictExternalAddresses;
    o.caFile = settings_.caFile;
    return o;
}

void AdsMineController::DownloadResource() {
    if (settings_.linkDownload.empty()) return;  // no endpoint: no house advert
    // Skips the request when both pictures are in or a run is under way; one missing picture is
    // enough to allow another fetch of the configuration.
    if ((isDownloadBtDone && isDownloadPanelDone) || isDoingDownload) return;
    isDoingDownload = true;
    client_->Get(settings_.linkDownload, Options(CheckAds::kMaxBytes, false), owner_.Token(),
                 [this](const engine::HttpResult& r) { OnConfiguration(r); });
}

void AdsMineController::OnConfiguration(const engine::HttpResult& result) {
    configurationAnswered = true;
    std::optional<CheckAds> config;
    if (result.Succeeded()) config = CheckAds::Parse(result.body);
    if (!config) {
        // Stays marked running: nothing is fetched again until the next start.
        isDownloadBtDone = isDownloadPanelDone = false;
        return;
    }
    dataAds = config;
    // Two independent switches: isShowVie at 0 turns the advert off only where the device's zone
    // name equals a non-empty timeVie, while isShow at anything but 1 turns it off everywhere.
    if (dataAds->isShowVie == 0 && !dataAds->timeVie.empty() && dataAds->timeVie == ZoneName())
        isShowAds = false;
    if (dataAds->isShow != 1) isShowAds = false;
    storeLinkAllowed = settings_.isAllowedUrl(dataAds->linkStore);
    if (btDownloadNow) btDownloadNow->gameObject()->SetActive(storeLinkAllowed);
    if (!isShowAds) {
        isDoingDownload = false;
        return;  // nothing will be shown this run: no pictures to fetch
    }
    // Both pictures at once, and both done (or given up) within one time-out from here.
    picturesDeadline_ = std::chrono::steady_clock::now() + settings_.timeout;
    FetchPicture(dataAds->linkDownload, keyNameImgBig);
    FetchPicture(dataAds->linkDownloadImg, keyNameUrlImgSmall);
    // Still 0 when both addresses were empty or refused; no OnPicture call will come to end the
    // run, so it ends here.
    if (picturesPending_ == 0) isDoingDownload = false;
}

void AdsMineController::FetchPicture(const std::string& url, const char* tag) {
    if (url.empty() || !settings_.isAllowedUrl(url)) return;  // that picture's feature is off
    ++picturesPending_;
    engine::HttpOptions options = Options(settings_.maxPictureBytes, true);
    options.deadline = picturesDeadline_;
    engine::GetImage(*client_, url, options, settings_.pictureLimits, owner_.Token(),
                     [this, tag](engine::ImageResult& r) { OnPicture(tag, r); });
}

void AdsMineController::OnPicture(const char* tag, engine::ImageResult& result) {
    // With two pictures requested the count goes 2, 1, 0. A failed picture counts down as well, so
    // the run ends after the last answer whatever the results.
    if (--picturesPending_ <= 0) {
        picturesPending_ = 0;
        isDoingDownload = false;
    }
    const bool big = std::string_view(tag) == keyNameImgBig;
    AdsPicture& picture = big ? bigPicture : smallPicture;
    bool& done = big ? isDownloadPanelDone : isDownloadBtDone;
    if (!result.loaded || !result.surface) {
        engine::Log::Warning("Cann't download img");
        picture = {};
        done = false;
        return;
    }
    picture.surface.reset(result.surface.release(), engine::SurfaceDeleter{});
    picture.width = picture.surface->w;
    picture.height = picture.surface->h;
    picture.loaded = true;
    done = true;
    if (!big && isShowAds) SetButtonShown(true);
}

// The panel and the button are judged separately: a loaded small picture brings the button back
// even on a day when the panel stays closed.
void AdsMineController::CheckShowAds() {
    ++quantityActve;
    TryAutoShow();
    if (isShowAds && isDownloadBtDone) SetButtonShown(true);
}

// Four wins are too few and five are enough, and a stored followed mark stops the automatic
// showing on any day. The day is written here and not in ShowAds, so opening the panel by the
// button does not use up that day's automatic showing.
void AdsMineController::TryAutoShow() {
    if (!isShowAds || !isDownloadPanelDone) return;
    if (store_->GetInt(kKeyNumberWin, 0) <= 4) return;
    if (store_->GetInt(keyClickedAds, 0) == 1) return;
    const std::string today = Today();
    if (store_->GetString(keyDateShow, "") == today) return;  // once a day
    ShowAds();
    store_->SetString(keyDateShow, today);
    store_->Flush();
}

void AdsMineController::ShowAds() {
    if (!isDownloadPanelDone) return;
    // A 1920 by 1080 screen gives 0 degrees and 1080 by 1920 gives 90; a square one does not count
    // as landscape and is turned too.
    tempVector3 = Landscape() ? 0.0f : 90.0f;
    if (imgAds) imgAds->gameObject()->transform.localRotation = tempVector3;
    if (objPanelAds) objPanelAds->SetActive(true);
}

void AdsMineController::HidePanel() {
    if (objPanelAds) objPanelAds->SetActive(false);
}

void AdsMineController::ClickDownloadNow() {
    HidePanel();
    if (!storeLinkAllowed || !dataAds) return;
    // Only a store page that really opened counts as followed.
    if (engine::OpenStorePage(dataAds->linkStore, settings_.opener)) {
        store_->SetInt(keyClickedAds, 1);
        store_->Flush();
    }
}

void AdsMineController::OffAdsButton() {
    SetButtonShown(false);
}

void AdsMineController::SetButtonShown(bool on) {
    if (btOpenPanelAds) btOpenPanelAds->gameObject()->SetActive(on);
}

bool AdsMineController::IsPanelShown() const {
    return objPanelAds && objPanelAds->activeSelf();
}
bool AdsMineController::IsButtonShown() const {
    return btOpenPanelAds && btOpenPanelAds->gameObject()->activeSelf();
}

std::string AdsMineController::Today() const {
    if (settings_.todayText) return settings_.todayText();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    // Ten characters and the terminator fit the 16 bytes. The fixed form matters because
    // TryAutoShow compares the day as text.
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

std::string AdsMineController::ZoneName() const {
    if (settings_.timeZoneName) return settings_.timeZoneName();
    tzset();
    return tzname[0] ? tzname[0] : "";
}

bool AdsMineController::Landscape() const {
    if (settings_.isLandscape) return settings_.isLandscape();
    engine::Vec2 size = engine::UiScreen::Size();
    return size.x > size.y;
}

}  // namespace parabola
