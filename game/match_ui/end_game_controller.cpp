/*
 * Turns a finished match into its result screen. StartLayer wires the views, subscribes to the
 * coin and gem events and counts the match; ShowLayer then fills the views according to the mode
 * and starts the wait before Skip appears. The landscape and portrait views are updated together
 * through ForViews, so both hold the same content. Match data comes from the DataManager
 * singleton, and the answer to a rewarded video arrives later through a callback that first checks
 * whether the controller still exists.
 */
#include "game/match_ui/end_game_controller.h"

#include "engine/anim/tween_scene.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/foundation/first_layer_keys.h"
#include "game/foundation/game_modes.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/match_ui/end_game_view.h"
#include "game/profile/pref_keys.h"
#include "game/profile/user_profile_controller.h"
#include "game/services/ads_network_controller.h"
#include "game/ui/chest_close_slot.h"
#include "game/ui/fit_canvas.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_canvas_popup.h"
#include "game/ui/ui_hub.h"

namespace parabola {
namespace {

int Id(IdAchivement a) {
    return static_cast<int>(a);
}
int Id(DailyQuestTypeId q) {
    return static_cast<int>(q);
}

TYPE_MODE Mode() {
    // Without a hub the mode falls back to offline play, so the switches below still get a valid
    // value.
    return DataManager::instance ? static_cast<TYPE_MODE>(DataManager::instance->type_mode)
                                 : TYPE_MODE::AI_OFFLINE;
}

void Grant(IdAchivement a) {
    if (DataManager::instance) DataManager::instance->YouGetNewAchivement(Id(a));
}

void CountQuest(DailyQuestTypeId q) {
    if (DataManager::instance && DataManager::instance->userProfile)
        DataManager::instance->userProfile->AddQuantityDaiyQuest(Id(q), 1);
}

// Scene changes name the first layer the next scene's layer manager opens.
void LoadWithFirstLayer(std::string_view scene, int firstLayer) {
    if (DataManager::instance) DataManager::instance->LoadLevel(std::string(scene), firstLayer);
}

}  // namespace

// The opponent index counts down to 0, the final. A win at index 2 returns the defaults and the
// tournament goes on; a loss at index 2 counts the quest, because the run is over; a win at 0
// counts it too and adds the title. The quest therefore counts finished tournaments, not battles.
TournamentOutcome DecideTournament(bool isWin, int currentIndexEnemy, int tournamentMode) {
    TournamentOutcome o;
    o.isFinal = currentIndexEnemy == 0;
    // A lost battle, the final included, knocks the player out like any other loss.
    o.countsQuest = !isWin || o.isFinal;
    if (isWin && o.isFinal) {
        o.isChampion = true;
        // A difficulty outside these three leaves achivement at 0, which ShowTournament takes as
        // nothing to grant.
        switch (static_cast<TOURNAMENT_MODE>(tournamentMode)) {
            case TOURNAMENT_MODE::EASY:
                o.achivement = Id(IdAchivement::CHAMPION);
                break;
            case TOURNAMENT_MODE::NORMAL:
                o.achivement = Id(IdAchivement::HERO);
                break;
            case TOURNAMENT_MODE::HARD:
                o.achivement = Id(IdAchivement::GRAND_MASTER);
                break;
        }
    }
    return o;
}

// Runs op at once on every non-null view and does not keep it, which is why callers may capture
// locals by reference.
void EndGameController::ForViews(const std::function<void(EndGameView&)>& op) {
    for (EndGameView* v : listEndGameView)
        if (v) op(*v);
}

void EndGameController::StartLayer() {
    VarnokUICanvas::StartLayer();
    ForViews([this](EndGameView& v) { v.Init(this); });
    DataManager* hub = DataManager::instance;
    // Has to be set before CountMatch, which chooses the sound, the achievements and one of the
    // quests from it.
    isMainPlayerWin = hub && hub->isPlayerMineWin;
    // Listening before counting: the bonuses paid by the grants below count up on screen.
    Subscribe();
    CountMatch();
    if (hub) hub->isPlayedInGame = true;
}

void EndGameController::CountMatch() {
    const TYPE_MODE mode = Mode();
    // A friends match takes the win branch whoever won; ShowLayer and ShowcaseClip make the same
    // exception, so sound, label and animation agree.
    if (isMainPlayerWin || mode == TYPE_MODE::FRIENDS) {
        Grant(IdAchivement::WIN);
        UiSoundPlayer::Play("UIWin");
    } else {
        UiSoundPlayer::Play("UiYouLose");
    }
    switch (mode) {
        case TYPE_MODE::BIRDS:
            Grant(IdAchivement::HUNTER);
            CountQuest(DailyQuestTypeId::AMOUNT_PLAY_MODE_BIRD);
            break;
        case TYPE_MODE::AI_OFFLINE:
            Grant(IdAchivement::COMPETITOR);
            // This quest needs a victory, while the achievement above is granted for a loss as
            // well.
            if (isMainPlayerWin) CountQuest(DailyQuestTypeId::AMOUNT_PLAY_MODE_VS_COMP);
            break;
        // The tournament quest is not counted here: it depends on whether the run has ended, which
        // ShowTournament finds out.
        case TYPE_MODE::TOURNAMENT:
            Grant(IdAchivement::COMPETITOR);
            break;
        case TYPE_MODE::FRIENDS:
            CountQuest(DailyQuestTypeId::AMOUNT_PLAY_MODE_VS_FRIEND);
            break;
        case TYPE_MODE::APPLE:
            Grant(IdAchivement::SNIPER);
            break;
        default:
            break;
    }
}

void EndGameController::Subscribe() {
    DataManager* hub = DataManager::instance;
    // A second call adds no duplicate handlers. If the event manager is absent the flag stays
    // false, so a later call can still subscribe.
    if (subscribed_ || !hub || !hub->eventManager) return;
    EventManager& bus = *hub->eventManager;
    // The owner and the number together identify a handler; Unsubscribe must pass the same pairs,
    // 1 to 3, to remove them.
    bus.SendUpdateUIDiamond.Add(
        this, 1, [this](int v) { ForViews([v](EndGameView& e) { e.ShowGemValue(v); }); });
    bus.SendUpdateUICoin.Add(
        this, 2, [this](int v) { ForViews([v](EndGameView& e) { e.ShowCoinValue(v); }); });
    bus.SendUpdateTotalCoinGain.Add(
        this, 3, [this](int v) { ForViews([v](EndGameView& e) { e.ShowCoinGain(v); }); });
    subscribed_ = true;
}

void EndGameController::Unsubscribe() {
    DataManager* hub = DataManager::instance;
    if (!subscribed_ || !hub || !hub->eventManager) return;
    hub->eventManager->SendUpdateUIDiamond.Remove(this, 1);
    hub->eventManager->SendUpdateUICoin.Remove(this, 2);
    hub->eventManager->SendUpdateTotalCoinGain.Remove(this, 3);
    subscribed_ = false;
}

void EndGameController::CallBackDestroy() {
    VarnokUICanvas::CallBackDestroy();
    Unsubscribe();
    // Expires the weak copies held by pending video callbacks, so an answer that comes after this
    // point is dropped instead of reaching a destroyed controller.
    alive_.reset();
}

void EndGameController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    const TYPE_MODE mode = Mode();
    if (mode == TYPE_MODE::BIRDS || mode == TYPE_MODE::APPLE) {
        ShowCounterMode(mode == TYPE_MODE::BIRDS);
    } else if (mode == TYPE_MODE::TOURNAMENT) {
        ShowTournament();
    } else {
        const bool win = isMainPlayerWin || mode == TYPE_MODE::FRIENDS;
        ForViews([win](EndGameView& v) {
            v.ShowRightPanel(false);
            v.ShowLabelWinLose(win);
        });
    }
    const int hero = ShowcaseHero();
    const std::string clip = ShowcaseClip();
    ForViews([&](EndGameView& v) {
        v.ShowHero(hero, clip);
        v.HideSkip();
    });
    // If the layer is shown again within the delay, the earlier wait would still be running and
    // would reveal Skip too soon, so it is stopped first.
    StopSequence(showSkip_);
    showSkip_ = StartSequence(ShowReceived());
}

