/*
 * Drives the daily-reward layer from the hub's calendar and profile. StartLayer fills the cells,
 * wires the buttons and subscribes to coin and diamond changes; ShowLayer then records today's
 * offer, picks the day to highlight and starts the sequence that brings in the claim button. A tap
 * claims once and a finished video claims double, both through ClaimDailyReward, and Finish closes
 * the layer whether or not anything was paid. StartLayer has to run before ShowLayer, because Init
 * gives the cells the index that highlighting compares.
 */
#include "game/progression/daily_reward_controller.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/event_manager.h"
#include "game/hub/data_manager.h"
#include "game/profile/data_resource.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/user_profile_controller.h"
#include "game/profile/wall_clock.h"
#include "game/progression/daily_reward_rule.h"
#include "game/services/ads_network_controller.h"
#include "game/ui/base_button.h"
#include "game/ui/picture_catalogue.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_canvas_popup.h"
#include "game/ui/ui_hub.h"

namespace parabola {
namespace {

// Handed with `this` to both Add and Remove, so the two calls have to keep using the same value.
constexpr int kEventTag = 61;

// For a CHARACTER day the quantity is the argument to AddNewCharacter, not a count, and a CHEST
// day pays nothing here, so neither shows a number or a video button.
bool HasAmount(DailyRewardKind kind) {
    return kind == DailyRewardKind::GEM || kind == DailyRewardKind::COIN;
}

void SetPicture(engine::Image* image, const std::string& key) {
    if (!image) return;
    image->shape = engine::ImageShape::Icon;
    image->icon = PictureCatalogue::Get().Resolve(key);
}

void SetShown(BaseButton* button, bool on) {
    if (button) button->gameObject()->SetActive(on);
}

}  // namespace

void DailyRewardElement::Init(int theIndex) {
    index = theIndex;
    // Cells are numbered from 0, so none equals or lies below -1: the cell starts plain and not
    // received until ShowLayer names a real day.
    SetChoosed(-1, "", "");
}

void DailyRewardElement::SetData(const DailyRewardData& day, const std::string& icon) {
    if (objPanelReward) objPanelReward->SetActive(HasAmount(day.typeReward));
    if (txtQuantity) txtQuantity->text = std::to_string(day.quantity);
    if (txtDay) txtDay->text = "Day " + std::to_string(index + 1);
    SetPicture(imgIcon, icon);
}

void DailyRewardElement::SetChoosed(int chosen, const std::string& footChosen,
                                    const std::string& footOther) {
    const bool isChosen = index == chosen;
    if (objChoosed) objChoosed->gameObject()->SetActive(isChosen);
    if (objUnChoosed) objUnChoosed->gameObject()->SetActive(!isChosen);
    // Strictly below the chosen index: with chosen 2, cells 0 and 1 are received, cell 2 is
    // highlighted and cells 3 and up stay plain.
    if (objReceived) objReceived->SetActive(!isChosen && index < chosen);
    const std::string& foot = isChosen ? footChosen : footOther;
    // An empty key keeps whatever foot picture the cell already has.
    if (!foot.empty()) SetPicture(imgFootBG, foot);
    const float s = isChosen ? 1.2f : 1.0f;
    transform().localScale = {s, s};
}

// Points into the shop's own list rather than copying it. Null means there is no hub or no shop
// data, and callers have to check for it.
const std::vector<DailyRewardData>* DailyRewardController::Calendar() const {
    DataManager* hub = DataManager::instance;
    return hub && hub->dataShop ? &hub->dataShop->listDailyRewardData : nullptr;
}

void DailyRewardController::StartLayer() {
    VarnokUICanvas::StartLayer();
    DataManager* hub = DataManager::instance;
    const std::vector<DailyRewardData>* calendar = Calendar();
    for (DailyRewardView* v : dailyRewardViews) {
        // Stops at the shorter of the cell list and the calendar, so neither is read past its end.
        if (calendar && hub)
            for (size_t i = 0; i < v->listElement.size() && i < calendar->size(); ++i) {
                DailyRewardElement* cell = v->listElement[i];
                cell->controller = this;
                cell->Init(static_cast<int>(i));
                // The icon list may be shorter than the calendar; a day beyond its end gets an
                // empty key instead of an out-of-range read.
                const auto& icons = hub->dataResource.listIconDaily;
                cell->SetData((*calendar)[i], i < icons.size() ? icons[i] : std::string());
            }
        if (v->btnClaim) v->btnClaim->AddListener([this] { OnClickClaimButton(); });
        if (v->btnWatchVideoToClaim)
            v->btnWatchVideoToClaim->AddListener([this] { OnClickClaim2xButton(); });
        if (v->btnBack) v->btnBack->AddListener([this] { Close(); });
    }
    ShowTotals();
    // The flag keeps a second StartLayer from adding the handlers again, and tells CallBackDestroy
    // whether there is anything to remove.
    if (hub && hub->eventManager && !subscribed_) {
        hub->eventManager->SendUpdateUICoin.Add(this, kEventTag, [this](int) {
            ShowTotals();
            UiSoundPlayer::Play("UIComplete");
        });
        hub->eventManager->SendUpdateUIDiamond.Add(this, kEventTag, [this](int) {
            ShowTotals();
            UiSoundPlayer::Play("UIComplete");
        });
        subscribed_ = true;
    }
}

// Reads both totals from the profile instead of taking the number an event carries, so one method
// serves the coin event, the diamond event and the first show.
void DailyRewardController::ShowTotals() {
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->userProfile) return;
    for (DailyRewardView* v : dailyRewardViews) {
        if (v->txtCoinShow) v->txtCoinShow->text = std::to_string(hub->userProfile->GetCoin());
        if (v->txtGemShow) v->txtGemShow->text = std::to_string(hub->userProfile->GetDiamon());
    }
}

