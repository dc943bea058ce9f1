/*
 * Runs the daily-quest layer: it fills both orientations' widgets from the shop catalogue and
 * turns clicks into claims. StartLayer copies the catalogue, builds the rows and attaches the
 * listeners; SetState then redraws rows, pips and gifts from the profile and the saved
 * preferences. Clicks carry only an index into those copies, go to the claim rules and end in
 * SetState again, so no claim state is kept in the rows. Coin and gem totals take a separate path,
 * through events that StartLayer subscribes to and CallBackDestroy must remove.
 */
#include "game/progression/daily_quest_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/event_manager.h"
#include "game/hub/data_manager.h"
#include "game/profile/daily_quest_rule.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/reward_payment.h"
#include "game/profile/user_profile_controller.h"
#include "game/services/ads_network_controller.h"
#include "game/ui/base_button.h"
#include "game/ui/fit_canvas.h"
#include "game/ui/picture_catalogue.h"
#include "game/ui/ui_canvas_popup.h"
#include "game/ui/ui_hub.h"

namespace parabola {
namespace {

// Together with this it identifies the layer's two event subscriptions, so Add and Remove must use
// the same value.
constexpr int kEventTag = 62;

// Both overloads accept null, so a view may leave out widgets it has no use for.
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// A base item shows its picture; a hero entry shows the hero's portrait.
void FillItem(DailyQuestItemRewarder& item, const OpenChestdata& data) {
    if (item.imgBaseItem) {
        item.imgBaseItem->shape = engine::ImageShape::Icon;
        item.imgBaseItem->icon = PictureCatalogue::Get().Resolve(RewardPicture(data));
    }
    // A hero entry shows the word Hero in place of its quantity; other rewards show the bare
    // number.
    if (item.txtAmount)
        item.txtAmount->text = data.rewardType == RewardType::CHARACTER
                                   ? std::string("Hero")
                                   : std::to_string(data.quantity);
}

UserProfileController* Profile() {
    DataManager* hub = DataManager::instance;
    return hub ? hub->userProfile : nullptr;
}

}  // namespace

// Static, so it can answer without a layer: it reads the shop's catalogue directly, not
// listQuestData. The parabola:: prefix is required, because the member of the same name would
// otherwise hide the free function.
bool DailyQuestController::IsHaveAnyQuestDone() {
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->userProfile || !hub->dataShop) return false;
    return parabola::IsHaveAnyQuestDone(*hub->userProfile, hub->prefs,
                                        hub->dataShop->listDailyQuestData);
}

bool DailyQuestController::IsCompleteAll() const {
    UserProfileController* profile = Profile();
    return profile && parabola::IsCompleteAll(*profile, listQuestData);
}

void DailyQuestController::StartLayer() {
    VarnokUICanvas::StartLayer();
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->dataShop) return;
    // These are the layer's own copies. Rows, listeners and claims all use positions in them, so
    // the order must not change once the rows are built.
    listQuestData = hub->dataShop->listDailyQuestData;
    dataGiftDailyQuestPoint = hub->dataShop->dailyGiftPoint;
    dailyQuestView.ForBoth([&](DailQuestView& v) {
        if (v.btClose) v.btClose->AddListener([this] { Close(); });
        for (ElementGiftPoint& gift : v.listRewardPoint) {
            // A gift whose index is still -1 becomes a huge size_t, fails both bounds checks and
            // keeps its default target.
            const size_t i = size_t(gift.index);
            if (i < dataGiftDailyQuestPoint.listPointGiveGift.size())
                gift.pointTarget = dataGiftDailyQuestPoint.listPointGiveGift[i];
            if (gift.txtTarget) gift.txtTarget->text = std::to_string(gift.pointTarget);
            if (i < dataGiftDailyQuestPoint.listGift.size()) {
                const auto& entries = dataGiftDailyQuestPoint.listGift[i].listGift;
                for (size_t k = 0; k < gift.items.size(); ++k) {
                    // Item slots are fixed by the template. With two slots and one reward, the
                    // second slot is hidden; rewards beyond the last slot are not shown.
                    Show(gift.items[k].imgBaseItem, k < entries.size());
                    Show(gift.items[k].txtAmount, k < entries.size());
                    if (k < entries.size()) FillItem(gift.items[k], entries[k]);
                }
            }
            const int index = gift.index;
            if (gift.btReceiveGift)
                gift.btReceiveGift->AddListener([this, index] { OnClickGift(index); });
        }
        // This leaves only the lambda for the current view; the other orientation is still set up.
        if (!v.elementUI || !v.parentQuest) return;
        for (size_t i = 0; i < listQuestData.size(); ++i) {
            // Row i is built for quest i and appended in the same order. SetState relies on that
            // match when it looks up a row by quest position.
            DailyQuestUIElement row = v.elementUI(v.parentQuest, listQuestData[i], int(i));
            const auto& reward = listQuestData[i].baseDataGift;
            for (size_t k = 0; k < row.items.size(); ++k) {
                Show(row.items[k].imgBaseItem, k < reward.size());
                Show(row.items[k].txtAmount, k < reward.size());
                if (k < reward.size()) FillItem(row.items[k], reward[k]);
            }
            const int index = int(i);
            if (row.btnComplete)
                row.btnComplete->AddListener([this, index] { OnClickComplete(index, false); });
            if (row.btnClaimx2)
                row.btnClaimx2->AddListener([this, index] { OnClickClaimX2(index); });
            v.listQuest.push_back(row);
        }
    });
    SetState();
    ShowTotals();
    // The flag keeps a second StartLayer from subscribing twice. The handler captures this, so it
    // must be removed before the layer goes away.
    if (hub->eventManager && !subscribed_) {
        auto changed = [this](int) {
            ShowTotals();
            UiSoundPlayer::Play("UIComplete");
        };
        hub->eventManager->SendUpdateUICoin.Add(this, kEventTag, changed);
        hub->eventManager->SendUpdateUIDiamond.Add(this, kEventTag, changed);
        subscribed_ = true;
    }
    // Set last, and not reached if the hub or shop is missing, so ShowLayer skips SetState until
    // the rows exist.
    isInited = true;
}

