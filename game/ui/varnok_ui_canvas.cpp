#include "game/ui/varnok_ui_canvas.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/hub/data_manager.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {

void VarnokUICanvas::StartLayer() {
    AbsUICanvas::StartLayer();
    // Sampled once; unscaled so a layer built while paused still ticks.
    cacheDeltaTime = time().unscaledDeltaTime;
}

void VarnokUICanvas::ShowLayer() {
    AbsUICanvas::ShowLayer();
    Unsubscribe();
    if (DataManager* hub = DataManager::instance; hub && hub->eventManager) {
        subscribedTo_ = hub->eventManager;
        subscribedTo_->SendEventChangeSolutionScreen.Add(
            this, kRotationTag,
            [this](float ratio, bool landscape) { UpdateLayoutUI(ratio, landscape); });
    }
    if (auto* m = UICanvasController::Instance()) UpdateLayoutUI(m->screenRatio, m->isLandscape);
}

void VarnokUICanvas::HideLayer() {
    AbsUICanvas::HideLayer();
    Unsubscribe();
}

void VarnokUICanvas::CallBackDestroy() {
    Unsubscribe();
}

void VarnokUICanvas::Unsubscribe() {
    // The hub outlives every scene's layers; a hub gone first took its bus with it.
    if (subscribedTo_ && DataManager::instance &&
        DataManager::instance->eventManager == subscribedTo_)
        subscribedTo_->SendEventChangeSolutionScreen.Remove(this, kRotationTag);
    subscribedTo_ = nullptr;
}

void VarnokUICanvas::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    AbsUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    for (size_t i = 0; i < views.size(); ++i)
        if (views[i]) views[i]->SetActive((i == 0) == isLandscape);
}

void VarnokUICanvas::Update() {
    // A layer started on a frame of zero length would never tick: sample again until the
    // frame time is known.
    if (cacheDeltaTime <= 0.0f) cacheDeltaTime = time().unscaledDeltaTime;
    counterTime += cacheDeltaTime;
    if (counterTime >= 1.0f) {
        counterTime = 0.0f;
        UpdateEachSecond();
    }
}

}  // namespace parabola