engine::Sequence EndGameController::ShowReceived() {
    co_await engine::Wait{timeShowSkip};
    ForViews([](EndGameView& v) { v.ShowSkip(); });
}

// Hero 1 stands in when the player list is empty. In a friends match with the list {4, 9}, a loss
// for the first player shows 9, the winner; in other modes, or with a single entry, the first hero
// is shown even after a loss.
int EndGameController::ShowcaseHero() const {
    const DataManager* hub = DataManager::instance;
    if (!hub || hub->listIDCharacterPlayer.empty()) return 1;
    const bool second =
        Mode() == TYPE_MODE::FRIENDS && !isMainPlayerWin && hub->listIDCharacterPlayer.size() > 1;
    return hub->listIDCharacterPlayer[second ? 1 : 0];
}

const std::string& EndGameController::ShowcaseClip() const {
    return isMainPlayerWin || Mode() == TYPE_MODE::FRIENDS ? stringAnimWin : stringAnimLose;
}

void EndGameController::ShowCounterMode(bool birds) {
    DataManager* hub = DataManager::instance;
    UserProfileController* profile = hub ? hub->userProfile : nullptr;
    if (!profile) return;
    // Read before the update below, so the comparison and the "Best" line use the record as it
    // stood when this panel was opened.
    const int record = birds ? profile->dataPlayer.recordBirdKillAMatch
                             : profile->dataPlayer.recordAppleShotAMatch;
    const int count = hub->BirdOrAppleInMatch;
    // The record must be beaten, not equalled: with a best of 12, a count of 12 shows the current
    // and best lines, and 13 is stored and shown as a new record.
    const bool isNew = record < count;
    if (isNew) birds ? profile->UpdateRecordBird(count) : profile->UpdateRecordApple(count);
    ForViews([&](EndGameView& v) {
        v.ShowRightPanel(false);
        v.ShowLabelCounter(isNew);
        if (isNew) {
            if (v.txtNewRecord) v.txtNewRecord->text = "New Record : " + std::to_string(count);
        } else {
            if (v.txtCurrent) v.txtCurrent->text = "Current : " + std::to_string(count);
            if (v.txtRecord) v.txtRecord->text = "Best : " + std::to_string(record);
        }
    });
}

