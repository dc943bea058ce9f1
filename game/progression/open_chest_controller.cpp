/*
 * Runs the chest layer: ShowLayer draws the prize up front, and the rolling strip, the opening
 * chest and the result panel then just play towards it. The prize is paid through ResolveChest by
 * one of three routes: the claim button, a finished video at double, or Close when the player
 * leaves early. isResolved is shared by all three, and whichever comes first sets it so the others
 * pay nothing. StartLayer has to run before ShowLayer, since it creates the strip cells the
 * animation moves.
 */
#include "game/progression/open_chest_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/event_manager.h"
#include "game/hub/data_manager.h"
#include "game/profile/chest_rule.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/reward_payment.h"
#include "game/profile/user_profile_controller.h"
#include "game/services/ads_network_controller.h"
#include "game/ui/base_button.h"
#include "game/ui/chest_close_slot.h"
#include "game/ui/fit_canvas.h"
#include "game/ui/picture_catalogue.h"
#include "game/ui/ui_canvas_popup.h"
#include "game/ui/ui_hub.h"

namespace parabola {
namespace {

// Add and Remove have to be given the same value, together with `this`.
constexpr int kEventTag = 63;
constexpr float kAppear = 0.35f;

void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
void SetPicture(engine::Image* image, const std::string& key) {
    if (!image) return;
    image->shape = engine::ImageShape::Icon;
    image->icon = PictureCatalogue::Get().Resolve(key);
}
// A character cannot be multiplied, so it reads "Unlock" whatever the multiplier. An amount of 50
// reads "+ 50", or "+ 100" at multiplier 2.
std::string RewardText(const OpenChestdata& item, int multiplier = 1) {
    if (item.rewardType == RewardType::CHARACTER) return "Unlock";
    return "+ " + std::to_string(item.quantity * multiplier);
}
void Scale(engine::Object* o, float s) {
    if (o) o->transform.localScale = {s, s};
}

}  // namespace

// Points into the shop's list; null when the hub or its shop data is absent, which callers check.
const std::vector<OpenChestdata>* OpenChestController::Table() const {
    DataManager* hub = DataManager::instance;
    return hub && hub->dataShop ? &hub->dataShop->listDataOpenChest : nullptr;
}

// An entry outside the table leaves the cell as it was, so callers can pass an index unchecked.
void OpenChestController::SetCell(OpenChestElement& cell, int entry) const {
    const std::vector<OpenChestdata>* table = Table();
    if (!table || entry < 0 || size_t(entry) >= table->size()) return;
    const OpenChestdata& item = (*table)[size_t(entry)];
    SetPicture(cell.imgIcon, RewardPicture(item));
    if (cell.txtQuantity) cell.txtQuantity->text = RewardText(item);
}

void OpenChestController::StartLayer() {
    VarnokUICanvas::StartLayer();
    const std::vector<OpenChestdata>* table = Table();
    const int n = table ? int(table->size()) : 0;
    listOpenChestView.ForBoth([&](OpenChestView& v) {
        if (v.btn2xWatch) v.btn2xWatch->AddListener([this] { OnWatchVideo(); });
        if (v.btnClaim) v.btnClaim->AddListener([this] { OnClaim(); });
        Show(v.objResult, false);
        Show(v.objOpenChestPanel, true);
        // A view without a cell factory or a strip parent gets no cells; the methods that use the
        // strip check for that.
        if (!v.element || !v.transParent) return;
        for (int i = 0; i < kStripCells; ++i) {
            OpenChestElement cell = v.element(v.transParent, i);
            // Filler picked at random, skipped when the table is empty so that Range is not asked
            // for an empty span. ShowLayer later overwrites the stop cell with the real prize.
            if (n > 0) SetCell(cell, random().Range(0, n));
            v.listElement.push_back(cell);
        }
    });
    ShowTotals();
    DataManager* hub = DataManager::instance;
    if (hub && hub->eventManager && !subscribed_) {
        // One handler serves both events, since ShowTotals rereads both amounts from the profile.
        auto changed = [this](int) {
            ShowTotals();
            UiSoundPlayer::Play("UIComplete");
        };
        hub->eventManager->SendUpdateUICoin.Add(this, kEventTag, changed);
        hub->eventManager->SendUpdateUIDiamond.Add(this, kEventTag, changed);
        subscribed_ = true;
    }
}

void OpenChestController::ShowTotals() {
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->userProfile) return;
    listOpenChestView.ForBoth([&](OpenChestView& v) {
        if (v.txtCoin) v.txtCoin->text = std::to_string(hub->userProfile->GetCoin());
        if (v.txtGem) v.txtGem->text = std::to_string(hub->userProfile->GetDiamon());
    });
}

