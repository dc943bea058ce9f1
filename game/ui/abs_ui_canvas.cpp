/*
 * Carries a UI layer through opening and closing. InitLayer comes first, as it looks up the
 * canvas, animator and touch receiver the other methods use. PlayAnimation blocks touches and
 * triggers a clip, whose end comes back through onClipEnd to OnLayerOpenDone or OnLayerCloseDone;
 * when nothing plays it calls them directly. SafetyAfterOpen finishes an opening whose end was not
 * reported within half a second.
 */
#include "game/ui/abs_ui_canvas.h"

#include "engine/core/object.h"
#include "engine/ui/particles.h"
#include "game/foundation/data_config.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {

using engine::Object;

const char* AnimKeyName(AnimKey key) {
    // Used both as the trigger and as the clip name expected in onClipEnd, so the animator's clips
    // must bear these names.
    return key == AnimKey::OpenPopup ? "OpenPopup" : "ClosePopup";
}

void UIChildCanvas::ResetOrder(int parentOrder) {
    // The order is relative to the parent: parent 100 and addOrder 2 sort at 102. An object with
    // both components has only its Canvas set.
    if (auto* c = gameObject()->GetComponent<engine::Canvas>()) {
        c->overrideSorting = true;
        c->sortOrder = parentOrder + addOrder;
    } else if (auto* p = gameObject()->GetComponent<engine::UiParticles>()) {
        p->sortOrder = parentOrder + addOrder;
    }
}

void AbsUICanvas::SetTouch(bool on) {
    if (touchReceiver) touchReceiver->SetEnabled(on);
}

void AbsUICanvas::StartLayer() {
    // With no opening animation to wait for, the layer counts as open from the start.
    if (layerAnimType == AnimType::None) isLayerAnimOpenDone = true;
}

void AbsUICanvas::EnableLayer() {
    SetTouch(true);
}

void AbsUICanvas::DisableLayer() {
    // Middle layers stay touchable under the layer above them.
    if (position != Position::Middle) SetTouch(false);
}

void AbsUICanvas::Close() {
    // Touches go off first, so a second tap does not reach the layer while the controller is
    // hiding it.
    SetTouch(false);
    if (auto* m = UICanvasController::Instance()) m->HideLayer(this);
}

void AbsUICanvas::ProcessBackButton() {
    if (isAllowBack) Close();
}

void AbsUICanvas::UpdateLayoutUI(float, bool isLandscape) {
    if (lockCanvasScale) return;
    auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    scaler->matchWidthOrHeight = isLandscape ? 0.0f : 1.0f;
    scaler->referenceResolution =
        isLandscape ? DataConfig::vectorResolutionLanscape : DataConfig::vectorResolutionPortrait;
}

void AbsUICanvas::OnLayerOpenDone() {
    if (anim) anim->SetEnabled(false);
    // Ends the pending fallback, so the opening is not finished a second time.
    StopSequence(safety_);
    safety_ = {};
    SetTouch(true);
    isLayerAnimOpenDone = true;
    ResetAfterAnim();
}

void AbsUICanvas::OnLayerCloseDone() {
    if (anim) anim->SetEnabled(false);
    // Hidden and marked as not open before the controller gets it back through CacheLayer.
    HideLayer();
    isLayerAnimOpenDone = false;
    if (auto* m = UICanvasController::Instance()) m->CacheLayer(this);
}

void AbsUICanvas::InitLayer(UICanvasKey key, float) {
    isLayerAnimOpenDone = false;
    layerKey = key;
    canvas = gameObject()->GetComponent<engine::Canvas>();
    anim = gameObject()->GetComponent<engine::UiAnimator>();
    touchReceiver = gameObject()->GetComponent<engine::TouchReceiver>();
    if (anim) {
        // Clips with other names end without effect on the layer.
        anim->onClipEnd = [this](const std::string& clip) {
            if (clip == AnimKeyName(AnimKey::OpenPopup)) OnLayerOpenDone();
            if (clip == AnimKeyName(AnimKey::ClosePopup)) OnLayerCloseDone();
        };
    }
}

void AbsUICanvas::SetSortOrder(int order) {
    if (canvas) canvas->sortOrder = order;
    for (UIChildCanvas* c : childOrders)
        if (c) c->ResetOrder(order);
}

void AbsUICanvas::ResetPosition() {
    if (!gContentAll) return;
    if (auto* rt = gContentAll->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {};
}

void AbsUICanvas::ResetAfterAnim() {
    if (!gContentAll) return;
    // Sets the end state of an opening outright, whatever point the clip reached: full scale, no
    // offset, full alpha.
    gContentAll->transform.localScale = {1.0f, 1.0f};
    ResetPosition();
    if (auto* g = gContentAll->GetComponent<engine::CanvasGroup>()) g->alpha = 1.0f;
}

void AbsUICanvas::PlayAnimation(AnimKey key) {
    // A close can cut an opening short. The fallback would then find isLayerAnimOpenDone still
    // false and finish the opening in the middle of the close.
    if (key == AnimKey::ClosePopup && safety_) {
        StopSequence(safety_);
        safety_ = {};
    }
    bool played = false;
    if (anim) {
        isLayerAnimOpenDone = false;
        anim->SetEnabled(true);
        SetTouch(false);
        // Started before the trigger: if no clip plays, OnLayerOpenDone below finds safety_ set
        // and stops it.
        if (key == AnimKey::OpenPopup) safety_ = StartSequence(SafetyAfterOpen());
        played = anim->SetTrigger(AnimKeyName(key));
    }
    // No controller (or no clip for the trigger): nothing will report the end, so finish now;
    // otherwise a popup would never open its touches or never leave the screen.
    if (!played) {
        if (key == AnimKey::OpenPopup)
            OnLayerOpenDone();
        else
            OnLayerCloseDone();
    }
}

engine::Sequence AbsUICanvas::SafetyAfterOpen() {
    // Real time: popups open while the game is paused.
    co_await engine::WaitRealtime{0.5f};
    // Cleared first, because OnLayerOpenDone stops whatever safety_ names, and that would be this
    // running sequence.
    safety_ = {};
    if (!isLayerAnimOpenDone) {
        // An open clip that stopped short: finish the opening, touches included.
        OnLayerOpenDone();
    } else if (gContentAll) {
        // The opening is marked done but the content may still be partly transparent; then the end
        // state is set directly.
        auto* g = gContentAll->GetComponent<engine::CanvasGroup>();
        if (g && g->alpha < 1.0f) ResetAfterAnim();
    }
}

}  // namespace parabola
