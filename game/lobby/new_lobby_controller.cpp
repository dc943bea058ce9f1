/*
 * Runs the lobby: picks the mode and heroes for a duel, sells heroes, hands out the free chest and
 * video, and mirrors the results into each view. A mode button records the mode and how many
 * heroes must be picked, the carousel callback writes the hero under the cursor into the hub, and
 * PlayGame checks ownership before opening the versus layer. StartLayer must come before
 * ShowLayer, because it initialises the views and timers that ShowLayer refreshes. Profile, shop
 * and hub are looked up at each use and may be null. Internet and video answers can arrive late,
 * so they first check that the controller is still alive.
 */
#include "game/lobby/new_lobby_controller.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "game/duel/hero_sounds.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/data_config.h"
#include "game/foundation/string_helper.h"
#include "game/hub/data_manager.h"
#include "game/lobby/lobby_scroll_view.h"
#include "game/lobby/lobby_view.h"
#include "game/lobby/main_menu_tutorial_manager.h"
#include "game/lobby/rate_controller.h"
#include "game/lobby/try_hero_controller.h"
#include "game/profile/daily_quest_rule.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/lobby_regeners.h"
#include "game/profile/pref_keys.h"
#include "game/profile/user_profile_controller.h"
#include "game/profile/wall_clock.h"
#include "game/progression/daily_reward_rule.h"
#include "game/services/ads_network_controller.h"
#include "game/services/analytics_helper.h"
#include "game/services/audio_assistant.h"
#include "game/services/check_internet.h"
#include "game/ui/canvas_fit.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_canvas_popup.h"

