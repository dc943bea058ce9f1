#include "game/modes/duel_scene.h"

#include "engine/core/engine.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_canvas_key.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/renderer2d.h"
#include "game/duel/camera_controller.h"
#include "game/duel/camera_zoom_animator.h"
#include "game/duel/scene_game_manager.h"
#include "game/duel/scene_state_controller.h"
#include "game/hub/bare_scene_screen.h"
#include "game/hub/data_manager.h"
#include "game/modes/duel_mode_controllers.h"

namespace parabola {
namespace {

// Stands in for the match's layer manager where the HUD's template is not registered: like every
// bare scene it notes the first layer the hub names, but it draws nothing, so the match itself
// shows.
class DuelBareScreen : public BareSceneScreen {
  public:
    void DrawScreen(engine::RenderBackend&) override {}
};

std::optional<DuelLaunch>& Pending() {
    static std::optional<DuelLaunch> pending;
    return pending;
}

}  // namespace

void SetPendingDuelLaunch(std::optional<DuelLaunch> launch) {
    Pending() = launch;
}

std::optional<int> ParseDuelMode(std::string_view name) {
    if (name == "ai_offline") return static_cast<int>(TYPE_MODE::AI_OFFLINE);
    if (name == "ai_online") return static_cast<int>(TYPE_MODE::AI_ONLINE);
    if (name == "friends") return static_cast<int>(TYPE_MODE::FRIENDS);
    if (name == "tournament") return static_cast<int>(TYPE_MODE::TOURNAMENT);
    if (name == "try_heroes") return static_cast<int>(TYPE_MODE::TRY_HEROES);
    return std::nullopt;
}

void BuildDuelScene(engine::Scene& scene) {
    CreateDataHub(scene);
    if (DataManager* hub = DataManager::instance; hub && Pending()) {
        hub->type_mode = Pending()->typeMode;
        hub->listIDCharacterPlayer = {Pending()->idCharacterMine, Pending()->idCharacterOther};
        // A tournament takes its opponent from the roster: the asked one stands at the
        // current place.
        if (hub->type_mode == static_cast<int>(TYPE_MODE::TOURNAMENT)) {
            if (Pending()->tournamentBattles > 0)
                hub->currentIndexEnemyTournament = Pending()->tournamentBattles - 1;
            const size_t k = size_t(std::max(0, hub->currentIndexEnemyTournament));
            if (hub->listIdCharacterTounament.size() <= k)
                hub->listIdCharacterTounament.resize(k + 1, 1);
            hub->listIdCharacterTounament[k] = Pending()->idCharacterOther;
        }
        // Opened directly, the duel stands in for the versus screen, which loads it with the
        // HUD as first layer.
        hub->fisrtLayer = first_layer::INGAME_TOW_PLAYER;
        Pending().reset();
    }
    // The match's layers open through the layer manager once the HUD's template is registered
    // (the game registers it; bare test engines keep the quiet bare screen).
    engine::Engine& engine = engine::Engine::Current();
    if (engine.templates.Has(LayerTemplateName(UICanvasKey::INGAME_TOW_PLAYER))) {
        auto* layers = scene.CreateObject("UICanvasController")->AddComponent<UICanvasController>();
        layers->data = DataUICanvas::FromRegistry();
    } else {
        scene.CreateObject("BareScreen")->AddComponent<DuelBareScreen>();
    }
    engine::Object* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::CameraComponent>();
    camera->background = engine::Color::Hex(0x9CC9E8);
    // The intro's zoom, as long as its two phases; off until the intro enables it.
    auto* zoom = cam->AddComponent<CameraZoomAnimator>();
    const IntroStateCamera phases;
    AddMatchIntroClips(*zoom, phases.timeZoonIn, phases.timeZoomOut);
    zoom->SetEnabled(false);
    auto* cameraController = cam->AddComponent<CameraController>();

    engine::Object* rootObj = scene.CreateObject("SceneGameManager");
    auto* root = rootObj->AddComponent<SceneGameManager>();
    root->cameraController = cameraController;
    root->controllerFactory = MakeDuelModeController;
}

}  // namespace parabola
