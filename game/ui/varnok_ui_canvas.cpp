#include "game/ui/varnok_ui_canvas.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_hub.h"

namespace parabola {

void VarnokUICanvas::StartLayer() {
    AbsUICanvas::StartLayer();
    // Sampled once; unscaled so a layer built while paused still ticks.
    cacheDeltaTime = time().unscaledDeltaTime;
}

void VarnokUICanvas::ShowLayer() {
    AbsUICanvas::ShowLayer();
    Unsubscribe();
    subscription_ = UiHubLink::Get().SendEventChangeSolutionScreen.Subscribe(
        [this](float ratio, bool landscape) { UpdateLayoutUI(ratio, landscape); });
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
    if (subscription_) UiHubLink::Get().SendEventChangeSolutionScreen.Unsubscribe(subscription_);
    subscription_ = 0;
}

void VarnokUICanvas::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    AbsUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    landscapeShown_ = isLandscape;
    for (size_t i = 0; i < views.size(); ++i)
        if (views[i]) views[i]->SetActive((i == 0) == isLandscape);
}

void VarnokUICanvas::ForEachView(const std::function<void(engine::Object*)>& op) {
    for (engine::Object* v : views)
        if (v) op(v);
}

engine::Object* VarnokUICanvas::currentView() const {
    size_t i = landscapeShown_ ? 0 : 1;
    return i < views.size() ? views[i] : nullptr;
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
