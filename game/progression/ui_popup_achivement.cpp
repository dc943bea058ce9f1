/*
 * Pays an achievement's coins the moment its event arrives and shows the bubbles afterwards, one
 * at a time. The event handler updates the profile and the match total, then puts the id in
 * listQueue; one sequence works through that queue. The front id stays queued until its bubble's
 * time is over, so a non-empty queue means that the sequence is running.
 */
#include "game/progression/ui_popup_achivement.h"

#include <string>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "game/effects/score_bubble.h"
#include "game/foundation/data_config.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/hub/data_manager.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/user_profile_controller.h"
#include "game/progression/achivement_icon.h"
#include "game/ui/popup_anchor.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_hub.h"

namespace parabola {

// Unsubscribing first keeps a second call from adding the handlers twice, which would pay each
// bonus twice. It has to come before dataGlobal is replaced, since it removes the handler through
// the old one.
void UIPopUpAchivement::Init() {
    Unsubscribe();
    dataGlobal = DataManager::instance;
    isEndGame = false;
    if (dataGlobal && dataGlobal->eventManager)
        dataGlobal->eventManager->SendGetNewAchivement.Add(this,
                                                           &UIPopUpAchivement::OnGetNewAchivement);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendEndGame.Add(this, &UIPopUpAchivement::OnEndGame);
}

void UIPopUpAchivement::Unsubscribe() {
    if (dataGlobal && dataGlobal->eventManager)
        dataGlobal->eventManager->SendGetNewAchivement.Remove(
            this, &UIPopUpAchivement::OnGetNewAchivement);
    if (EventManagerIngame::instance)
        EventManagerIngame::instance->SendEndGame.Remove(this, &UIPopUpAchivement::OnEndGame);
}

void UIPopUpAchivement::OnDestroy() {
    Unsubscribe();
    // The sequence dies with the object; what is still queued was paid already.
    listQueue.clear();
}

void UIPopUpAchivement::OnGetNewAchivement(int id) {
    // Paid here, when the count is stored, so that no later step (a skipped result, the scene
    // ending with bubbles queued) can lose it.
    const AchivementShopData* data =
        dataGlobal && dataGlobal->dataShop ? dataGlobal->dataShop->GetAchivement(id) : nullptr;
    // An id without shop data pays nothing but still gets a bubble, with the fallback texts.
    if (data && data->coinBonus != 0 && dataGlobal) {
        if (dataGlobal->userProfile) dataGlobal->userProfile->UpdateCoin(data->coinBonus);
        dataGlobal->totalCoinGainInGame(dataGlobal->totalCoinGainInGame() + data->coinBonus);
    }
    OnShowPopUpAchivement(id);
}

// Starts the sequence only when the queue was empty. Otherwise the running one reaches the new id
// by itself, and a restart would cut off the current bubble's wait and show it again.
void UIPopUpAchivement::OnShowPopUpAchivement(int id) {
    const bool wasEmpty = listQueue.empty();
    listQueue.push_back(id);
    if (!wasEmpty) return;
    StopSequence(coShowPopUp);
    coShowPopUp = StartSequence(ShowPopUp());
}

void UIPopUpAchivement::SetEndGame() {
    isEndGame = true;
}

void UIPopUpAchivement::OnEndGame(bool, int) {
    SetEndGame();
}

engine::Object* UIPopUpAchivement::PositionShow() const {
    // The result's own spot whenever it is up: a duel's end announces itself (isEndGame), a
    // hunt's goes straight to its result.
    if (UICanvasController* layers = UICanvasController::Instance())
        if (auto* anchor =
                dynamic_cast<PopUpAnchor*>(layers->GetLayer(UICanvasKey::END_GAME_PANEL)))
            if (engine::Object* spot = anchor->GetPositionShowPopUp()) return spot;
    // Used when there is no layer controller, no result layer, or a result layer that gives no
    // spot.
    return defaultPosition;
}

// The layout runs before the rectangle is read, because the position may be stale until then. A
// missing spot, or one without a RectTransform, gives a default Vec2.
engine::Vec2 UIPopUpAchivement::SpotOnScreen(engine::Object* spot) {
    auto* rt = spot ? spot->GetComponent<engine::RectTransform>() : nullptr;
    if (auto* canvas = spot ? spot->GetComponentInParent<engine::Canvas>() : nullptr)
        canvas->rootCanvas()->Layout(engine::UiScreen::Size());
    return rt ? rt->screenRect().center() : engine::Vec2{};
}

// Two ids queued together show at 0.5 s and 3.0 s: the second waits for the first one's 2 s and
// its own 0.5 s.
engine::Sequence UIPopUpAchivement::ShowPopUp() {
    while (!listQueue.empty()) {
        co_await engine::Wait{0.5f};
        UiSoundPlayer::Play("UIComplete");
        const int id = listQueue.front();
        const AchivementShopData* data =
            dataGlobal && dataGlobal->dataShop ? dataGlobal->dataShop->GetAchivement(id) : nullptr;
        const int bonus = data ? data->coinBonus : 0;
        // Looked up for each bubble, so a result layer that opens while ids are queued moves the
        // bubbles that follow.
        const engine::Vec2 at = SpotOnScreen(PositionShow());
        UICanvasController* layers = UICanvasController::Instance();
        ScoreBubble::Bubbling(
            layers ? layers->uiCamera : nullptr, AchivementIcon(DataConfig::mapIdAchivement[id]),
            data ? data->nameItem : "Achievement",
            bonus > 0 ? "+ " + std::to_string(bonus) + " coins" : "Achievement earned", at);
        co_await engine::Wait{2.0f};
        // Removed only after the wait. Popping earlier would leave the queue empty while a bubble
        // is up, and the next achievement would restart the sequence.
        listQueue.pop_front();
    }
}

}  // namespace parabola