namespace parabola {
namespace {

// Looked up on each call, not cached, so callers see the current hub or null and must check it.
DataManager* Hub() {
    return DataManager::instance;
}

UserProfileController* Profile() {
    return Hub() ? Hub()->userProfile : nullptr;
}

void PlayUiSound(std::string_view name) {
    AudioAssistant::Shot(name);
}

}  // namespace

// Only a skipped video gets its own text; every other result passed here is reported as a loading
// problem. Callers handle the finished case before coming here.
void ShowVideoFailedPopup(int result) {
    if (result == static_cast<int>(ResultShowVideosReward::SKIPPED))
        UICanvasPopup::OpenPopup("You Skipped", "Please watch video again", false);
    else
        UICanvasPopup::OpenPopup("Can't load video", "Please check your internet connection",
                                 false);
}

// The order is the priority, since PopupSequence stops at the first rule that allows its popup.
// The list is created once and returned by mutable reference, so a change to it lasts for later
// lobby visits too.
std::vector<LobbyPopupRule>& NewLobbyController::PopupRules() {
    static std::vector<LobbyPopupRule> rules = {
        {UICanvasKey::DAILY_REWARD, [] { return ShouldOfferDailyReward(WallClock::Now()); }},
        {UICanvasKey::TRY_NEW_HERO, [] { return TryHeroController::isAllowShowTry(); }},
        {UICanvasKey::RATE_PANEL, [] { return RateController::IsAllowShowRate(); }},
    };
    return rules;
}

// Shared by all heroes, so each name must exist in every hero's animation set.
const std::vector<std::string>& NewLobbyController::ShowcaseAnimations() {
    static const std::vector<std::string> names = {"idle_menu",    "idle_menu_2", "idle_laugh",
                                                   "idle_laugh_2", "idle_angry",  "victory"};
    return names;
}

void NewLobbyController::ForEachLobbyView(const std::function<void(LobbyView*)>& op) {
    for (LobbyView* v : lobbyViews)
        if (v) op(v);
}

// The static empty list lets this return a reference even without a shop. Callers then simply loop
// zero times or get null from HeroAt.
const std::vector<CharacterShopData>& NewLobbyController::Heroes() const {
    static const std::vector<CharacterShopData> none;
    return Hub() && Hub()->dataShop ? Hub()->dataShop->listDataPlayerShop : none;
}

// Bounds-checked access: a cursor of -1 or an empty shop gives null. The pointer refers into the
// shop's list, so it is for immediate use and not for storing.
const CharacterShopData* NewLobbyController::HeroAt(int index) const {
    const auto& list = Heroes();
    return index >= 0 && index < int(list.size()) ? &list[size_t(index)] : nullptr;
}

// An unknown id falls back to 0, which puts the cursor on the first hero instead of leaving it
// nowhere.
int NewLobbyController::IndexOfHero(int idCharacter) const {
    auto index = DataConfig::mapIdCharacter.Find(idCharacter);
    return index ? *index : 0;
}

// ---- Life cycle ----

void NewLobbyController::StartLayer() {
    // The promotion runs before the views start, so a promoted hero is already in the hub when
    // ShowLayer reads it for the panel and the showcase.
    VarnokUICanvas::StartLayer();
    PromotionCheck();
    ForEachLobbyView([this](LobbyView* v) { v->Init(this, Heroes()); });
    if (AudioAssistant::instance) AudioAssistant::instance->PlayMusic("MainMenu", 0.3f, 0.0f);
    // The flag keeps a second start from subscribing twice, which would play the sound and restart
    // the count twice per change. The owner and number given here must match those in
    // CallBackDestroy.
    if (DataManager* hub = Hub(); hub && hub->eventManager && !subscribed_) {
        hub->eventManager->SendUpdateUIDiamond.Add(this, 1, [this](int v) { ShowGemValue(v); });
        hub->eventManager->SendUpdateUICoin.Add(this, 2, [this](int v) { ShowCoinValue(v); });
        subscribed_ = true;
    }
    if (UserProfileController* profile = Profile()) profile->UpdateTimeComeToLobby(1);
    StartTimers();
    AnalyticsHelper::LogScreen(StringHelper::ANALYTICS_SCENE_LOBBY);
}

void NewLobbyController::StartTimers() {
    // The first timer stands for both: once it exists, neither is added again.
    if (freeChestRegener) return;
    freeChestRegener = gameObject()->AddComponent<FreeChestRegener>();
    watchVideoRegener = gameObject()->AddComponent<WatchVideoRegener>();
    // The callbacks are set before Init, so whatever the timers report from then on reaches the
    // views.
    freeChestRegener->onShow = [this](std::chrono::seconds left) { ShowCounter(left); };
    freeChestRegener->onDone = [this] { RegenDone(); };
    watchVideoRegener->onShow = [this](std::chrono::seconds left) { ShowCounterWatchVideo(left); };
    watchVideoRegener->onDone = [this] { RegenWatchVideoDone(); };
    freeChestRegener->Init(Profile());
    watchVideoRegener->Init(Profile());
}

// On every fifth visit it puts a random hero the player could buy, but does not own, in the first
// slot. With the counter starting at 0 that means visits 0, 5 and 10. The flag later makes
// PointerCheck point at the matching buy button. The promoted hero is only displayed: PlayGame
// still refuses it until it is bought.
void NewLobbyController::PromotionCheck() {
    DataManager* hub = Hub();
    if (!hub) return;
    if (hub->timeVisitLobby % 5 == 0 && Profile()) {
        std::vector<int> affordable;
        for (const CharacterShopData& hero : Heroes())
            if (!Profile()->IsHaveThisCharacter(hero.id) &&
                hero.IsEnoughForFocusAtLobby(Profile()->GetCoin(), Profile()->GetDiamon()))
                affordable.push_back(hero.id);
        if (!affordable.empty()) {
            // Relies on the integer Range leaving out its upper bound: with three candidates it
            // must yield 0, 1 or 2.
            hub->listIDCharacterPlayer[0] =
                affordable[size_t(random().Range(0, int(affordable.size())))];
            isFocusCharacter = true;
        }
    }
    // Counts the visit even when nothing was affordable, so the next chance comes five visits
    // later and not at once.
    hub->timeVisitLobby += 1;
}

void NewLobbyController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    UserProfileController* profile = Profile();
    // Normal opens with the CHAMPION achievement and the hardest mode with HERO. Without a profile
    // both stay locked.
    const bool normal =
        profile && profile->IsHaveThisAchivement(static_cast<int>(IdAchivement::CHAMPION));
    const bool hard =
        profile && profile->IsHaveThisAchivement(static_cast<int>(IdAchivement::HERO));
    ForEachLobbyView([&](LobbyView* v) {
        v->SetStateUnlockNormalMode(normal);
        v->SetStateUnlockLegendMode(hard);
    });
    RefreshModeButtons();
    if (DataManager* hub = Hub()) {
        const int id = hub->listIDCharacterPlayer[0];
        // The hero comes from the hub and not from the cursor, because a promotion or an earlier
        // duel may have changed the slot.
        if (const CharacterShopData* hero = HeroAt(IndexOfHero(id))) {
            ShowHeroInformation(*hero, IndexOfHero(id));
            PlayVoice(id);
        }
    }
    RefreshDailyQuestBadge();
    UpdateFreeChestState();
    UpdateWatchVideoState();
    if (DataManager* hub = Hub()) StartShowcase(hub->listIDCharacterPlayer[0]);
    // Cleared before the sequence starts, so the field describes this visit and not the previous
    // one.
    offeredPopup_ = UICanvasKey::NONE;
    StartSequence(PopupSequence());
}