void EndGameController::ShowTournament() {
    DataManager* hub = DataManager::instance;
    const int index = hub ? hub->currentIndexEnemyTournament : 0;
    const int difficulty = hub ? hub->tournamentMode : 0;
    // The decision is made once and then reused, so showing the layer again pays nothing twice. It
    // also protects the result itself: OnClickNextTournament lowers the index, and a win at index
    // 1 decided again at 0 would look like a won final.
    if (!tournamentCounted_) {
        tournamentCounted_ = true;
        tournament = DecideTournament(isMainPlayerWin, index, difficulty);
        if (tournament.achivement != 0 && hub) hub->YouGetNewAchivement(tournament.achivement);
        if (tournament.countsQuest) CountQuest(DailyQuestTypeId::AMOUNT_PLAY_MODE_TOUR);
    }
    const bool win = isMainPlayerWin;
    const TournamentOutcome t = tournament;
    ForViews([&](EndGameView& v) {
        v.ShowRightPanel(true);
        v.ShowLabelWinLose(win);
        v.ShowCupFx(t.isChampion, difficulty);
        v.ShowTournamentState(win, t.isChampion);
    });
}

void EndGameController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    FitWholeLayout(gameObject(), screenRatio, isLandscape);
    isLandscape_ = isLandscape;
}

engine::Object* EndGameController::GetPositionShowPopUp() const {
    // The layer manager's orientation takes precedence; the value from the last UpdateLayoutUI
    // serves only when there is no manager. Landscape reads view 0 and portrait view 1, and a
    // missing view gives null.
    bool landscape = isLandscape_;
    if (UICanvasController* layers = UICanvasController::Instance())
        landscape = layers->isLandscape;
    const size_t i = landscape ? 0 : 1;
    return i < listEndGameView.size() && listEndGameView[i] ? listEndGameView[i]->positionPopUp
                                                            : nullptr;
}

void EndGameController::GoToLobby() {
    LoadWithFirstLayer(kSceneLobby, first_layer::CANVAS_LOBBY);
}

void EndGameController::OnClickSkip() {
    GoToLobby();
    DataManager* hub = DataManager::instance;
    if (!hub) return;
    engine::PreferenceStore& store = hub->prefs.store();
    const int skips = store.GetInt(pref_key::kEndGameShowAdsSkip, 0);
    // The stored count starts at 0, so the first skip asks for an interstitial, then the fourth
    // and the seventh. The count goes up even when there is no ads controller.
    if (skips % 3 == 0)
        if (AdsNetworkController* ads = AdsNetworkController::instance) ads->ShowInterstitial();
    store.SetInt(pref_key::kEndGameShowAdsSkip, skips + 1);
}

