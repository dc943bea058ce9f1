/*
 * Runs a duel against a computer opponent and holds it still while the connection check reports a
 * loss. IEPing asks the checker, its answers go to ActionInternet, and a loss ends the loop until
 * ClosePopupInternet starts a new one. Closing the notice does not resume the match: isConnected
 * stays false until a later check succeeds.
 */
#include "game/modes/scene_ai_online_controller.h"

#include "engine/core/object.h"
#include "game/ai/player_ai_controllers.h"
#include "game/duel/scene_state_controller.h"
#include "game/foundation/string_helper.h"
#include "game/hub/data_manager.h"
#include "game/ui/ui_canvas_popup.h"

namespace parabola {

void SceneAIOnlineController::Init(CameraController* camera) {
    SceneController::Init(camera);
    isInit = false;  // the match advances once both duelists stand
    const std::vector<int> heroes = HeroPair();
    CreateLocalPlayer(static_cast<int>(ID_PLAYER::MINE), heroes[0]);
    CreatePlayer<PlayerAIOnlineController>(static_cast<int>(ID_PLAYER::OTHER), heroes[1]);
    FinishInit(StringHelper::ANALYTICS_PLAY_ONLINE);
    // A notice set before Init is kept; only an empty one gets the default message box.
    if (!openNotice)
        openNotice = [](std::function<void(bool)> onClose) {
            UICanvasPopup::OpenPopup("WARNING", "No Internet. \nPlease check internet!", "OK", "",
                                     std::move(onClose), false);
        };
    isInit = true;
    StartPing();
}

void SceneAIOnlineController::UpdateStep() {
    if (isInit && isConnected && sceneStateController) sceneStateController->UpdateState();
}

void SceneAIOnlineController::StartPing() {
    // The new number retires any earlier loop together with its pending answers, so at most one
    // loop counts as current.
    ++pingLoop_;
    isPingRunning = true;
    StartSequence(IEPing());
}

void SceneAIOnlineController::StopPing() {
    ++pingLoop_;
    isPingRunning = false;
}

// Waits before asking, so the first check comes timePing seconds after the start. The number is
// compared again after the wait because the loop may have been stopped meanwhile.
engine::Sequence SceneAIOnlineController::IEPing() {
    const int loop = pingLoop_;
    while (loop == pingLoop_) {
        co_await engine::Wait{timePing};
        if (loop != pingLoop_) co_return;
        CheckInternet* checker = checkInternet ? checkInternet : CheckInternet::instance;
        // Without a checker the loop goes on and looks for one again after the next wait.
        if (!checker) continue;
        // The answer may come after this controller is gone; the handle tells.
        checker->CheckInternetConnet(
            [self = engine::Ref<SceneAIOnlineController>(this), loop](InternetConnet connect) {
                // Drops late answers: one asked by loop 1 is ignored once StopPing has raised the
                // number to 2.
                if (SceneAIOnlineController* me = self.Get(); me && me->pingLoop_ == loop)
                    me->ActionInternet(connect);
            });
    }
}

void SceneAIOnlineController::ActionInternet(InternetConnet connect) {
    if (connect == InternetConnet::CONNECTED) {
        isConnected = true;
        return;
    }
    isConnected = false;
    if (!isShowNotice) {
        isShowNotice = true;
        if (openNotice) openNotice([this](bool isTrue) { ClosePopupInternet(isTrue); });
    }
    StopPing();
}

void SceneAIOnlineController::ClosePopupInternet(bool /*isTrue*/) {
    isShowNotice = false;
    StartPing();
}

}  // namespace parabola