void NewLobbyController::ReloadLayer() {
    RefreshDailyQuestBadge();
}

void NewLobbyController::RefreshDailyQuestBadge() {
    DataManager* hub = Hub();
    // A missing hub, profile or shop counts as no finished quest, which switches the badge off
    // instead of leaving an old state.
    const bool done =
        hub && hub->userProfile && hub->dataShop &&
        IsHaveAnyQuestDone(*hub->userProfile, hub->prefs, hub->dataShop->listDailyQuestData);
    ForEachLobbyView([done](LobbyView* v) { v->SetDailyQuestNotiState(done); });
}

// Passes the lobby's one-second tick on to both timers, which move their countdowns from here.
void NewLobbyController::UpdateEachSecond() {
    VarnokUICanvas::UpdateEachSecond();
    if (freeChestRegener) freeChestRegener->UpdateEachSecond();
    if (watchVideoRegener) watchVideoRegener->UpdateEachSecond();
}

void NewLobbyController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    FitCanvasToReference(gameObject()->GetComponent<engine::CanvasScaler>());
    // Slot 0 holds the landscape view and slot 1 the portrait view. After a rotation the view now
    // in use is moved to the shared cursor, so the player keeps looking at the same hero. A
    // negative cursor means there is nothing to move to.
    if (LobbyView* active = lobbyViews[isLandscape ? 0 : 1]; active && currentIndexCharacter >= 0)
        active->FocusToCharacter(currentIndexCharacter);
}

void NewLobbyController::ProcessBackButton() {
    // The mode choice is the root screen, so back does nothing there; from the other screens it
    // returns to it.
    if (isChooseMode) return;
    BackToMainMenu();
}

void NewLobbyController::CallBackDestroy() {
    // The handlers capture this object, so they must be gone before it is: a later balance change
    // would otherwise call into a destroyed controller.
    if (DataManager* hub = Hub(); hub && hub->eventManager && subscribed_) {
        hub->eventManager->SendUpdateUIDiamond.Remove(this, 1);
        hub->eventManager->SendUpdateUICoin.Remove(this, 2);
    }
    subscribed_ = false;
    VarnokUICanvas::CallBackDestroy();
}

// ---- Mode buttons ----

bool NewLobbyController::IsModeUnlocked(int index) const {
    if (index < 0 || index >= kLobbyModeCount) return false;
    // Two conditions must hold: the mode is switched on in the configuration, and this player has
    // earned it. Without a profile every mode is locked.
    return DataConfig::MODE_AVAILABLE_STATE[size_t(index)] && Profile() &&
           Profile()->IsLobbyModeUnlocked(index);
}

// Three cases in order: a mode switched off reads "Coming soon", an unlocked one shows its title,
// a locked one shows progress. With 3 wins and a requirement of 10 the text is "Win 3 of 10". The
// first test must come first, because IsModeUnlocked is also false for modes that are switched
// off.
std::string NewLobbyController::ModeButtonText(int index) const {
    if (index < 0 || index >= kLobbyModeCount) return {};
    if (!DataConfig::MODE_AVAILABLE_STATE[size_t(index)]) return "Coming soon";
    if (IsModeUnlocked(index)) return std::string(StringHelper::LobbyModeTitle(index));
    const int wins =
        Profile() ? Profile()->GetAchivementQuantity(static_cast<int>(IdAchivement::WIN)) : 0;
    return "Win " + std::to_string(wins) + " of " +
           std::to_string(DataConfig::mapLobbyMode.Find(index).value_or(0));
}

void NewLobbyController::RefreshModeButtons() {
    for (int i = 0; i < kLobbyModeCount; ++i) {
        // State and text are worked out once per mode and then given to each view, so both
        // orientations agree.
        const bool unlocked = IsModeUnlocked(i);
        const std::string text = ModeButtonText(i);
        ForEachLobbyView([&](LobbyView* v) {
            v->SetButtonState(i, unlocked);
            v->SetTextButtonLocker(i, text);
        });
    }
}