void DailyQuestController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    if (isInited) SetState();
    ShowTotals();
}

void DailyQuestController::ShowTotals() {
    UserProfileController* profile = Profile();
    if (!profile) return;
    dailyQuestView.ForBoth([&](DailQuestView& v) {
        if (v.txtCoin) v.txtCoin->text = std::to_string(profile->GetCoin());
        if (v.txtGem) v.txtGem->text = std::to_string(profile->GetDiamon());
    });
}

void DailyQuestController::SetState() {
    DataManager* hub = DataManager::instance;
    UserProfileController* profile = Profile();
    if (!hub || !profile) return;
    const int points = hub->prefs.GetPointDailyGift();
    // Done quests first, then the others, each group in catalogue order.
    std::vector<int> order;
    // The first pass collects the done quests, the second the rest. If only quests 1 and 3 of four
    // are done, the order is 1, 3, 0, 2.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < listQuestData.size(); ++i)
            if (IsQuestDone(*profile, listQuestData[i]) == (pass == 0)) order.push_back(int(i));

    dailyQuestView.ForBoth([&](DailQuestView& v) {
        float y = 0.0f;
        for (int i : order) {
            if (size_t(i) >= v.listQuest.size()) continue;
            DailyQuestUIElement& row = v.listQuest[size_t(i)];
            const DailyQuestData& quest = listQuestData[size_t(i)];
            const bool claimed = IsQuestClaimed(hub->prefs, quest);
            const bool done = IsQuestDone(*profile, quest);
            // A claimed row is hidden and skipped before y advances, so the rows below close the
            // gap. With height 100 and gap 10, the visible rows sit at 0, 110 and 220. The row
            // template must set root, which is used here unchecked.
            Show(row.root, !claimed);
            if (claimed) continue;
            if (auto* rt = row.root->GetComponent<engine::RectTransform>())
                rt->anchoredPosition.y = y;
            y += v.rowHeight + v.rowGap;
            if (row.imgFiller) row.imgFiller->fillAmount = QuestFill(*profile, quest);
            if (row.btnComplete) {
                row.btnComplete->SetInteractive(done);
                // A switched-off button keeps its last tint: show it greyed until the quest is
                // done.
                if (engine::Button* b = row.btnComplete->btnClicker; b && b->targetGraphic)
                    b->targetGraphic->tint = done ? b->normalTint : b->disabledTint;
            }
            // The video button appears only once the quest is done, while the plain claim button
            // stays visible but disabled until then.
            Show(row.btnClaimx2, done);
            Show(row.objNotify, done);
            if (row.txtProcess)
                row.txtProcess->text = std::to_string(QuestProgress(*profile, quest)) + "/" +
                                       std::to_string(quest.amountGoal);
        }
        if (auto* content =
                v.parentQuest ? v.parentQuest->GetComponent<engine::RectTransform>() : nullptr)
            content->sizeDelta.y = y;

        if (v.txtCompleteQuest) v.txtCompleteQuest->text = std::to_string(points);
        // A pip lights only when its full ten points are reached: 35 points light three pips,
        // since the fourth needs 40.
        for (size_t k = 0; k < v.listShowPointCurrent.size(); ++k)
            if (engine::Image* pip = v.listShowPointCurrent[k])
                pip->color =
                    int(k + 1) * kPointsPerPip <= points ? v.currentPointOn : v.currentPointOff;
        for (ElementGiftPoint& gift : v.listRewardPoint) {
            gift.point = points;
            gift.isCompelete = IsPointGiftClaimed(hub->prefs, gift.index);
            Show(gift.root, !gift.isCompelete);
            // The colour is only a hint that the gift can be taken. The button stays clickable
            // below the target, and OnClickGift answers with a popup.
            if (gift.imgButton)
                gift.imgButton->color =
                    points >= gift.pointTarget ? v.sprButonAllowReceived : v.sprButtonDefault;
        }
    });
}

