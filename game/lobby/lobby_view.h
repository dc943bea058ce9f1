// One orientation's lobby panel: the widgets of the three lobby screens (mode choice, difficulty
// choice, hero choice), the top bar, the hero information and showcase, the free chest and free
// video, and the hero carousel. It wires every button to the lobby controller and renders what
// the controller tells it; it decides nothing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/game_modes.h"
#include "game/profile/character_shop_data.h"

namespace parabola {

// Forward declarations are enough here because the view holds these types by pointer; the source
// file includes what it calls into.
class HeroShowcaseGraphic;
class LobbyButtonLocker;
class LobbyScrollView;
class NewLobbyController;
class WeaponIconGraphic;

// Slots of listButtonBuyCharacter: one per WayToGetCharacter value 0..7.
inline constexpr int kWaySlots = 8;

class LobbyView : public engine::Component {
  public:
    // Set by Init. The button actions capture the owner directly, so changing this field later
    // does not redirect them.
    NewLobbyController* controller = nullptr;
    HeroShowcaseGraphic* animDemoCharacter = nullptr;

    // Top bar.
    engine::Button *btnBackToMain = nullptr, *btnSetting = nullptr, *btnAchivement = nullptr,
                   *btnDailyQuest = nullptr, *btnWatchVideo = nullptr;
    // Shown when the controller finds a finished daily quest.
    engine::Object* objDailyQuestNoti = nullptr;
    engine::Text *txtCoinShow = nullptr, *txtGemShow = nullptr;
    // Switched off and on again at each change of the matching total, to restart the burst.
    engine::Object *fxCoin = nullptr, *fxDiamond = nullptr;

    // Screens.
    engine::Object *objCharacterInfor = nullptr, *objGameName = nullptr, *objChooseMode = nullptr,
                   *objChooseCharacter = nullptr, *objChooseDiff = nullptr;

    // Mode buttons and their lock looks (by TYPE_MODE).
    engine::Button *btnGoToOnlinePvp = nullptr, *btnGoToTournament = nullptr,
                   *btnGoToVsComputer = nullptr, *btnGoToVsFriend = nullptr,
                   *btnGoToBirdsHunt = nullptr, *btnGoToAppleShooting = nullptr;
    // Indexed by mode number; a null entry means this layout has no such button.
    std::array<LobbyButtonLocker*, kLobbyModeCount> listButtonLocker{};

    // Hero acquisition.
    engine::Button *btnBuyCoin = nullptr, *btnBuyGem = nullptr, *btnBuyByWatchVideo = nullptr,
                   *btnBuyByOpenChest = nullptr;
    engine::Text *txtPriceCoin = nullptr, *txtPriceGem = nullptr,
                 *txtPriceBuyByWatchVideo = nullptr;
    // Indexed by the numeric value of WayToGetCharacter, so the order of the entries matters. A
    // wrong order would show, or point at, the wrong way of getting the hero.
    std::array<engine::Object*, kWaySlots> listButtonBuyCharacter{};
    // Exactly one of the two is meant to be visible, depending on whether the hero is owned.
    engine::Object *objBuyPanel = nullptr, *objUnlockedPanel = nullptr;

    // Hero choice.
    engine::Button *btnChoose = nullptr, *btnPlay = nullptr, *btnNextCharacter = nullptr,
                   *btnPrevCharacter = nullptr;
    engine::Text* txtPlayerChoose = nullptr;
    // Source of the hero selection: its index callback drives the information shown below.
    LobbyScrollView* scrollView = nullptr;
    engine::Text *txtNameCharacter = nullptr, *txtDesCharacter = nullptr, *txtNameWeapon = nullptr;
    WeaponIconGraphic* imgWeapon = nullptr;

    // Free chest.
    engine::Button* btnOpenChest = nullptr;
    engine::Text* txtCounter = nullptr;
    // Both are visible while a chest can be taken, and give way to the countdown text otherwise.
    engine::Object *objChestFree = nullptr, *objFx = nullptr;

    // Free video.
    engine::Text* txtWatchCounter = nullptr;
    // These three show while the video is available; the countdown text takes their place when it
    // is not.
    engine::Object *objReceived = nullptr, *objAnimWatch = nullptr, *objWatchText = nullptr;

    // Difficulty.
    engine::Button *btnEasy = nullptr, *btnNormal = nullptr, *btnLegend = nullptr;
    engine::Text *txtNormal = nullptr, *txtLegend = nullptr;

    // Decoration.
    engine::Object* pointerAnim = nullptr;  // the pointing hand
    // Running counts, kept so that a new total can stop the old animation before starting its own.
    engine::TweenHandle twnShowGem, twnShowCoin;

    // Call before the other methods: it wires the buttons, loads the hero list and shows the mode
    // choice.
    void Init(NewLobbyController* owner, const std::vector<CharacterShopData>& listData);

    // The next three methods select one screen each and hide the other two.
    void ShowChooseMode();
    void GoToChooseCharacter();
    void GoToChooseDifficultMode();
    // Out-of-range indices are ignored here and in SetTextButtonLocker.
    void SetButtonState(int index, bool isUnlocked);
    void SetTextButtonLocker(int index, const std::string& text);
    void SetStateUnlockNormalMode(bool isUnlock);
    void SetStateUnlockLegendMode(bool isUnlock);
    void SetTextPlayerChoose(int player);
    void ShowChooseOrPlay(bool isPlay);
    // Moves the carousel; the controller learns of a changed selection through the callback, not
    // from this call.
    void FocusToCharacter(int index);
    void SetUpDataChoosenCharacter(const std::string& name, const std::string& des, int weaponIndex,
                                   const std::string& weaponName);
    void SetDataAnim(int idCharacter);
    void PlayAnim(const std::string& name, bool loop);
    void AddAnim(const std::string& name, bool loop);
    void SetStateBuyCharacter(bool isUnlocked);
    // Replaces the visible set of buttons, so it must be told both ways at once.
    void SetUIBuyCharacter(WayToGetCharacter wayOne, WayToGetCharacter wayTwo);
    void SetPriceCoin(int price);
    void SetPriceGem(int price);
    void SetContentWatchVideoToClaim(const std::string& text);
    // The hand becomes a child of the chosen button, and so follows it when the panel moves or
    // hides.
    void SetPointingOn(WayToGetCharacter way);
    void DisablePointer();
    void SetDailyQuestNotiState(bool on);
    void ShowCounterObject(bool isShow);
    void ShowCounter(const std::string& text);
    void ShowCounterVideo(const std::string& text);
    void UpdateStateWatchAds(bool isAllow);
    // Both take the new total, not the amount gained.
    void ShowCoinValue(int value);
    void ShowGemValue(int value);

  private:
    void Wire(engine::Button* button, std::function<void()> action);
    // Updates shown through the reference before the animation starts, so it holds the target even
    // while the label still shows smaller numbers.
    engine::TweenHandle CountTo(engine::Text* text, int& shown, int value, engine::Object* fx,
                                engine::TweenHandle running);
    // Last totals handed to the labels, used as the starting points of the next counts.
    int shownCoin_ = 0, shownGem_ = 0;
};

}  // namespace parabola
