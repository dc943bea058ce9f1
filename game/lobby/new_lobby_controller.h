// The lobby layer (CANVAS_LOBBY), first layer of the lobby scene: the six mode buttons and their
// lock state, the hero choice for one or two players, buying heroes with coins, gems or watched
// videos, the free chest and the free 200-coin video, the way to settings, achievements and
// quests, and the one popup offered each time the lobby shows. Play stores the mode in the data
// hub and opens the versus layer, which loads the match.
#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "game/foundation/game_modes.h"
#include "game/profile/character_shop_data.h"
#include "game/ui/ui_canvas_key.h"
#include "game/ui/varnok_ui_canvas.h"

namespace parabola {

class DataManager;
class FreeChestRegener;
class LobbyView;
class UserProfileController;
class WatchVideoRegener;

// A popup the lobby may offer when it shows; the rules are asked in order and the first that
// allows wins. A rule without a test (a screen still to come) refuses.
struct LobbyPopupRule {
    UICanvasKey key;
    std::function<bool()> allows;
};

class NewLobbyController : public VarnokUICanvas {
  public:
    std::array<LobbyView*, 2> lobbyViews{};  // [0] landscape, [1] portrait
    int timeChoosePlayer = 1;                // heroes the chosen mode needs
    int currentTimeChoosePlayer = 1;         // which player is choosing now
    TYPE_MODE currentModeChoose = TYPE_MODE::AI_OFFLINE;
    int currentIndexCharacter = -1;  // catalogue index under the carousel cursor
    engine::Color clrUnlock = engine::Color::Hex(0xFFFFFF);
    engine::Color clrLock = engine::Color::Hex(0xC9CEDF);
    bool isChooseMode = true;
    bool isFocusCharacter = false;  // this visit promotes an affordable hero
    // The free chest's 4-hour and the free video's 3-minute countdowns, on this layer's object.
    FreeChestRegener* freeChestRegener = nullptr;
    WatchVideoRegener* watchVideoRegener = nullptr;

    // Asked in order after every show: daily reward, try-a-hero, rating.
    static std::vector<LobbyPopupRule>& PopupRules();
    // Names the animations the showcase draws from.
    static const std::vector<std::string>& ShowcaseAnimations();

    void StartLayer() override;
    void ShowLayer() override;
    void ReloadLayer() override;
    void UpdateEachSecond() override;
    void UpdateLayoutUI(float screenRatio, bool isLandscape) override;
    void ProcessBackButton() override;
    void CallBackDestroy() override;

    // Buttons.
    void GoToBirdsHunt();
    void GoToVSComputer();
    void GoToPvp();
    void GoToVsFriend();
    void GoToTournament();
    void GoToAppleShooting();
    void ChooseDifficult(TOURNAMENT_MODE mode);
    void ChooseCharacter();
    void PlayGame();
    void BackToMainMenu();
    void OnBuyCoin();
    void OnBuyGem();
    void OnWatchVideoToClaim();
    void OnClickBuyByOpenChest();
    void OpenChest();
    void WatchVideo();
    void GoToSetting();
    void GoToAchivement();
    void GoToDailyQuest();

    // The carousel's cursor moved to a catalogue index.
    void UpdateInforCharacterCurrent(int index);

    // Timers of the free chest and the free video.
    void ShowCounter(std::chrono::seconds left);
    void RegenDone();
    void ShowCounterWatchVideo(std::chrono::seconds left);
    void RegenWatchVideoDone();

    // What the mode button at a TYPE_MODE index reads now.
    std::string ModeButtonText(int index) const;
    bool IsModeUnlocked(int index) const;
    // The layer the last popup sequence opened (NONE when none).
    UICanvasKey offeredPopup() const { return offeredPopup_; }

  private:
    void ForEachLobbyView(const std::function<void(LobbyView*)>& op);
    const std::vector<CharacterShopData>& Heroes() const;
    const CharacterShopData* HeroAt(int index) const;
    int IndexOfHero(int idCharacter) const;
    void PromotionCheck();
    void RefreshModeButtons();
    void ShowHeroInformation(const CharacterShopData& hero, int index);
    void RefreshHeroPanel();
    void SetHeroForCurrentChooser(const CharacterShopData& hero);
    void OpenChooseCharacter();
    void SelectMode(TYPE_MODE mode, int heroesToChoose);
    void PickRandomOpponent();
    void Unlock();
    void UpdateFreeChestState();
    // The quests button's badge: some daily quest is done and waits to be claimed.
    void RefreshDailyQuestBadge();
    void UpdateWatchVideoState();
    void StartTimers();
    void OpenLayer(UICanvasKey key);
    void PlayVoice(int idCharacter);
    engine::Sequence PointerCheckNextFrame();
    void PointerCheck();
    void StartShowcase(int idCharacter);
    engine::Sequence Showcase();
    engine::Sequence PopupSequence();
    void ShowCoinValue(int value);
    void ShowGemValue(int value);

    engine::SequenceId showcase_;
    UICanvasKey offeredPopup_ = UICanvasKey::NONE;
    bool subscribed_ = false;
    // Dropped with the layer: a late video or connectivity answer must not touch it.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

// Popups for a failed rewarded video: "You Skipped" or "Can't load video".
void ShowVideoFailedPopup(int result);

}  // namespace parabola