void OpenChestController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    DataManager* hub = DataManager::instance;
    const std::vector<OpenChestdata>* table = Table();
    if (!hub || !hub->userProfile || !table) return;
    // Drawn, stored and counted before anything moves on screen.
    std::optional<int> drawn = BeginChest(*hub->userProfile, hub->prefs, *table, random());
    // Without a draw there is no prize to show, so no animation starts.
    if (!drawn) return;
    indexReward = *drawn;
    // Opens this chest for payment. Set only after a successful draw, so Close has a chest to pay
    // from this point on.
    isResolved = false;
    const OpenChestdata& item = (*table)[size_t(indexReward)];
    const bool hero = item.rewardType == RewardType::CHARACTER;
    listOpenChestView.ForBoth([&](OpenChestView& v) {
        Show(v.btn2xWatch, true);
        Show(v.btnClaim, true);
        Show(v.objResult, false);
        Show(v.objOpenChestPanel, true);
        Show(v.imgChestClosed, true);
        Show(v.imgChestOpen, false);
        Show(v.objEffectCoin, false);
        // Starts at nothing; the first part of Opening grows it.
        Scale(v.objChest, 0.0f);
        // Plants the prize where the strip will come to rest, so what the player sees at the end
        // matches what was drawn.
        if (size_t(kStopCell) < v.listElement.size())
            SetCell(v.listElement[size_t(kStopCell)], indexReward);
        if (v.txtDescription) v.txtDescription->text = RewardText(item);
        Show(v.objDemo, hero);
        if (hero) SetPicture(v.objDemo, RewardPicture(item));
        Show(v.objImgIcon, !hero);
        if (!hero) SetPicture(v.objImgIcon, RewardPicture(item));
        // Overrules the earlier Show for a hero, which doubling would not change.
        Show(v.btn2xWatch, !hero);
    });
    ShowTotals();
    // Begins at the last cell, because the roll runs from high indices down to low ones.
    MoveStripTo(float(kStripCells - 1));
    PutOnPointer(kStripCells - 1);
    // Keeps an opening from an earlier show from moving the strip at the same time as the new one.
    if (coOpening_) StopSequence(coOpening_);
    coOpening_ = StartSequence(Opening());
}

// Shifts the strip so that the middle of the given cell lies at the parent's origin: with cells
// 100 wide, cell 4 gives x = -450. Fractions are allowed, which is what makes the roll smooth, and
// stripAt_ remembers the spot for the next move.
void OpenChestController::MoveStripTo(float cell) {
    stripAt_ = cell;
    listOpenChestView.ForBoth([&](OpenChestView& v) {
        if (auto* rt =
                v.transParent ? v.transParent->GetComponent<engine::RectTransform>() : nullptr)
            rt->anchoredPosition.x = -(cell + 0.5f) * v.cellWidth;
    });
}

// Copies picture and text from the strip cell instead of looking up the table again, so the
// pointer shows exactly what passes beneath it.
void OpenChestController::PutOnPointer(int cell) {
    listOpenChestView.ForBoth([&](OpenChestView& v) {
        if (cell < 0 || size_t(cell) >= v.listElement.size()) return;
        const OpenChestElement& e = v.listElement[size_t(cell)];
        if (v.imgPointer && e.imgIcon) v.imgPointer->icon = e.imgIcon->icon;
        if (v.txtQuantity && e.txtQuantity) v.txtQuantity->text = e.txtQuantity->text;
    });
}

engine::Sequence OpenChestController::Idle() {
    // The closed chest breathes while the strip rolls.
    float t = 0.0f;
    // Has no end of its own; Opening stops it through coIdle_ when the chest opens.
    for (;;) {
        co_await engine::NextFrame{};
        t += time().deltaTime;
        // Swings between 0.96 and 1.04, about once a second (2 * pi / 6 = 1.05 s).
        const float s = 1.0f + 0.04f * std::sin(t * 6.0f);
        listOpenChestView.ForBoth([&](OpenChestView& v) { Scale(v.objChest, s); });
    }
}

