/*
 * Fills and refreshes the achievement list from the hub's catalogue and the player's profile.
 * StartLayer creates the rows for both views, and ShowLayer rereads the profile for each row,
 * totals the earned ones and then starts the staggered show-up. A row finds its achievement by its
 * position in DataConfig::mapIdAchivement, while rows are added in the order of the shop's list,
 * so the two orders must agree. Without a hub or profile the rows simply read as locked.
 */
#include "game/progression/achivement_controller.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_factory.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/data_config.h"
#include "game/hub/data_manager.h"
#include "game/profile/achivement_tiers.h"
#include "game/profile/data_resource.h"
#include "game/profile/data_shop_controller.h"
#include "game/profile/user_profile_controller.h"
#include "game/progression/achivement_icon.h"
#include "game/ui/base_button.h"
#include "game/ui/fit_canvas.h"

namespace parabola {
namespace {

// The family a tiered achievement belongs to, its threshold, and the player's counter.
struct TierProgress {
    bool tiered = false;
    int counter = 0, threshold = 0;
    const char* unit = "";
};

// The sources differ by family: wins are the held quantity of the WIN achievement and heroes the
// size of the inventory, while the rest are plain counters in the player data.
int FamilyCounter(AchivementFamily family, const UserProfileController& p) {
    const DataPlayer& d = p.dataPlayer;
    switch (family) {
        case AchivementFamily::Pro:
            return p.GetAchivementQuantity(static_cast<int>(IdAchivement::WIN));
        case AchivementFamily::Unite:
            return int(d.listInventoryCharacter.size());
        case AchivementFamily::ComeBack:
            return d.timeOpenChest;
        case AchivementFamily::Hunter:
            return d.totalBirdKill;
        case AchivementFamily::Fruit:
            return d.totalAppleKill;
        case AchivementFamily::Arrow:
            return d.totalDamageCreate;
    }
    return 0;
}

const char* FamilyUnit(AchivementFamily family) {
    switch (family) {
        case AchivementFamily::Pro:
            return "wins";
        case AchivementFamily::Unite:
            return "heroes";
        case AchivementFamily::ComeBack:
            return "chests";
        case AchivementFamily::Hunter:
            return "birds";
        case AchivementFamily::Fruit:
            return "apples";
        case AchivementFamily::Arrow:
            return "damage";
    }
    return "";
}

// Searches the tiers of the listed families for the id. An id found in none of them returns with
// tiered false, which hides the row's progress bar. A family left out of this list would have its
// achievements treated as untiered.
TierProgress ProgressOf(int idAchivement, const UserProfileController* profile) {
    TierProgress t;
    for (AchivementFamily f :
         {AchivementFamily::Pro, AchivementFamily::Unite, AchivementFamily::ComeBack,
          AchivementFamily::Hunter, AchivementFamily::Fruit, AchivementFamily::Arrow})
        for (const AchivementTier& tier : TiersOf(f))
            if (tier.idAchivement == idAchivement) {
                t.tiered = true;
                t.threshold = tier.threshold;
                t.counter = profile ? FamilyCounter(f, *profile) : 0;
                t.unit = FamilyUnit(f);
            }
    return t;
}

// Rows beyond this number are never hidden by the show-up, so a long list doesn't delay them.
constexpr int kShowUpRows = 7;

}  // namespace

void AchivementElement::Refresh(const UserProfileController* profile) {
    // The index must be set to a valid position before this runs; the default -1 would become a
    // huge size_t.
    const int id = DataConfig::mapIdAchivement.entries()[size_t(index)].first;
    const int count = profile ? profile->GetAchivementQuantity(id) : 0;
    // An inventory entry with a quantity of 0 still counts as locked.
    const bool unlocked = profile && profile->IsHaveThisAchivement(id) && count > 0;
    if (imgIcon) imgIcon->active = unlocked;
    if (objLock) objLock->SetActive(!unlocked);
    if (txtAmount) {
        // Applies to untiered rows; for tiered ones the end of this method hides the amount again,
        // so that step has to stay after this one.
        txtAmount->gameObject()->SetActive(unlocked);
        txtAmount->text = "x" + std::to_string(count);
    }
    const TierProgress t = ProgressOf(id, profile);
    if (objProgress) objProgress->SetActive(t.tiered);
    if (t.tiered) {
        // Capped so that a counter of 73 against a threshold of 50 reads "50 / 50". The word
        // "Claimed" depends on the stored achievement and not on the counter.
        const int shown = std::min(t.counter, t.threshold);
        // A counter of 30 against 50 fills 0.6 of the bar. A threshold of 0 counts as reached,
        // which also avoids dividing by zero.
        if (imgProgressFill)
            imgProgressFill->fillAmount =
                t.threshold > 0 ? std::clamp(float(shown) / float(t.threshold), 0.0f, 1.0f) : 1.0f;
        if (txtProgress)
            txtProgress->text = unlocked ? "Claimed"
                                         : std::to_string(shown) + " / " +
                                               std::to_string(t.threshold) + " " + t.unit;
        // A tier is earned once: it shows as claimed rather than as a count.
        if (txtAmount) txtAmount->gameObject()->SetActive(false);
    }
}

void AchivementElement::PlayShowUp() {
    animPlay = true;
    showUpAge_ = 0.0f;
}

void AchivementElement::Update() {
    if (!animPlay) return;
    // Unscaled time matches the real-time waits in AnimShowUp, so the pop and the stagger keep the
    // same pace.
    showUpAge_ += time().unscaledDeltaTime;
    const float t = std::min(1.0f, showUpAge_ / 0.25f);
    const float s = 0.9f + 0.1f * t;
    gameObject()->transform.localScale = {s, s};
    if (t >= 1.0f) animPlay = false;
}

// Hides the first rows, waits 0.3 s, then reveals one every 0.15 s, so the seventh appears after
// 0.3 + 6 * 0.15 = 1.2 s. If it is stopped midway, the remaining rows stay at alpha 0 until a
// later run reveals them. The row pointers are used across the waits, so rows must not be removed
// meanwhile.
engine::Sequence AchivementView::AnimShowUp() {
    if (scrollRect) scrollRect->SetNormalizedPosition(0.0f);
    const size_t n = std::min(listElement.size(), size_t(kShowUpRows));
    for (size_t i = 0; i < n; ++i)
        if (listElement[i]->canvasGroup) listElement[i]->canvasGroup->alpha = 0.0f;
    co_await engine::WaitRealtime{0.3f};
    for (size_t i = 0; i < n; ++i) {
        if (listElement[i]->canvasGroup) listElement[i]->canvasGroup->alpha = 1.0f;
        listElement[i]->PlayShowUp();
        co_await engine::WaitRealtime{0.15f};
    }
}

void AchivementController::StartLayer() {
    VarnokUICanvas::StartLayer();
    const DataShopController* shop =
        DataManager::instance ? DataManager::instance->dataShop : nullptr;
    const DataResource* res =
        DataManager::instance ? &DataManager::instance->dataResource : nullptr;
    for (AchivementView* view : achivementViews) {
        if (view->btnBack) view->btnBack->AddListener([this] { Close(); });
        // Comes after the back button is wired, so the layer can still be closed when there is no
        // catalogue to list.
        if (!shop) continue;
        for (size_t i = 0; i < shop->listAchivementData.size(); ++i) {
            const AchivementShopData& a = shop->listAchivementData[i];
            // A picture list shorter than the catalogue gives an empty key instead of reading past
            // its end. A non-null shop means the hub exists, so res is set whenever this is
            // reached.
            auto key = [&](const std::vector<AssetKey>& list) {
                return res && i < list.size() ? list[i] : AssetKey{};
            };
            view->AddElement(int(i), a.nameItem, a.describe, key(res->listIconAchivenmentActive),
                             key(res->listIconAchivenmentDeactive));
        }
    }
}

void AchivementController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    const UserProfileController* profile =
        DataManager::instance ? DataManager::instance->userProfile : nullptr;
    for (AchivementView* view : achivementViews) {
        int earned = 0;
        for (AchivementElement* row : view->listElement) {
            row->Refresh(profile);
            // Counts from the state Refresh has just written, so the refresh must come first; a
            // row without an icon is not counted.
            if (row->imgIcon && row->imgIcon->active) ++earned;
        }
        if (view->txtEarned)
            view->txtEarned->text = std::to_string(earned) + " / " +
                                    std::to_string(view->listElement.size()) + " earned";
    }
    RunShowUp();
}

void AchivementController::RunShowUp() {
    for (size_t i = 0; i < achivementViews.size(); ++i) {
        AchivementView* view = achivementViews[i];
        // The view that isn't on screen is skipped; its rows were still refreshed by ShowLayer.
        if (!view->gameObject()->activeInHierarchy()) continue;
        // Ends the previous run first, or two sequences would set the alpha of the same rows
        // against each other.
        view->StopSequence(view->coAnimShowUp);
        view->coAnimShowUp = view->StartSequence(view->AnimShowUp());
    }
}

void AchivementController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    FitWholeLayout(gameObject(), screenRatio, isLandscape);
}

}  // namespace parabola
