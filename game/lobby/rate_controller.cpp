/*
 * Decides whether the rating prompt may show, and runs it while it is open. Touches on the star
 * area are turned into a star index, which the layer stores and paints into both views, so
 * landscape and portrait stay alike. The confirm button is hidden from the first star touched
 * until the choice ends. StartLayer must run first, because it gives the views, the stars and the
 * touch area their pointers to the controller. Both answers close the layer.
 */
#include "game/lobby/rate_controller.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/foundation/achivement_ids.h"
#include "game/hub/data_manager.h"
#include "game/lobby/rate_link_setting.h"
#include "game/profile/pref_keys.h"
#include "game/profile/user_profile_controller.h"
#include "game/services/audio_assistant.h"
#include "game/ui/canvas_fit.h"

namespace parabola {
namespace {

void SetActive(engine::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

engine::UrlOpener RateController::urlOpener;

// ---- The star area ----

void StarPanelEvent::PointAt(engine::Vec2 screen) {
    // The controller is set in StartLayer; until then touches do nothing.
    if (!controller) return;
    for (StarElement* star : stars) {
        if (!star) continue;
        auto* rt = star->gameObject()->GetComponent<engine::RectTransform>();
        // A finger between two stars hits no rectangle, so the last star pointed at stays chosen.
        if (rt && rt->screenRect().Contains(screen)) {
            controller->OnPoitingToStarIndex(star->index_);
            return;
        }
    }
}

void StarPanelEvent::OnDrag(const engine::PointerEvent& e) {
    PointAt(e.position);
}

// One gesture may end in more than one of these events; repeating the call is harmless, as it only
// clears the flag and shows the button again.
void StarPanelEvent::Done() {
    if (controller) controller->OnChoosingDone();
}

void StarPanelEvent::OnPointerExit(const engine::PointerEvent&) {
    Done();
}

// A finger that lifts on the stars never leaves them: the lift ends the choice as well, or
// the confirm button would stay hidden.
void StarPanelEvent::OnPointerUp(const engine::PointerEvent&) {
    Done();
}

void StarPanelEvent::OnEndDrag(const engine::PointerEvent&) {
    Done();
}

// ---- The rule ----

bool RateController::IsAllowShowRate() {
    // Every test comes before the store write, so a refusal doesn't use up the single offer. With
    // 2 wins nothing is stored; with 3 the key is written and the answer is true, and the next
    // call finds the key and refuses.
    DataManager* hub = DataManager::instance;
    if (!hub || !hub->isPlayedInGame || !hub->isPlayerMineWin) return false;
    UserProfileController* profile = hub->userProfile;
    if (!profile ||
        profile->GetAchivementQuantity(static_cast<int>(IdAchivement::WIN)) < numberWinShow)
        return false;
    engine::PreferenceStore& store = hub->prefs.store();
    if (store.HasKey(pref_key::kCheckShowedRate)) return false;
    store.SetInt(pref_key::kCheckShowedRate, 1);
    return true;
}

// ---- The layer ----

void RateController::StartLayer() {
    VarnokUICanvas::StartLayer();
    // Copied here, so a later SetRateLink doesn't change the address this layer already holds.
    linkRate = RateLink();
    listRateView.ForBoth([this](RateView& v) {
        v.controller = this;
        if (v.btnNo) {
            // Clearing first keeps a repeated start from running the action twice per press.
            v.btnNo->RemoveAllListeners();
            v.btnNo->AddListener([this] { OnClickNo(); });
        }
        if (v.btnYes) {
            v.btnYes->RemoveAllListeners();
            v.btnYes->AddListener([this] { OnClickYes(); });
        }
        if (v.starPanelEvent) {
            v.starPanelEvent->controller = this;
            v.starPanelEvent->stars = v.listStarElement;
        }
        for (int i = 0; i < 5; ++i)
            if (StarElement* e = v.listStarElement[size_t(i)]) {
                e->index_ = i;
                e->controller = this;
                e->imgStar = v.listStar[size_t(i)];
            }
    });
}

void RateController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    isChoosing = false;
    saveLastIndex = 0;
    listRateView.ForBoth([](RateView& v) {
        for (engine::Image* star : v.listStar)
            if (star) star->color = v.sprStarOff;
        SetActive(v.btnYes, true);
    });
}

void RateController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    FitCanvasToReference(gameObject()->GetComponent<engine::CanvasScaler>());
}

void RateController::OnPoitingToStarIndex(int index) {
    if (index < 0 || index > 4) return;
    saveLastIndex = index;
    listRateView.ForBoth([index](RateView& v) {
        // Index 2 lights stars 0, 1 and 2 and darkens 3 and 4, so sliding back lowers the rating.
        for (int i = 0; i < 5; ++i)
            if (engine::Image* star = v.listStar[size_t(i)])
                star->color = i <= index ? v.sprStarOn : v.sprStarOff;
    });
    if (!isChoosing) {
        isChoosing = true;
        listRateView.ForBoth([](RateView& v) { SetActive(v.btnYes, false); });
    }
}

void RateController::OnChoosingDone() {
    isChoosing = false;
    listRateView.ForBoth([](RateView& v) { SetActive(v.btnYes, true); });
}

void RateController::OnClickYes() {
    AudioAssistant::Shot("UITouch");
    // Index 4 is the fifth star. Lower ratings, and a confirm without touching a star (index 0),
    // just close.
    if (saveLastIndex == 4) engine::OpenStorePage(linkRate, urlOpener);
    Close();
}

void RateController::OnClickNo() {
    AudioAssistant::Shot("UITouch");
    Close();
}

}  // namespace parabola