engine::Sequence OpenChestController::Opening() {
    // Appear: the chest grows in with a little overshoot.
    for (float t = 0.0f; t < kAppear;) {
        co_await engine::NextFrame{};
        t += time().deltaTime;
        const float k = std::min(t / kAppear, 1.0f);
        // Rises to 1.15 at 70% of the time, then settles: k = 0.35 gives 0.575, k = 0.7 gives
        // 1.15, k = 0.85 gives 1.075 and k = 1 gives 1. The two halves meet at 1.15, so there is
        // no jump.
        const float s = k < 0.7f ? k / 0.7f * 1.15f : 1.15f - (k - 0.7f) / 0.3f * 0.15f;
        listOpenChestView.ForBoth([&](OpenChestView& v) { Scale(v.objChest, s); });
    }
    // Started only after the growth has finished, because both write the chest's scale.
    coIdle_ = StartSequence(Idle());
    // Roll: each cell from the last down to cell 4 passes the pointer, slower and slower.
    co_await engine::NextFrame{};
    for (int i = kStripCells - 1; i >= 4; --i) {
        // Each step lasts 0.01 s longer than the one before. The first is zero, since the strip
        // already stands on that cell, and ten cells later a step takes 0.1 s.
        const float span = float(kStripCells - 1 - i) * 0.01f;
        const float from = stripAt_;
        for (float t = 0.0f; t < span;) {
            co_await engine::NextFrame{};
            t += time().deltaTime;
            MoveStripTo(from + (float(i) - from) * std::min(t / span, 1.0f));
        }
        // Lands exactly on the cell, also when the span was zero and the loop above did not run.
        MoveStripTo(float(i));
        PutOnPointer(i);
    }
    co_await engine::Wait{0.3f};
    // After the pause, glides in half a second from where the roll ended to the planted prize.
    const float from = stripAt_;
    for (float t = 0.0f; t < 0.5f;) {
        co_await engine::NextFrame{};
        t += time().deltaTime;
        MoveStripTo(from + (float(kStopCell) - from) * std::min(t / 0.5f, 1.0f));
    }
    MoveStripTo(float(kStopCell));
    PutOnPointer(kStopCell);
    // Open: the lid flies up and the coins burst.
    if (coIdle_) StopSequence(coIdle_);
    // Cleared so the handle no longer names a stopped sequence. Stopping it comes before the scale
    // is set below, which the idle motion would otherwise overwrite.
    coIdle_ = {};
    listOpenChestView.ForBoth([&](OpenChestView& v) {
        Show(v.imgChestClosed, false);
        Show(v.imgChestOpen, true);
        Show(v.objEffectCoin, true);
        Scale(v.objChest, 1.08f);
    });
    UiSoundPlayer::Play("UIComplete");
    co_await engine::Wait{1.0f};
    listOpenChestView.ForBoth([&](OpenChestView& v) {
        Show(v.objOpenChestPanel, false);
        Show(v.objResult, true);
        // The claim button is held back for two seconds more, while the video button stays as
        // ShowLayer left it.
        Show(v.btnClaim, false);
    });
    co_await engine::Wait{2.0f};
    // The video may have paid during the wait; bringing the claim button back then would undo
    // HideButtons.
    if (isResolved) co_return;
    listOpenChestView.ForBoth([&](OpenChestView& v) {
        Show(v.btnClaim, true);
        // Shown at scale zero and grown over 0.3 s below, so it does not pop in at full size.
        Scale(v.btnClaim ? v.btnClaim->gameObject() : nullptr, 0.0f);
    });
    for (float t = 0.0f; t < 0.3f;) {
        co_await engine::NextFrame{};
        t += time().deltaTime;
        const float s = std::min(t / 0.3f, 1.0f);
        listOpenChestView.ForBoth(
            [&](OpenChestView& v) { Scale(v.btnClaim ? v.btnClaim->gameObject() : nullptr, s); });
    }
}