// Records the choice in the controller only. The hub's mode is written by PlayGame, so going back
// from the hero screen leaves the hub's mode as it was.
void NewLobbyController::SelectMode(TYPE_MODE mode, int heroesToChoose) {
    PlayUiSound("UITouch");
    isChooseMode = false;
    currentModeChoose = mode;
    timeChoosePlayer = heroesToChoose;
}

// Fills the second slot. With one hero to choose, the cursor writes only the first slot, so this
// opponent survives the hero screen. An empty list keeps the previous opponent.
void NewLobbyController::PickRandomOpponent() {
    DataManager* hub = Hub();
    if (!hub || !hub->dataShop) return;
    const auto available = hub->dataShop->listDataPlayerAvailableShop();
    if (available.empty()) return;
    hub->listIDCharacterPlayer[1] = available[size_t(random().Range(0, int(available.size())))].id;
}

void NewLobbyController::GoToBirdsHunt() {
    SelectMode(TYPE_MODE::BIRDS, 1);
    OpenChooseCharacter();
}

void NewLobbyController::GoToVSComputer() {
    SelectMode(TYPE_MODE::AI_OFFLINE, 1);
    PickRandomOpponent();
    OpenChooseCharacter();
}

void NewLobbyController::GoToPvp() {
    CheckInternet* check = CheckInternet::instance;
    // Nothing is selected until the connection is confirmed, so a failed check leaves the player
    // on the mode screen. The weak pointer expires with the controller, which is tested before any
    // member is touched.
    auto answer = [this, alive = std::weak_ptr<char>(alive_)](InternetConnet state) {
        if (alive.expired()) return;
        if (state != InternetConnet::CONNECTED) {
            UICanvasPopup::OpenPopup("No Internet", "This mode require internet connection", false);
            return;
        }
        SelectMode(TYPE_MODE::AI_ONLINE, 1);
        PickRandomOpponent();
        OpenChooseCharacter();
    };
    // Without a checker the same handler runs at once with a negative answer, so the player still
    // sees the message.
    if (!check) return answer(InternetConnet::NO_CONNECT);
    check->CheckInternetConnet(answer);
}

void NewLobbyController::GoToVsFriend() {
    // Two heroes to choose: the first player confirms with Choose, and only then does Play appear
    // for the second.
    SelectMode(TYPE_MODE::FRIENDS, 2);
    OpenChooseCharacter();
}

void NewLobbyController::GoToTournament() {
    SelectMode(TYPE_MODE::TOURNAMENT, 1);
    if (DataManager* hub = Hub()) {
        auto& list = hub->listIdCharacterTounament;
        // Fisher-Yates shuffle, done in place on the hub's list. Each position from the last down
        // to 1 swaps with itself or an earlier one; the + 1 lets an entry stay where it is. For
        // four entries i runs 3, 2, 1, and a list of zero or one entries is left alone.
        for (int i = int(list.size()) - 1; i > 0; --i)
            std::swap(list[size_t(i)], list[size_t(random().Range(0, i + 1))]);
    }
    ForEachLobbyView([](LobbyView* v) { v->GoToChooseDifficultMode(); });
}

void NewLobbyController::GoToAppleShooting() {
    SelectMode(TYPE_MODE::APPLE, 1);
    OpenChooseCharacter();
}

void NewLobbyController::ChooseDifficult(TOURNAMENT_MODE mode) {
    DataManager* hub = Hub();
    if (!hub) return;
    hub->tournamentMode = static_cast<int>(mode);
    timeChoosePlayer = 1;
    // Starts at the last index of the opponents: with 8 opponents the value is 7.
    hub->currentIndexEnemyTournament = DataConfig::AmountOpponents(mode) - 1;
    OpenChooseCharacter();
}

// Starts the hero choice with player 1. One hero to choose gives 1 == 1 and shows Play at once;
// two give 2 == 1, false, and show Choose. The chooser is reset before the carousel moves, so a
// selection reported by that move lands in the first slot.
void NewLobbyController::OpenChooseCharacter() {
    currentTimeChoosePlayer = 1;
    const bool play = timeChoosePlayer == currentTimeChoosePlayer;
    ForEachLobbyView([&](LobbyView* v) {
        v->GoToChooseCharacter();
        v->SetTextPlayerChoose(1);
        v->ShowChooseOrPlay(play);
    });
    if (DataManager* hub = Hub()) {
        const int index = IndexOfHero(hub->listIDCharacterPlayer[0]);
        ForEachLobbyView([index](LobbyView* v) { v->FocusToCharacter(index); });
        // The cursor may already sit there (no change reported): show that hero's panel.
        if (index == currentIndexCharacter) RefreshHeroPanel();
    }
}

