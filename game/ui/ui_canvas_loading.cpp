/*
 * Switches the overlay object on and off and keeps at most one auto-hide countdown, tracked by its
 * sequence id.
 */
#include "game/ui/ui_canvas_loading.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {

void UICanvasLoading::ShowLoading(bool autoHide) {
    gameObject()->SetActive(true);
    // Each show drops the old countdown: shown at 0 s and again at 50 s, the overlay hides at 110
    // s.
    StopSequence(autoHide_);
    autoHide_ = {};
    if (autoHide) autoHide_ = StartSequence(AutoHide());
}

void UICanvasLoading::HideLoading() {
    engine::Log::Info("Close Loading");
    StopSequence(autoHide_);
    autoHide_ = {};
    gameObject()->SetActive(false);
}

engine::Sequence UICanvasLoading::AutoHide() {
    // Real time: loading also happens while the game is paused.
    co_await engine::WaitRealtime{kAutoHideSeconds};
    // Forgotten first, so HideLoading does not stop the sequence that is calling it.
    autoHide_ = {};
    if (auto* m = UICanvasController::Instance())
        m->HideLoading();
    else
        HideLoading();
}

}  // namespace parabola
