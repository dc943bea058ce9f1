/*
 * Runs the settings popup as a thin front for the audio service. The layer keeps no copy of the
 * switches: each show and each press reads the service's flags again and writes label and "off"
 * mark into both views. A press first tells the service, then redraws, so the order matters.
 */
#include "game/lobby/setting_controller.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "game/services/audio_assistant.h"
#include "game/ui/canvas_fit.h"

namespace parabola {
namespace {

// Replaces whatever the button did before, so starting the layer again doesn't stack actions. A
// view may lack a button.
void Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->RemoveAllListeners();
    button->AddListener(std::move(action));
}

void SetActive(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

void SettingController::StartLayer() {
    VarnokUICanvas::StartLayer();
    listSettingView.ForBoth([this](SettingView& v) {
        v.controller = this;
        Wire(v.btnMusic, [this] { OnClickMusic(); });
        Wire(v.btnSound, [this] { OnClickSound(); });
        Wire(v.btnBack, [this] { OnClickClose(); });
        Wire(v.btnBackBG, [this] { OnClickClose(); });
    });
}

void SettingController::ShowLayer() {
    VarnokUICanvas::ShowLayer();
    ShowSoundState();
    ShowMusicState();
}

void SettingController::UpdateLayoutUI(float screenRatio, bool isLandscape) {
    VarnokUICanvas::UpdateLayoutUI(screenRatio, isLandscape);
    FitCanvasToReference(gameObject()->GetComponent<engine::CanvasScaler>());
}

void SettingController::ShowSoundState() {
    // Sound effects follow quiet_mode, while music follows mute; the two are easy to swap. Without
    // an audio service the switch reads "On".
    const bool muted = AudioAssistant::instance && AudioAssistant::instance->quiet_mode;
    listSettingView.ForBoth([muted](SettingView& v) {
        SetActive(v.objDisableSound, muted);
        if (v.txtSound) v.txtSound->text = muted ? "Sound : Off" : "Sound : On";
    });
}

void SettingController::ShowMusicState() {
    const bool muted = AudioAssistant::instance && AudioAssistant::instance->mute;
    listSettingView.ForBoth([muted](SettingView& v) {
        SetActive(v.objDisableMusic, muted);
        if (v.txtMusic) v.txtMusic->text = muted ? "Music : Off" : "Music : On";
    });
}

void SettingController::OnClickSound() {
    // Without a service the press changes nothing, and the redraw still shows "On".
    if (AudioAssistant::instance) AudioAssistant::instance->QuietButton();
    ShowSoundState();
}

void SettingController::OnClickMusic() {
    if (AudioAssistant::instance) AudioAssistant::instance->MuteButton();
    ShowMusicState();
}

void SettingController::OnClickClose() {
    AudioAssistant::Shot("UITouch");
    Close();
}

}  // namespace parabola
