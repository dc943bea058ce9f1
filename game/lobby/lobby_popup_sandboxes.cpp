/*
 * Registers two developer scenes, each starting the layer manager on one popup. Both go through
 * OpenAlone, which registers the templates, creates the data hub and names the first layer before
 * it adds the manager.
 */
#include "game/lobby/lobby_popup_sandboxes.h"

#include "engine/app/sandbox.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/hub/data_manager.h"
#include "game/lobby/lobby_templates.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

void OpenAlone(engine::Scene& scene, UICanvasKey key) {
    engine::TemplateRegistry& templates = engine::Engine::Current().templates;
    RegisterSettingLayer(templates);
    RegisterRateLayer(templates);
    RegisterTutorialWeaponLayer(templates);
    CreateDataHub(scene);
    // The hub carries the key as a plain int, and it must already exist here, or the requested
    // layer is not recorded.
    if (DataManager::instance) DataManager::instance->fisrtLayer = static_cast<int>(key);
    auto* manager = scene.CreateObject("UICanvasController")->AddComponent<UICanvasController>();
    // Comes after the registrations above, so that the popups' templates are there to be found.
    manager->data = DataUICanvas::FromRegistry();
}

}  // namespace

void RegisterLobbyPopupSandboxes(engine::SandboxRegistry& registry) {
    registry.Register("rate", "the rating prompt with its five stars",
                      [](engine::Scene& scene) { OpenAlone(scene, UICanvasKey::RATE_PANEL); });
    registry.Register("settings", "the settings popup with the music and sound switches",
                      [](engine::Scene& scene) { OpenAlone(scene, UICanvasKey::SETTING_UI); });
}

}  // namespace parabola