// Confirms the current player's hero and hands over to the next. For two players the counter goes
// from 1 to 2, which equals the number to choose, so Play replaces Choose. A hero that is not
// owned cannot be confirmed.
void NewLobbyController::ChooseCharacter() {
    const CharacterShopData* hero = HeroAt(currentIndexCharacter);
    if (!hero || !Profile() || !Profile()->IsHaveThisCharacter(hero->id)) return;
    PlayUiSound("UITouch");
    currentTimeChoosePlayer += 1;
    // The hero under the cursor is the new player's until the cursor moves.
    SetHeroForCurrentChooser(*hero);
    const bool play = timeChoosePlayer == currentTimeChoosePlayer;
    ForEachLobbyView([&](LobbyView* v) {
        v->SetTextPlayerChoose(currentTimeChoosePlayer);
        v->ShowChooseOrPlay(play);
        if (v->scrollView) v->scrollView->Refresh();
    });
}

void NewLobbyController::PlayGame() {
    DataManager* hub = Hub();
    if (!hub) return;
    // Every chosen hero must be owned: a promoted or tried hero never plays a normal duel.
    for (int i = 0; i < timeChoosePlayer && i < int(hub->listIDCharacterPlayer.size()); ++i)
        if (!Profile() || !Profile()->IsHaveThisCharacter(hub->listIDCharacterPlayer[size_t(i)])) {
            engine::Log::Warning("PlayGame: hero " +
                                 std::to_string(hub->listIDCharacterPlayer[size_t(i)]) +
                                 " is not owned");
            return;
        }
    // Written before the versus layer opens, so that layer finds the chosen mode in the hub.
    hub->type_mode = static_cast<int>(currentModeChoose);
    OpenLayer(UICanvasKey::VESUS_PANEL);
    PlayUiSound("UiConformCharacter");
}

// Resets the counters as well as the screens. A return after the first of two picks would
// otherwise leave the chooser at 2, and the cursor would keep writing the second slot.
void NewLobbyController::BackToMainMenu() {
    ForEachLobbyView([](LobbyView* v) { v->ShowChooseMode(); });
    isChooseMode = true;
    currentTimeChoosePlayer = 1;
    timeChoosePlayer = 1;
}

// ---- Hero panel ----

void NewLobbyController::ShowHeroInformation(const CharacterShopData& hero, int index) {
    (void)index;
    std::string weaponName;
    // -1 means no weapon to draw, used both when the hero has none and when the weapon id is not
    // in the map.
    int weaponIndex = -1;
    if (Hub() && Hub()->dataShop)
        if (const WeaponShopData* weapon = Hub()->dataShop->GetWeaponOfCharacter(hero.id)) {
            weaponName = weapon->nameItem;
            weaponIndex = DataConfig::mapIdWeapon.Find(weapon->id).value_or(-1);
        }
    ForEachLobbyView([&](LobbyView* v) {
        v->SetUpDataChoosenCharacter(hero.nameItem, hero.description, weaponIndex, weaponName);
        v->SetDataAnim(hero.id);
    });
}

void NewLobbyController::SetHeroForCurrentChooser(const CharacterShopData& hero) {
    DataManager* hub = Hub();
    if (!hub) return;
    // Player 1 writes slot 0 and player 2 slot 1. The clamp keeps a further increment inside the
    // pair: a counter of 3 still gives slot 1.
    const size_t slot = size_t(std::clamp(currentTimeChoosePlayer - 1, 0, 1));
    hub->listIDCharacterPlayer[slot] = hero.id;
}

// Receives the carousel's selection from the views. A report of the index already current, such as
// the other view following along, only refreshes the panel and does not restart the voice or
// showcase. An index outside the list is dropped.
void NewLobbyController::UpdateInforCharacterCurrent(int index) {
    const CharacterShopData* hero = HeroAt(index);
    if (!hero) return;
    if (index != currentIndexCharacter) {
        // The voice and the pointing hand belong to the first player's choice, so the second
        // player browses without them.
        if (currentTimeChoosePlayer == 1) {
            PlayVoice(hero->id);
            StartSequence(PointerCheckNextFrame());
        }
        // The cursor must be stored before RefreshHeroPanel, which reads it. The hero goes into
        // the slot even when it is not owned, and the ownership check is left to ChooseCharacter
        // and PlayGame.
        currentIndexCharacter = index;
        SetHeroForCurrentChooser(*hero);
        ShowHeroInformation(*hero, index);
        StartShowcase(hero->id);
    }
    RefreshHeroPanel();
}