void OpenChestController::HideButtons() {
    listOpenChestView.ForBoth([](OpenChestView& v) {
        Show(v.btnClaim, false);
        Show(v.btn2xWatch, false);
    });
}

void OpenChestController::OnClaim() {
    DataManager* hub = DataManager::instance;
    const std::vector<OpenChestdata>* table = Table();
    if (isResolved || !hub || !hub->userProfile || !table) return;
    // Set before paying, so a second tap, a late video answer or Close finds the chest already
    // settled.
    isResolved = true;
    HideButtons();
    ResolveChest(*hub->userProfile, hub->prefs, *table, 1);
    StartSequence(CloseLater());
}

void OpenChestController::OnWatchVideo() {
    if (isResolved) return;
    // The weak pointer expires together with alive_, so an answer that arrives after the layer is
    // gone is dropped without touching `this`.
    auto answer = [this, alive = std::weak_ptr<char>(alive_)](ResultShowVideosReward result) {
        if (!alive.expired()) OnVideoResult(result);
    };
    AdsNetworkController* ads = AdsNetworkController::instance;
    // With no ad service the same handler is called at once, so the player gets the usual popup.
    if (!ads) return answer(ResultShowVideosReward::CANT_LOAD);
    ads->ShowRewardVideo(answer);
}

// A skipped or failed video leaves isResolved false and the buttons in place, so the chest can
// still be claimed or the video tried again.
void OpenChestController::OnVideoResult(ResultShowVideosReward result) {
    if (result == ResultShowVideosReward::SKIPPED) {
        UICanvasPopup::OpenPopup("You Skipped", "Please watch video again", true);
        return;
    }
    if (result != ResultShowVideosReward::FINISHED) {
        UICanvasPopup::OpenPopup("Can't load video", "Please check your internet connection", true);
        return;
    }
    DataManager* hub = DataManager::instance;
    const std::vector<OpenChestdata>* table = Table();
    // Claimed meanwhile, or a second answer: the reward was paid already.
    if (isResolved || !hub || !hub->userProfile || !table) return;
    isResolved = true;
    HideButtons();
    // Null means nothing was paid, and then the text stays. Otherwise it shows the doubled amount,
    // a 50 becoming "+ 100".
    if (const OpenChestdata* paid = ResolveChest(*hub->userProfile, hub->prefs, *table, 2))
        listOpenChestView.ForBoth([&](OpenChestView& v) {
            if (v.txtDescription) v.txtDescription->text = RewardText(*paid, 2);
        });
    StartSequence(CloseLater());
}

// Leaves the result on screen for a second before closing; the prize has been settled by then.
engine::Sequence OpenChestController::CloseLater() {
    co_await engine::Wait{1.0f};
    Close();
}

void OpenChestController::Close() {
    // Leaving before taking it still pays the chest, once.
    DataManager* hub = DataManager::instance;
    const std::vector<OpenChestdata>* table = Table();
    // Pays the single amount when neither button did. After a claim or a video isResolved is
    // already true, so the delayed Close pays nothing more.
    if (!isResolved && hub && hub->userProfile && table)
        ResolveChest(*hub->userProfile, hub->prefs, *table, 1);
    isResolved = true;
    VarnokUICanvas::Close();
    // The slot is emptied before the callback runs, so it fires once per registration and may
    // itself register the next one.
    if (auto callback = std::exchange(ChestCloseSlot::OnCloseOpenChest(), nullptr)) callback();
}

void OpenChestController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    FitWholeLayout(gameObject(), screenRatio, isLandscape);
    // Background 0 belongs to landscape and 1 to portrait; exactly one of the two is switched on.
    Show(objBG[0], isLandscape);
    Show(objBG[1], !isLandscape);
}

void OpenChestController::CallBackDestroy() {
    VarnokUICanvas::CallBackDestroy();
    DataManager* hub = DataManager::instance;
    // The handlers hold `this`, so they are removed before the layer goes; the hub may be gone
    // first, hence the checks.
    if (subscribed_ && hub && hub->eventManager) {
        hub->eventManager->SendUpdateUICoin.Remove(this, kEventTag);
        hub->eventManager->SendUpdateUIDiamond.Remove(this, kEventTag);
    }
    subscribed_ = false;
}

}  // namespace parabola
