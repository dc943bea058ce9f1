/*
 * Picks a random hero the player lacks, shows it on both views and, once a rewarded video
 * finishes, opens the versus panel with that hero on the player's side. ShowLayer stores the pick
 * in idRandom, which the video path reads later, so it has to run before a click can lead
 * anywhere. The result leaves through the hub: slot 0 of listIDCharacterPlayer is the tried hero,
 * slot 1 the opponent.
 */
#include "game/lobby/try_hero_controller.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "game/effects/skeleton_animation_sequence.h"
#include "game/hub/data_manager.h"
#include "game/lobby/hero_showcase_graphic.h"
#include "game/lobby/new_lobby_controller.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/pref_keys.h"
#include "game/profile/user_profile_controller.h"
#include "game/services/ads_network_controller.h"
#include "game/services/audio_assistant.h"
#include "game/ui/canvas_fit.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {

void TryNewHeroView::Init(TryHeroController* owner) {
    controller = owner;
    // Old listeners go first, so running Init again on the same view still gives one call per
    // click.
    if (btnClose) {
        btnClose->RemoveAllListeners();
        btnClose->AddListener([owner] { owner->CloseOffer(); });
    }
    if (btnWatchVideo) {
        btnWatchVideo->RemoveAllListeners();
        btnWatchVideo->AddListener([owner] { owner->OnClickWatchVideo(); });
    }
}

std::vector<int> TryHeroController::AvailableUnownedHeroes() {
    std::vector<int> ids;
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->dataShop) return ids;
    // With no user profile loaded, no hero counts as owned and the whole available list is
    // returned.
    for (const CharacterShopData& hero : hub->dataShop->listDataPlayerAvailableShop())
        if (!hub->userProfile || !hub->userProfile->IsHaveThisCharacter(hero.id))
            ids.push_back(hero.id);
    return ids;
}

bool TryHeroController::isAllowShowTry() {
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->isPlayedInGame) return false;
    if (AvailableUnownedHeroes().empty()) return false;
    engine::PreferenceStore& store = hub->prefs.store();
    // The answer follows the value read, not the one written: a stored 0 becomes 1 and gives
    // false, then 1 becomes 2 and gives true.
    const int counter = store.GetInt(pref_key::kTimeCheckTryHero, 0);
    store.SetInt(pref_key::kTimeCheckTryHero, counter + 1);
    return counter % 2 == 1;
}

void TryHeroController::StartLayer() {
    VarnokUICanvas::StartLayer();
    for (TryNewHeroView* v : tryHeroViews)
        if (v) v->Init(this);
}

void TryHeroController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    DataManager* hub = DataManager::instance;
    const std::vector<int> candidates = AvailableUnownedHeroes();
    if (!hub || candidates.empty()) {
        // Nothing left to try: the offer closes itself.
        idRandom = 0;
        StartSequence(CloseNextFrame());
        return;
    }
    // The early return above guarantees at least one candidate. With three of them the index has
    // to be 0, 1 or 2.
    idRandom = candidates[size_t(random().Range(0, int(candidates.size())))];
    hub->listIDCharacterPlayer[1] = idRandom;
    const CharacterShopData* hero = hub->dataShop ? hub->dataShop->GetCharacter(idRandom) : nullptr;
    for (TryNewHeroView* v : tryHeroViews) {
        if (!v) continue;
        if (v->txtCharacterName) v->txtCharacterName->text = hero ? hero->nameItem : "";
        if (v->demoGraphic) {
            v->demoGraphic->SetHero(idRandom);
            // The hero is known only now, so its opening cheer starts here too.
            if (auto* sequence =
                    v->demoGraphic->gameObject()->GetComponent<SkeletonAnimationSequence>())
                sequence->Play();
            else
                v->demoGraphic->PlayAnim("idle", true);
        }
    }
}

// Waiting a frame lets ShowLayer and its caller return before the layer closes, instead of closing
// it halfway through being shown.
engine::Sequence TryHeroController::CloseNextFrame() {
    co_await engine::NextFrame{};
    CloseOffer();
}

void TryHeroController::CloseOffer() {
    Close();
}

void TryHeroController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    FitCanvasToReference(gameObject()->GetComponent<engine::CanvasScaler>());
}

void TryHeroController::OnClickWatchVideo() {
    // Covers a click in the frame between an empty ShowLayer and the delayed close.
    if (idRandom == 0) return;
    AdsNetworkController* ads = AdsNetworkController::instance;
    // The ad may answer after this controller is destroyed. The weak pointer expires together with
    // alive_, so it is tested before anything reaches through this.
    auto answer = [this, alive = std::weak_ptr<char>(alive_)](ResultShowVideosReward result) {
        if (!alive.expired()) OnVideo(static_cast<int>(result));
    };
    // With no ad service the same callback runs at once, so the player gets the usual failure
    // popup.
    if (!ads) return answer(ResultShowVideosReward::CANT_LOAD);
    ads->ShowRewardVideo(answer);
}

void TryHeroController::OnVideo(int result) {
    // Any other result leaves the hero slots and the mode untouched.
    if (result != static_cast<int>(ResultShowVideosReward::FINISHED)) {
        ShowVideoFailedPopup(result);
        return;
    }
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->dataShop) return;
    hub->listIDCharacterPlayer[0] = idRandom;
    const auto available = hub->dataShop->listDataPlayerAvailableShop();
    // The opponent comes from all available heroes, owned or not, so it can equal the tried one.
    // An empty list keeps what ShowLayer put in slot 1.
    if (!available.empty())
        hub->listIDCharacterPlayer[1] =
            available[size_t(random().Range(0, int(available.size())))].id;
    // Slots and mode are set before the panel opens, so they already describe this duel when it is
    // shown.
    hub->type_mode = static_cast<int>(TYPE_MODE::TRY_HEROES);
    if (UICanvasController* layers = UICanvasController::Instance())
        layers->ShowLayer(UICanvasKey::VESUS_PANEL);
    AudioAssistant::Shot("UiConformCharacter");
}

}  // namespace parabola