void NewLobbyController::RefreshHeroPanel() {
    const CharacterShopData* hero = HeroAt(currentIndexCharacter);
    if (!hero) return;
    const bool owned = Profile() && Profile()->IsHaveThisCharacter(hero->id);
    // One counter on the profile serves all heroes, so watched videos count towards whichever hero
    // is shown. With 2 watched and 5 needed the button reads "Watch 2/5 videos".
    const int watched = Profile() ? Profile()->dataPlayer.videoWatchToClaimCharacter : 0;
    const std::string videos =
        "Watch " + std::to_string(watched) + "/" + std::to_string(hero->VideoToUnlock) + " videos";
    ForEachLobbyView([&](LobbyView* v) {
        v->SetStateBuyCharacter(owned);
        if (!owned) {
            v->SetUIBuyCharacter(hero->wayOne, hero->wayTwo);
            // Prices are written only for the ways this hero offers; the other labels keep old
            // text but their buttons are hidden.
            for (WayToGetCharacter way : {hero->wayOne, hero->wayTwo}) {
                if (way == WayToGetCharacter::COIN) v->SetPriceCoin(hero->priceGold);
                if (way == WayToGetCharacter::GEM) v->SetPriceGem(hero->priceDiamond);
                if (way == WayToGetCharacter::WATCH_VIDEO) v->SetContentWatchVideoToClaim(videos);
            }
        }
        if (v->scrollView) v->scrollView->Refresh();
    });
}

// The wait lets the caller finish first: UpdateInforCharacterCurrent starts this before it writes
// the hub slot that PointerCheck reads.
engine::Sequence NewLobbyController::PointerCheckNextFrame() {
    co_await engine::NextFrame{};
    PointerCheck();
}

// Shows the hand once for a promoted hero. Clearing the flag at the end makes the next call, after
// a cursor move or a purchase, hide it again.
void NewLobbyController::PointerCheck() {
    if (!isFocusCharacter) {
        ForEachLobbyView([](LobbyView* v) { v->DisablePointer(); });
        return;
    }
    DataManager* hub = Hub();
    UserProfileController* profile = Profile();
    if (!hub || !profile) return;
    if (const CharacterShopData* hero = HeroAt(IndexOfHero(hub->listIDCharacterPlayer[0]))) {
        // Gems are tried before coins. For a hero at 50 gems or 1000 coins, a player with 60 gems
        // is pointed to the gem button even with enough coins for the other.
        if (hero->HasWay(WayToGetCharacter::GEM) && profile->GetDiamon() >= hero->priceDiamond)
            ForEachLobbyView([](LobbyView* v) { v->SetPointingOn(WayToGetCharacter::GEM); });
        else if (hero->HasWay(WayToGetCharacter::COIN) && profile->GetCoin() >= hero->priceGold)
            ForEachLobbyView([](LobbyView* v) { v->SetPointingOn(WayToGetCharacter::COIN); });
    }
    isFocusCharacter = false;
}

// ---- Buying ----

void NewLobbyController::OnBuyCoin() {
    const CharacterShopData* hero = HeroAt(currentIndexCharacter);
    UserProfileController* profile = Profile();
    // The balance is checked before the sound, so a press without enough coins stays silent. The
    // result of the purchase call still decides whether the hero is unlocked.
    if (!hero || !profile || profile->GetCoin() < hero->priceGold) return;
    PlayUiSound("UIPurchase");
    if (profile->BuyCharacterWithCoin(hero->id, hero->priceGold)) Unlock();
}

void NewLobbyController::OnBuyGem() {
    const CharacterShopData* hero = HeroAt(currentIndexCharacter);
    UserProfileController* profile = Profile();
    if (!hero || !profile || profile->GetDiamon() < hero->priceDiamond) return;
    PlayUiSound("UIPurchase");
    if (profile->BuyCharacterWithDiamond(hero->id, hero->priceDiamond)) Unlock();
}

