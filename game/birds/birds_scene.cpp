/*
 * Assembles the hunt's scene in dependency order. The data hub comes first, because the mode,
 * first layer and hero are written into it before the layer manager is created. The camera
 * precedes the scene root, which takes a pointer to its controller. The root gets a factory
 * through which it can add the birds match controller to its host.
 */
#include "game/birds/birds_scene.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/renderer2d.h"
#include "game/birds/camera_bird_controller.h"
#include "game/birds/scene_birds_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/duel/scene_state_controller.h"
#include "game/foundation/game_modes.h"
#include "game/hub/bare_scene_screen.h"
#include "game/hub/data_manager.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

// Stands in for the layer manager when the HUD's template is not registered (bare test
// engines): it notes the first layer the hub names and draws nothing.
class BirdsBareScreen : public BareSceneScreen {
  public:
    void DrawScreen(engine::RenderBackend&) override {}
};

// The function-local static outlives any one scene, so a hero chosen before a load is still there
// when the next birds scene is built.
std::optional<int>& PendingHero() {
    static std::optional<int> pending;
    return pending;
}

}  // namespace

void SetPendingBirdsHero(std::optional<int> hero) {
    PendingHero() = hero;
}

void BuildBirdsScene(engine::Scene& scene) {
    CreateDataHub(scene);
    if (DataManager* hub = DataManager::instance) {
        // Opened directly (a developer's launch) the scene stands in for the versus screen.
        hub->type_mode = static_cast<int>(TYPE_MODE::BIRDS);
        hub->fisrtLayer = first_layer::INGAME_UI_BIRD;
        if (PendingHero()) {
            // Guarantees that index 0 exists before it is overwritten. Only the first entry
            // changes: a pending hero 4 turns a list of 1, 2 into 4, 2.
            if (hub->listIDCharacterPlayer.empty()) hub->listIDCharacterPlayer.push_back(1);
            hub->listIDCharacterPlayer[0] = *PendingHero();
            // Clearing the request makes it count once; a later birds scene then keeps whatever
            // hero the hub holds.
            PendingHero().reset();
        }
    }
    if (engine::Engine::Current().templates.Has(LayerTemplateName(UICanvasKey::INGAME_UI_BIRD))) {
        auto* layers = scene.CreateObject("UICanvasController")->AddComponent<UICanvasController>();
        layers->data = DataUICanvas::FromRegistry();
    } else {
        scene.CreateObject("BareScreen")->AddComponent<BirdsBareScreen>();
    }

    engine::Object* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::CameraComponent>();
    camera->background = engine::Color::Hex(0x9CC9E8);
    auto* cameraController = cam->AddComponent<CameraBirdController>();

    engine::Object* rootObj = scene.CreateObject("SceneGameManager");
    auto* root = rootObj->AddComponent<SceneGameManager>();
    root->cameraController = cameraController;
    root->controllerFactory = [](engine::Object* host, int typeMode) -> SceneController* {
        // Any mode other than the hunt gets no controller from this factory.
        if (typeMode != static_cast<int>(TYPE_MODE::BIRDS)) return nullptr;
        return host->AddComponent<SceneBirdsController>();
    };
}

}  // namespace parabola
