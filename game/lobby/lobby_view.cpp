/*
 * Turns controller decisions into widget states, and button presses into controller calls. Init
 * must run first: it wires the buttons, fills the carousel, takes the starting balances from the
 * profile and ends on the mode choice screen. After that the setters switch whole groups of
 * widgets on or off, so the screens replace one another instead of stacking. Coin and gem totals
 * go through a shared counting animation that remembers the last total given. Widgets are optional
 * throughout: a null pointer skips that part of the display and the rest still updates.
 */
#include "game/lobby/lobby_view.h"

#include "engine/anim/tween_scene.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "game/hub/data_manager.h"
#include "game/lobby/hero_showcase_graphic.h"
#include "game/lobby/lobby_button_locker.h"
#include "game/lobby/lobby_scroll_view.h"
#include "game/lobby/new_lobby_controller.h"
#include "game/lobby/weapon_icon_graphic.h"
#include "game/profile/user_profile_controller.h"

namespace parabola {
namespace {

// Null is accepted here and in the two helpers below, so a layout that lacks a widget needs no
// checks at the call sites.
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void Write(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

}  // namespace

// Old listeners are removed before the new one is added, so running Init again leaves one action
// per button instead of firing it twice per press.
void LobbyView::Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}

// The owner pointer is copied into the button lambdas, so it must be valid and outlive the
// presses. The carousel gets its owner before its data.
void LobbyView::Init(NewLobbyController* owner, const std::vector<CharacterShopData>& listData) {
    controller = owner;
    Show(pointerAnim, false);
    if (scrollView) {
        scrollView->Init(owner);
        scrollView->UpdateData(listData);
    }
    NewLobbyController* c = owner;
    Wire(btnSetting, [c] { c->GoToSetting(); });
    Wire(btnAchivement, [c] { c->GoToAchivement(); });
    Wire(btnDailyQuest, [c] { c->GoToDailyQuest(); });
    Wire(btnOpenChest, [c] { c->OpenChest(); });
    Wire(btnWatchVideo, [c] { c->WatchVideo(); });
    Wire(btnGoToOnlinePvp, [c] { c->GoToPvp(); });
    Wire(btnGoToTournament, [c] { c->GoToTournament(); });
    Wire(btnGoToVsComputer, [c] { c->GoToVSComputer(); });
    Wire(btnGoToVsFriend, [c] { c->GoToVsFriend(); });
    Wire(btnGoToBirdsHunt, [c] { c->GoToBirdsHunt(); });
    Wire(btnGoToAppleShooting, [c] { c->GoToAppleShooting(); });
    Wire(btnChoose, [c] { c->ChooseCharacter(); });
    Wire(btnPlay, [c] { c->PlayGame(); });
    Wire(btnBackToMain, [c] { c->BackToMainMenu(); });
    // The arrows talk to the carousel, not the controller. The controller hears of the move
    // through the selection callback set below.
    Wire(btnNextCharacter, [this] {
        if (scrollView) scrollView->SelectNextCell();
    });
    Wire(btnPrevCharacter, [this] {
        if (scrollView) scrollView->SelectPrevCell();
    });
    Wire(btnBuyCoin, [c] { c->OnBuyCoin(); });
    Wire(btnBuyGem, [c] { c->OnBuyGem(); });
    Wire(btnBuyByOpenChest, [c] { c->OnClickBuyByOpenChest(); });
    Wire(btnEasy, [c] { c->ChooseDifficult(TOURNAMENT_MODE::EASY); });
    Wire(btnNormal, [c] { c->ChooseDifficult(TOURNAMENT_MODE::NORMAL); });
    Wire(btnLegend, [c] { c->ChooseDifficult(TOURNAMENT_MODE::HARD); });
    Wire(btnBuyByWatchVideo, [c] { c->OnWatchVideoToClaim(); });
    // Seeding the remembered totals from the profile makes the first later change count from the
    // real balance. With 500 coins stored, a gain of 200 runs from 500 to 700, not from 0. Without
    // a profile both start at their current values.
    if (DataManager* hub = DataManager::instance; hub && hub->userProfile) {
        shownCoin_ = hub->userProfile->GetCoin();
        shownGem_ = hub->userProfile->GetDiamon();
    }
    Write(txtCoinShow, std::to_string(shownCoin_));
    Write(txtGemShow, std::to_string(shownGem_));
    for (LobbyButtonLocker* locker : listButtonLocker)
        if (locker) locker->Init(owner);
    // Assigned after the list is filled, so on a first Init a selection reported while filling
    // does not reach the controller through this handler.
    if (scrollView)
        scrollView->onSelectedIndexChanged = [c](int index) {
            c->UpdateInforCharacterCurrent(index);
        };
    ShowChooseMode();
}

// The reset state of the panel. It also hides the pointing hand, which the two screens below leave
// alone.
void LobbyView::ShowChooseMode() {
    Show(objChooseMode, true);
    Show(objGameName, true);
    Show(objChooseCharacter, false);
    Show(objChooseDiff, false);
    Show(objCharacterInfor, false);
    Show(btnBackToMain, false);
    Show(btnSetting, true);
    DisablePointer();
}

// Each screen switch sets the same seven widgets explicitly, so the result does not depend on
// which screen was showing before.
void LobbyView::GoToChooseCharacter() {
    Show(objChooseCharacter, true);
    Show(objCharacterInfor, true);
    Show(objChooseMode, false);
    Show(objChooseDiff, false);
    Show(objGameName, false);
    Show(btnBackToMain, true);
    Show(btnSetting, false);
}

void LobbyView::GoToChooseDifficultMode() {
    Show(objChooseDiff, true);
    Show(objCharacterInfor, true);
    Show(objChooseMode, false);
    Show(objChooseCharacter, false);
    Show(objGameName, false);
    Show(btnBackToMain, true);
    Show(btnSetting, false);
}

// An index outside the mode range or an empty slot is ignored, so callers may loop over every mode
// without knowing which buttons this layout has.
void LobbyView::SetButtonState(int index, bool isUnlocked) {
    if (index >= 0 && index < kLobbyModeCount && listButtonLocker[size_t(index)])
        listButtonLocker[size_t(index)]->SetState(isUnlocked);
}

void LobbyView::SetTextButtonLocker(int index, const std::string& text) {
    if (index >= 0 && index < kLobbyModeCount && listButtonLocker[size_t(index)])
        listButtonLocker[size_t(index)]->SetText(text);
}

// The label and the clickability change together; a locked button stays visible but cannot be
// pressed.
void LobbyView::SetStateUnlockNormalMode(bool isUnlock) {
    if (btnNormal) btnNormal->interactable = isUnlock;
    Write(txtNormal, isUnlock ? "GO" : "Locked");
}

void LobbyView::SetStateUnlockLegendMode(bool isUnlock) {
    if (btnLegend) btnLegend->interactable = isUnlock;
    Write(txtLegend, isUnlock ? "GO" : "Locked");
}

void LobbyView::SetTextPlayerChoose(int player) {
    Write(txtPlayerChoose, "Player " + std::to_string(player) + " choose");
}

// The two buttons exclude each other: Choose while another player still has to pick, Play for the
// last pick.
void LobbyView::ShowChooseOrPlay(bool isPlay) {
    Show(btnPlay, isPlay);
    Show(btnChoose, !isPlay);
}

void LobbyView::FocusToCharacter(int index) {
    if (scrollView) scrollView->UpdateSelection(index);
}

void LobbyView::SetUpDataChoosenCharacter(const std::string& name, const std::string& des,
                                          int weaponIndex, const std::string& weaponName) {
    Write(txtNameCharacter, name);
    Write(txtDesCharacter, des);
    Write(txtNameWeapon, weaponName);
    if (imgWeapon) imgWeapon->weaponIndex = weaponIndex;
}

void LobbyView::SetDataAnim(int idCharacter) {
    if (animDemoCharacter) animDemoCharacter->SetHero(idCharacter);
}

void LobbyView::PlayAnim(const std::string& name, bool loop) {
    if (animDemoCharacter) animDemoCharacter->PlayAnim(name, loop);
}

void LobbyView::AddAnim(const std::string& name, bool loop) {
    if (animDemoCharacter) animDemoCharacter->AddAnim(name, loop);
}

void LobbyView::SetStateBuyCharacter(bool isUnlocked) {
    Show(objUnlockedPanel, isUnlocked);
    Show(objBuyPanel, !isUnlocked);
}

// Everything is hidden first, so buttons of the previously shown hero cannot linger. A value
// outside 0 to 7 shows nothing, and the same way given twice just shows one button.
void LobbyView::SetUIBuyCharacter(WayToGetCharacter wayOne, WayToGetCharacter wayTwo) {
    for (engine::Object* o : listButtonBuyCharacter)
        Show(o, false);
    for (WayToGetCharacter way : {wayOne, wayTwo}) {
        const int k = static_cast<int>(way);
        if (k >= 0 && k < kWaySlots) Show(listButtonBuyCharacter[size_t(k)], true);
    }
}

void LobbyView::SetPriceCoin(int price) {
    Write(txtPriceCoin, std::to_string(price));
}

void LobbyView::SetPriceGem(int price) {
    Write(txtPriceGem, std::to_string(price));
}

void LobbyView::SetContentWatchVideoToClaim(const std::string& text) {
    Write(txtPriceBuyByWatchVideo, text);
}

// Does nothing unless both the hand and the target button exist. The hand is switched off while it
// moves to its new parent and on again once placed, so it is never active halfway through the
// move.
void LobbyView::SetPointingOn(WayToGetCharacter way) {
    const int k = static_cast<int>(way);
    if (!pointerAnim || k < 0 || k >= kWaySlots || !listButtonBuyCharacter[size_t(k)]) return;
    // The hand sits under the button, pointing up at it.
    pointerAnim->SetActive(false);
    pointerAnim->SetParent(listButtonBuyCharacter[size_t(k)], false);
    if (auto* rt = pointerAnim->GetComponent<engine::RectTransform>())
        rt->Place({0.5f, 1.0f}, {40, -6}, {64, 64}, {0.5f, 0.0f});
    pointerAnim->SetActive(true);
}

void LobbyView::DisablePointer() {
    if (pointerAnim && pointerAnim->activeSelf()) pointerAnim->SetActive(false);
}

void LobbyView::SetDailyQuestNotiState(bool on) {
    Show(objDailyQuestNoti, on);
}

// True means waiting: the countdown replaces the free chest and its effect. The text itself comes
// separately through ShowCounter.
void LobbyView::ShowCounterObject(bool isShow) {
    Show(txtCounter, isShow);
    Show(objChestFree, !isShow);
    Show(objFx, !isShow);
}

void LobbyView::ShowCounter(const std::string& text) {
    Write(txtCounter, text);
}

void LobbyView::ShowCounterVideo(const std::string& text) {
    Write(txtWatchCounter, text);
}

// The countdown is the opposite of the other three widgets, and the button is only clickable while
// the video is available.
void LobbyView::UpdateStateWatchAds(bool isAllow) {
    Show(txtWatchCounter, !isAllow);
    Show(objReceived, isAllow);
    Show(objWatchText, isAllow);
    Show(objAnimWatch, isAllow);
    if (btnWatchVideo) btnWatchVideo->interactable = isAllow;
}

// Stops the running count and starts a new one from the last target, which is stored at once and
// not when the animation ends. If a count from 100 to 300 is interrupted by 250, the next one
// starts at 300 and runs down to 250. The caller must store the returned handle, or the following
// call cannot stop this count.
engine::TweenHandle LobbyView::CountTo(engine::Text* text, int& shown, int value,
                                       engine::Object* fx, engine::TweenHandle running) {
    engine::TweenRunner& tweens = engine::TweenScene::Of(*gameObject()->scene());
    tweens.Kill(running);
    const int from = shown;
    shown = value;
    if (fx) {
        fx->SetActive(false);
        fx->SetActive(true);  // bursts when enabled
    }
    // The total is already remembered and the effect already fired, so a missing label costs only
    // the animation. The empty handle replaces the killed one.
    if (!text) return {};
    // The numbers scramble towards the new total over a second.
    return tweens.CountText([text](const std::string& s) { text->text = s; }, from, value, 1.0f,
                            engine::OwnedBy(gameObject(), {.time = engine::TweenTime::Real}));
}

// Passing the old handle in and storing the new one keeps a single count writing to this label.
void LobbyView::ShowCoinValue(int value) {
    twnShowCoin = CountTo(txtCoinShow, shownCoin_, value, fxCoin, twnShowCoin);
}

void LobbyView::ShowGemValue(int value) {
    twnShowGem = CountTo(txtGemShow, shownGem_, value, fxDiamond, twnShowGem);
}

}  // namespace parabola