// Works in two stages on the same button: below the required count a press plays a video, at or
// above it a press claims the hero. With 4 of 5 watched, this press brings the count to 5 and the
// next one claims.
void NewLobbyController::OnWatchVideoToClaim() {
    const CharacterShopData* hero = HeroAt(currentIndexCharacter);
    UserProfileController* profile = Profile();
    if (!hero || !profile) return;
    PlayUiSound("UIPurchase");
    if (profile->dataPlayer.videoWatchToClaimCharacter >= hero->VideoToUnlock) {
        // The videos are spent before the hero is added, and the hero is given only if spending
        // them succeeded. Only the required number is deducted, so extra videos stay for the next
        // hero.
        if (profile->UpdateVideoWatched(-hero->VideoToUnlock)) {
            profile->AddNewCharacter(hero->id);
            Unlock();
        }
        return;
    }
    AdsNetworkController* ads = AdsNetworkController::instance;
    auto answer = [this, alive = std::weak_ptr<char>(alive_)](ResultShowVideosReward result) {
        if (alive.expired()) return;
        if (result == ResultShowVideosReward::FINISHED) {
            // Looked up again because the answer may come much later than the press. The refresh
            // then puts the new count on the button.
            if (UserProfileController* p = Profile()) p->UpdateVideoWatched(1);
            RefreshHeroPanel();
        } else {
            ShowVideoFailedPopup(static_cast<int>(result));
        }
    };
    if (!ads) return answer(ResultShowVideosReward::CANT_LOAD);
    ads->ShowRewardVideo(answer);
}

void NewLobbyController::OnClickBuyByOpenChest() {
    PlayUiSound("UITouch");
}

// Runs after ownership has been recorded, so the refreshed panel shows the hero as owned. The
// pointer check removes the hand, and the focus call brings both carousels to the bought hero.
void NewLobbyController::Unlock() {
    StartSequence(PointerCheckNextFrame());
    RefreshHeroPanel();
    const int index = currentIndexCharacter;
    ForEachLobbyView([index](LobbyView* v) { v->FocusToCharacter(index); });
}

// ---- Free chest and free video ----

void NewLobbyController::UpdateFreeChestState() {
    FreeChestRegener* chest = freeChestRegener;
    if (!chest) return;
    const bool ready = chest->IsReady();
    // None left: the countdown to the next one runs (it may already).
    if (!ready) chest->ResetCounter();
    // Read after the countdown has been started, so the text belongs to the countdown now running.
    const std::string text = chest->Text();
    ForEachLobbyView([&](LobbyView* v) {
        v->ShowCounterObject(!ready);
        if (!ready) v->ShowCounter(text);
    });
}

void NewLobbyController::ShowCounter(std::chrono::seconds left) {
    const std::string text = "Free chest ready in : " + CountdownText(left);
    ForEachLobbyView([&](LobbyView* v) { v->ShowCounter(text); });
}

void NewLobbyController::RegenDone() {
    // The regener gave the chest back; the button shows it ready.
    UpdateFreeChestState();
}

void NewLobbyController::OpenChest() {
    // Take both tests and uses up the chest, so a second quick press finds nothing and opens no
    // second layer.
    if (!freeChestRegener || !freeChestRegener->Take()) return;
    OpenLayer(UICanvasKey::OPEN_CHEST);
    PlayUiSound("UITouch");
    UpdateFreeChestState();
}

// The countdown text is written only while the video is unavailable, since its label is hidden
// otherwise.
void NewLobbyController::UpdateWatchVideoState() {
    WatchVideoRegener* video = watchVideoRegener;
    if (!video) return;
    const bool allow = video->IsReady();
    const std::string text = video->Text();
    ForEachLobbyView([&](LobbyView* v) {
        v->UpdateStateWatchAds(allow);
        if (!allow) v->ShowCounterVideo(text);
    });
}

void NewLobbyController::WatchVideo() {
    // Blocks presses during the countdown. The same test is repeated when the answer arrives,
    // because the state can change while a video plays.
    if (!watchVideoRegener || !watchVideoRegener->IsReady()) return;
    AdsNetworkController* ads = AdsNetworkController::instance;
    auto answer = [this, alive = std::weak_ptr<char>(alive_)](ResultShowVideosReward result) {
        if (alive.expired()) return;
        if (result != ResultShowVideosReward::FINISHED) {
            ShowVideoFailedPopup(static_cast<int>(result));
            return;
        }
        // Once per availability, even if two answers came in.
        if (!watchVideoRegener || !watchVideoRegener->IsReady()) return;
        UICanvasPopup::OpenPopup("Congratulation!", "You got 200 coin.", false);
        // The amount is also spelled out in the popup text above, so the two must change together.
        if (UserProfileController* p = Profile()) p->UpdateCoin(200);
        watchVideoRegener->Take();  // the three-minute countdown starts now
        // Must follow Take, which ends the availability; before it the button would still be drawn
        // as ready.
        UpdateWatchVideoState();
    };
    if (!ads) return answer(ResultShowVideosReward::CANT_LOAD);
    ads->ShowRewardVideo(answer);
}

