// The root of a duel scene. When the scene starts it makes the in-match bus, creates the match
// controller for the hub's mode and starts it; every in-match object reaches the match through
// SceneGameManager::instance.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/math/vec2.h"
#include "game/duel/hud_button_zone.h"

namespace engine {
class Object;
}

namespace parabola {

class CameraController;
class EventManagerIngame;
class MapController;
class SceneController;
struct ConfigAI;

class SceneGameManager : public engine::Component {
  public:
    // The running match's root, or nullptr outside a match.
    static SceneGameManager* instance;

    SceneController* sceneController = nullptr;
    MapController* mapController = nullptr;
    CameraController* cameraController = nullptr;  // placed in the scene
    engine::Object* cameraUI = nullptr;
    EventManagerIngame* eventManagerIngame = nullptr;
    const ConfigAI* aiConfig = nullptr;
    // Written by the HUD on every layout and every frame it is shown; the aiming state ignores
    // presses inside them.
    HudButtonZone posPause;
    HudButtonZone posChat;
    // How far down the HUD's top row reaches (its pills and buttons), as a share of the screen's
    // height; 0 while no HUD says. The hunt keeps its birds below it.
    float hudTopShare = 0.0f;
    bool isOpenChat = false;

    // Makes the match controller for a TYPE_MODE value; nullptr leaves the scene idle. The
    // duel's default makes the two-duelist controller for every duel mode.
    using ControllerFactory = std::function<SceneController*(engine::Object* host, int typeMode)>;
    ControllerFactory controllerFactory;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnOpenChat(bool isOpen) { isOpenChat = isOpen; }
};

}  // namespace parabola