void DailyQuestController::OnClickComplete(int index, bool isX2) {
    DataManager* hub = DataManager::instance;
    UserProfileController* profile = Profile();
    if (!hub || !profile || index < 0 || size_t(index) >= listQuestData.size()) return;
    // ClaimQuest decides whether the claim counts, and the sound plays only if it does. The rows
    // are redrawn either way.
    if (ClaimQuest(*profile, hub->prefs, listQuestData[size_t(index)], isX2))
        UiSoundPlayer::Play("UIComplete");
    SetState();
}

void DailyQuestController::OnClickClaimX2(int index) {
    tempIndex = index;
    // The answer may arrive after the layer is destroyed. alive_ dies with the layer, so the weak
    // pointer must be tested before any member is touched; capturing the shared pointer itself
    // would keep it from expiring.
    auto answer = [this, alive = std::weak_ptr<char>(alive_)](ResultShowVideosReward result) {
        if (alive.expired()) return;
        if (result == ResultShowVideosReward::FINISHED) {
            OnClickComplete(tempIndex, true);
        } else if (result == ResultShowVideosReward::SKIPPED) {
            UICanvasPopup::OpenPopup("You Skipped", "Please watch video again", true);
        } else {
            UICanvasPopup::OpenPopup("Can't load video", "Please check your internet connection",
                                     true);
        }
        tempIndex = -1;
    };
    AdsNetworkController* ads = AdsNetworkController::instance;
    // Without an ads controller the answer runs at once, giving the same popup as a failed load
    // and resetting tempIndex.
    if (!ads) return answer(ResultShowVideosReward::CANT_LOAD);
    ads->ShowRewardVideo(answer);
}

void DailyQuestController::OnClickGift(int index) {
    DataManager* hub = DataManager::instance;
    if (!hub) return;
    const auto& targets = dataGiftDailyQuestPoint.listPointGiveGift;
    if (index < 0 || size_t(index) >= targets.size()) return;
    // Reaching the target exactly is enough: with a target of 50, 49 points open the popup and 50
    // go on to GiveGift.
    if (hub->prefs.GetPointDailyGift() < targets[size_t(index)]) {
        UICanvasPopup::OpenPopup("Opp!", "Get enough point to get gift", true);
        return;
    }
    GiveGift(index);
}

void DailyQuestController::GiveGift(int index) {
    DataManager* hub = DataManager::instance;
    UserProfileController* profile = Profile();
    if (!hub || !profile) return;
    // Only Paid plays the sound, but SetState runs after other results too, so the gift shows its
    // saved state.
    if (parabola::GiveGift(*profile, hub->prefs, dataGiftDailyQuestPoint, index) == GiftClaim::Paid)
        UiSoundPlayer::Play("UIComplete");
    SetState();
}

void DailyQuestController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    FitWholeLayout(gameObject(), screenRatio, isLandscape);
}

void DailyQuestController::CallBackDestroy() {
    VarnokUICanvas::CallBackDestroy();
    DataManager* hub = DataManager::instance;
    // The hub or its event manager may already be gone at shutdown. Clearing the flag makes a
    // repeated call harmless and lets a later StartLayer subscribe again.
    if (subscribed_ && hub && hub->eventManager) {
        hub->eventManager->SendUpdateUICoin.Remove(this, kEventTag);
        hub->eventManager->SendUpdateUIDiamond.Remove(this, kEventTag);
    }
    subscribed_ = false;
}

}  // namespace parabola