void NewLobbyController::ShowCounterWatchVideo(std::chrono::seconds left) {
    const std::string text = "Free in : " + CountdownText(left);
    ForEachLobbyView([&](LobbyView* v) { v->ShowCounterVideo(text); });
}

void NewLobbyController::RegenWatchVideoDone() {
    // The regener made the video available again.
    UpdateWatchVideoState();
}

// ---- Other screens ----

void NewLobbyController::OpenLayer(UICanvasKey key) {
    UICanvasController* layers = UICanvasController::Instance();
    // A layer that cannot be opened is only logged, and the lobby stays usable. Callers get no
    // result back.
    if (!layers || !layers->ShowLayer(key))
        engine::Log::Info("lobby: no layer " + KeyName(key) + " to open yet");
}

void NewLobbyController::GoToSetting() {
    OpenLayer(UICanvasKey::SETTING_UI);
    PlayUiSound("UITouch");
}

void NewLobbyController::GoToAchivement() {
    OpenLayer(UICanvasKey::ACHIVEMENT_PANEL);
}

void NewLobbyController::GoToDailyQuest() {
    PlayUiSound("UITouch");
    OpenLayer(UICanvasKey::DAILY_QUEST);
}

// Called by the hub's coin event with the new total. The sound is played once here and not in the
// views, which would play it once per orientation.
void NewLobbyController::ShowCoinValue(int value) {
    ForEachLobbyView([value](LobbyView* v) { v->ShowCoinValue(value); });
    PlayUiSound("UIComplete");
}

void NewLobbyController::ShowGemValue(int value) {
    ForEachLobbyView([value](LobbyView* v) { v->ShowGemValue(value); });
    PlayUiSound("UIComplete");
}

void NewLobbyController::PlayVoice(int idCharacter) {
    std::string_view voice = HeroIntroVoice(idCharacter);
    // Heroes without an intro voice give an empty name and stay silent.
    if (!voice.empty()) PlayUiSound(voice);
}

// ---- Sequences ----

void NewLobbyController::StartShowcase(int idCharacter) {
    (void)idCharacter;
    // The showcase never ends by itself, so the old one is stopped first. Two running at once
    // would keep interrupting each other's animations.
    StopSequence(showcase_);
    showcase_ = StartSequence(Showcase());
}

engine::Sequence NewLobbyController::Showcase() {
    const auto& names = ShowcaseAnimations();
    // Holds a reference to a static list, so it stays valid across the waits below.
    auto pick = [&names] { return names[size_t(random().Range(0, int(names.size())))]; };
    ForEachLobbyView([&](LobbyView* v) {
        v->PlayAnim("idle_menu", false);
        // Picked inside the loop, so the two orientations may queue different animations at first;
        // later rounds pick once and share the result.
        v->AddAnim(pick(), true);
    });
    co_await engine::Wait{5.0f};
    while (true) {
        // Added to the first five seconds, this puts the first change 8 to 10 seconds after the
        // start, and later ones 3 to 5 seconds apart.
        co_await engine::Wait{random().Range(3.0f, 5.0f)};
        const std::string next = pick();
        ForEachLobbyView([&](LobbyView* v) { v->PlayAnim(next, true); });
    }
}

engine::Sequence NewLobbyController::PopupSequence() {
    // Waits a frame so that ShowLayer has finished before another layer opens on top of the lobby.
    co_await engine::NextFrame{};
    // A new player's first lobby leads straight into the first duel, and offers nothing else.
    if (MainMenuTutorialManager::IsFirstTimeTutorial()) {
        offeredPopup_ = UICanvasKey::VESUS_PANEL;
        MainMenuTutorialManager::UpdateTut();
        co_return;
    }
    for (const LobbyPopupRule& rule : PopupRules()) {
        // At most one popup opens per visit. If the daily reward is refused while both the hero
        // trial and the rating are allowed, only the trial opens. A rule without a condition is
        // skipped.
        if (!rule.allows || !rule.allows()) continue;
        offeredPopup_ = rule.key;
        OpenLayer(rule.key);
        break;
    }
}

}  // namespace parabola