void EndGameController::OnClickNextTournament() {
    DataManager* hub = DataManager::instance;
    // Lowered before the route is chosen, so both the versus screen and the direct start come
    // after the move to the next opponent.
    if (hub) hub->currentIndexEnemyTournament -= 1;
    UICanvasController* layers = UICanvasController::Instance();
    // Checks that the versus layer has a registered template before asking the manager to show it.
    const bool hasVersus = engine().templates.Has(LayerTemplateName(UICanvasKey::VESUS_PANEL));
    if (layers && hasVersus) {
        layers->ShowLayer(UICanvasKey::VESUS_PANEL);
        return;
    }
    // Without a versus screen the next duel starts at once.
    LoadWithFirstLayer(kSceneAIOffline, first_layer::INGAME_TOW_PLAYER);
}

void EndGameController::OnClickLeaveTournament() {
    GoToLobby();
}

// Both video handlers come here for anything but FINISHED. Only SKIPPED has its own message; the
// other results, CANT_LOAD among them, are reported as a connection problem.
void EndGameController::TellVideoFailed(ResultShowVideosReward result) {
    if (result == ResultShowVideosReward::SKIPPED)
        UICanvasPopup::OpenPopup(
            "You Skipped", "Please watch video again", [](bool) {}, false);
    else
        UICanvasPopup::OpenPopup(
            "Can't load video", "Please check your internet connection", [](bool) {}, false);
}

void EndGameController::WatchVideoToX4() {
    AdsNetworkController* ads = AdsNetworkController::instance;
    if (!ads) {
        // A missing ads controller takes the same path as a failed load, so the player still gets
        // a popup.
        OnX4Video(ResultShowVideosReward::CANT_LOAD);
        return;
    }
    // The callback may run after this layer is gone. It holds a weak copy and tests that before
    // touching this; a shared copy would keep the token alive and defeat the test.
    std::weak_ptr<char> alive = alive_;
    ads->ShowRewardVideo([this, alive](ResultShowVideosReward r) {
        if (!alive.expired()) OnX4Video(r);
    });
}

void EndGameController::OnX4Video(ResultShowVideosReward result) {
    if (result != ResultShowVideosReward::FINISHED) {
        TellVideoFailed(result);
        return;
    }
    DataManager* hub = DataManager::instance;
    if (hub) {
        // Read once before both updates, so they work from the same base. With a gain of 50 the
        // profile receives 150 more and the match total becomes 200: the first share counts as
        // already paid.
        const int gain = hub->totalCoinGainInGame();
        if (hub->userProfile) hub->userProfile->UpdateCoin(3 * gain);
        hub->totalCoinGainInGame(4 * gain);
    }
    // Hidden only after a finished video, so the coins cannot be multiplied twice, while a skipped
    // or failed video leaves the offer open for another try.
    ForViews([](EndGameView& v) {
        if (v.btnWatchVideoX4) v.btnWatchVideoX4->gameObject()->SetActive(false);
    });
}

void EndGameController::WatchVideoToOpenChest() {
    // One attempt per match, whatever the video's answer.
    ForViews([](EndGameView& v) {
        if (v.btnOpenChest) v.btnOpenChest->gameObject()->SetActive(false);
    });
    AdsNetworkController* ads = AdsNetworkController::instance;
    if (!ads) {
        OnChestVideo(ResultShowVideosReward::CANT_LOAD);
        return;
    }
    std::weak_ptr<char> alive = alive_;
    ads->ShowRewardVideo([this, alive](ResultShowVideosReward r) {
        if (!alive.expired()) OnChestVideo(r);
    });
}

void EndGameController::OnChestVideo(ResultShowVideosReward result) {
    if (result != ResultShowVideosReward::FINISHED) {
        TellVideoFailed(result);
        return;
    }
    UICanvasController* layers = UICanvasController::Instance();
    if (layers && engine().templates.Has(LayerTemplateName(UICanvasKey::OPEN_CHEST))) {
        // After the chest, the lobby.
        ChestCloseSlot::OnCloseOpenChest() = [] {
            // Runs when the chest screen closes, after this layer has been told to close. It
            // therefore captures nothing and looks the hub up again.
            if (DataManager* hub = DataManager::instance)
                hub->LoadLevel(std::string(kSceneLobby), first_layer::CANVAS_LOBBY);
        };
        layers->ShowLayer(UICanvasKey::OPEN_CHEST);
        Close();
        return;
    }
    // No chest screen in this build: the lobby is where a chest would go after it.
    GoToLobby();
}

}  // namespace parabola