void DailyRewardController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    DataManager* hub = DataManager::instance;
    const std::vector<DailyRewardData>* calendar = Calendar();
    // Besides the null checks, the empty test matters to the clamp below: with no days its upper
    // bound would be -1, under its lower bound of 0.
    if (!hub || !hub->userProfile || !calendar || calendar->empty()) return;
    // Recorded only once there is a calendar to show. From here on ShouldOfferDailyReward compares
    // this date with today's.
    MarkDailyRewardOffered(WallClock::Now(), hub->prefs);
    // dayRewarded counts claimed days, so it is also the index of the next one: 2 claimed gives
    // index 2, shown as "Day 3". With all 7 of 7 claimed the clamp turns 7 into 6 and the last day
    // stays highlighted.
    const int chosen =
        std::clamp(hub->userProfile->dataPlayer.dayRewarded, 0, int(calendar->size()) - 1);
    const DailyRewardData& day = (*calendar)[static_cast<size_t>(chosen)];
    const DataResource& res = hub->dataResource;
    const std::string icon = size_t(chosen) < res.listIconDaily.size()
                                 ? res.listIconDaily[size_t(chosen)]
                                 : std::string();
    for (DailyRewardView* v : dailyRewardViews) {
        for (DailyRewardElement* cell : v->listElement)
            cell->SetChoosed(chosen, res.sprChoosedDaily, res.sprUnchoosedDaily);
        if (v->txtDay) v->txtDay->text = "Day " + std::to_string(chosen + 1);
        SetPicture(v->imgIcon, icon);
        if (v->txtQuantity) v->txtQuantity->text = std::to_string(day.quantity);
        if (v->objRewardQuantity) v->objRewardQuantity->SetActive(HasAmount(day.typeReward));
        SetShown(v->btnWatchVideoToClaim, HasAmount(day.typeReward));
        // Hidden on each show; ShowClaimLater brings it back after claimDelay.
        SetShown(v->btnClaim, false);
    }
    ShowTotals();
    // A sequence left from an earlier show would otherwise go on scaling the same button alongside
    // the new one.
    if (coClaim_) StopSequence(coClaim_);
    coClaim_ = StartSequence(ShowClaimLater());
}

// Waits and grows on unscaled time, so the button still arrives when game time is slowed or
// stopped. It is activated at scale zero, which avoids a full-size flash before the first growing
// frame.
engine::Sequence DailyRewardController::ShowClaimLater() {
    co_await engine::WaitRealtime{claimDelay};
    float grown = 0.0f;
    for (DailyRewardView* v : dailyRewardViews)
        if (v->btnClaim) {
            v->btnClaim->gameObject()->SetActive(true);
            v->btnClaim->transform().localScale = {0.0f, 0.0f};
        }
    while (grown < claimGrow) {
        co_await engine::NextFrame{};
        // Counts at least a millisecond per frame, so the loop ends even if frames report no
        // elapsed time: 0.3 s of growth takes about 300 such frames at most.
        grown += std::max(time().unscaledDeltaTime, 1e-3f);
        const float s = std::min(1.0f, grown / claimGrow);
        for (DailyRewardView* v : dailyRewardViews)
            if (v->btnClaim) v->btnClaim->transform().localScale = {s, s};
    }
}

