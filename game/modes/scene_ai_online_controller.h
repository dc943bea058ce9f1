// The online duel: the offline match against the computer, presented as a remote opponent. The
// connection is checked every timePing seconds; while it is lost the duelists' states stand
// still and one notice is shown, and closing it starts the checks again.
#pragma once

#include <functional>

#include "engine/core/sequence.h"
#include "game/modes/duel_mode_controllers.h"
#include "game/services/check_internet.h"

namespace parabola {

class SceneAIOnlineController : public SceneDuelModeController {
  public:
    bool isConnected = true;
    bool isShowNotice = false;
    float timePing = 3.0f;
    bool isPingRunning = false;  // the check loop (ieChecckInternet) is running

    // Opens the connection-lost notice; the argument closes it. The default uses the game's
    // message box; tests put their own.
    std::function<void(std::function<void(bool)> onClose)> openNotice;
    // The checker to ask; CheckInternet::instance when not set.
    CheckInternet* checkInternet = nullptr;

    void Init(CameraController* camera) override;
    void UpdateStep() override;
    engine::Sequence IEPing();
    void ActionInternet(InternetConnet connect);
    void ClosePopupInternet(bool isTrue);

  private:
    void StartPing();
    void StopPing();
    int pingLoop_ = 0;  // a stopped loop sees a newer number and ends
};

}  // namespace parabola
