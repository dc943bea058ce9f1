/*
 * Equips the data hub with its services and connects the match HUD to them. Each service is added
 * only when it is not there yet, so running the installation again creates no duplicates. The HUD
 * hooks hold no pointers: they look up the current service instance on each call and answer false,
 * or do nothing, when there is none. Scene music takes the same route, through a small component
 * that waits for its Start.
 */
#include "app/hub_services.h"

#include <memory>

#include "content/pictures/game_pictures.h"
#include "content/sounds/game_audio.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/hub/data_manager.h"
#include "game/match_ui/match_hud_services.h"
#include "game/profile/player_pref_manager.h"
#include "game/services/ads_mine_controller.h"
#include "game/services/ads_network_controller.h"
#include "game/services/audio_assistant.h"
#include "game/services/check_internet.h"
#include "game/services/connectivity_setting.h"
#include "game/services/house_advert_setting.h"
#include "game/services/house_advert_view.h"
#include "game/services/key_value_store.h"

namespace parabola {

void InstallHubServices(DataManager& hub) {
    engine::Object* o = hub.gameObject();
    FillContentResources(hub.dataResource);
    if (!o->GetComponent<AudioAssistant>()) {
        // Needs PlayerPrefManager to be installed already. The component owns this key adapter,
        // while the adapter works on the profile's shared store.
        auto keys = std::make_unique<PreferenceStoreKeys>(PlayerPrefManager::Current().store());
        auto* audio = o->AddComponent<AudioAssistant>(engine::OpenAudioBackend(), std::move(keys));
        LoadGameAudioInBackground(*audio);
        audio->InitConstant();
    }
    if (!o->GetComponent<AdsNetworkController>()) o->AddComponent<AdsNetworkController>();
    // Tested through the static instance because the advert is created in the hub's scene, not as
    // a component added to the hub here.
    if (!AdsMineController::instance) {
        // Always present, so the lobby and the match find it; without an address it stays off.
        AdsMineSettings settings;
        settings.linkDownload = HouseAdvertLink();
        CreateHouseAdvert(
            *o->scene(),
            std::make_unique<PreferenceStoreKeys>(PlayerPrefManager::Current().store()),
            std::move(settings));
    }
    if (!o->GetComponent<CheckInternet>()) {
        auto* check = o->AddComponent<CheckInternet>();
        // An empty link keeps the address the component came with.
        if (!ConnectivityLink().empty()) check->linkCheck = ConnectivityLink();
    }

    MatchHudServices& hud = MatchHudServices::Get();
    // The HUD's switches and the settings share the audio service's two stored mutes.
    hud.isMusicMuted = [] { return AudioAssistant::instance && AudioAssistant::instance->mute; };
    hud.isSfxMuted = [] {
        return AudioAssistant::instance && AudioAssistant::instance->quiet_mode;
    };
    hud.setMusicMuted = [](bool muted) {
        AudioAssistant* a = AudioAssistant::instance;
        // MuteButton takes no target value, so it is pressed only when the state differs. Asking
        // for muted while mute is already true changes nothing.
        if (a && a->mute != muted) a->MuteButton();
    };
    hud.setSfxMuted = [](bool muted) {
        AudioAssistant* a = AudioAssistant::instance;
        if (a && a->quiet_mode != muted) a->QuietButton();
    };
    hud.isConnected = [] {
        return CheckInternet::instance && CheckInternet::instance->isConnected;
    };
}

}  // namespace parabola

namespace parabola {
namespace {
// Carries the track name until Start, when the sound service is looked up; without one the scene
// simply stays silent.
class SceneMusic : public engine::Component {
  public:
    explicit SceneMusic(std::string track) : track_(std::move(track)) {}

  protected:
    void Start() override {
        if (AudioAssistant::instance) AudioAssistant::instance->PlayMusic(track_);
    }

  private:
    std::string track_;
};
}  // namespace

void AddSceneMusic(engine::Scene& scene, const std::string& trackName) {
    scene.CreateObject("Music")->AddComponent<SceneMusic>(trackName);
}

}  // namespace parabola