// Stops the pending sequence first; otherwise it could activate the claim button again after it
// was hidden.
void DailyRewardController::HideButtons() {
    if (coClaim_) StopSequence(coClaim_);
    coClaim_ = {};
    for (DailyRewardView* v : dailyRewardViews) {
        SetShown(v->btnClaim, false);
        SetShown(v->btnWatchVideoToClaim, false);
    }
}

// `paid` is null when nothing was waiting; the layer still closes, and the chest step is skipped.
// Otherwise it points into the calendar, not into this layer, so it can be read after Close.
void DailyRewardController::Finish(const DailyRewardData* paid) {
    HideButtons();
    Close();
    // A chest day opens the chest layer, when this build has one.
    if (paid && paid->typeReward == DailyRewardKind::CHEST)
        if (UICanvasController* layers = UICanvasController::Instance())
            if (engine().templates.Has(LayerTemplateName(UICanvasKey::OPEN_CHEST)))
                layers->ShowLayer(UICanvasKey::OPEN_CHEST);
}

void DailyRewardController::OnClickClaimButton() {
    DataManager* hub = DataManager::instance;
    const std::vector<DailyRewardData>* calendar = Calendar();
    if (!hub || !hub->userProfile || !calendar) return;
    Finish(ClaimDailyReward(*hub->userProfile, *calendar, 1));
}

void DailyRewardController::OnClickClaim2xButton() {
    AdsNetworkController* ads = AdsNetworkController::instance;
    if (!ads) {
        OnWatchVideoState(ResultShowVideosReward::CANT_LOAD);
        return;
    }
    // The answer comes at the end of the frame; the layer may be gone by then.
    std::weak_ptr<char> alive = alive_;
    // alive_ is owned by this controller and the callback holds just a weak pointer to it, so
    // expiry is tested before `this` is used.
    ads->ShowRewardVideo([this, alive](ResultShowVideosReward r) {
        if (!alive.expired()) OnWatchVideoState(r);
    });
}

void DailyRewardController::OnWatchVideoState(ResultShowVideosReward result) {
    if (result == ResultShowVideosReward::FINISHED) {
        DataManager* hub = DataManager::instance;
        const std::vector<DailyRewardData>* calendar = Calendar();
        if (!hub || !hub->userProfile || !calendar) return;
        // Multiplier 2 pays a 50-coin day as 100. The calendar still moves on by a single day.
        Finish(ClaimDailyReward(*hub->userProfile, *calendar, 2));
        return;
    }
    // The remaining results show a popup and leave the buttons alone, so the player can try the
    // video again or take the single reward.
    if (result == ResultShowVideosReward::SKIPPED)
        UICanvasPopup::OpenPopup(
            "You Skipped", "Please watch video again", [](bool) {}, true);
    else
        UICanvasPopup::OpenPopup(
            "Can't load video", "Please check your internet connection", [](bool) {}, false);
}

void DailyRewardController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    // Wider than 16:9, the height is what limits the calendar; taller than 9:16, the width.
    if (auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>()) {
        // A 2.0 landscape screen exceeds 1.78 and matches height; a 1.6 one keeps the value it had
        // after the base call. In portrait, 0.46 is under 0.5625 and matches width.
        if (isLandscape && screenRatio > 16.0f / 9.0f) scaler->matchWidthOrHeight = 1.0f;
        if (!isLandscape && screenRatio < 9.0f / 16.0f) scaler->matchWidthOrHeight = 0.0f;
    }
}

void DailyRewardController::CallBackDestroy() {
    VarnokUICanvas::CallBackDestroy();
    DataManager* hub = DataManager::instance;
    // The handlers captured `this`, so they have to be gone before the controller is. The hub is
    // checked again because it may already have been torn down.
    if (subscribed_ && hub && hub->eventManager) {
        hub->eventManager->SendUpdateUICoin.Remove(this, kEventTag);
        hub->eventManager->SendUpdateUIDiamond.Remove(this, kEventTag);
    }
    subscribed_ = false;
}

}  // namespace parabola
