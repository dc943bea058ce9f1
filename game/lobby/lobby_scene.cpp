#include "engine/app/resting_frame_rate.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/hub/bare_scene_screen.h"
#include "game/hub/data_manager.h"
#include "game/lobby/lobby_template_parts.h"
#include "game/lobby/lobby_templates.h"
#include "game/match_ui/vesus_controller.h"
#include "game/ui/popup_template.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_canvas_key.h"
#include "game/ui/ui_hub.h"

namespace parabola {
namespace {

// Nothing touched for a few seconds: the hero's idle loop is all that moves, and it may take
// a fortieth of the time, at 6 to 30 frames a second (a slow software renderer gets the 6).
constexpr float kLobbyRestAfterSeconds = 3.0f;
constexpr float kLobbyRestShare = 1.0f / 40.0f;
constexpr float kLobbyRestSlowest = 6.0f;
constexpr float kLobbyRestFastest = 30.0f;

}  // namespace

void RegisterLobbyTemplates(engine::TemplateRegistry& registry, LobbyArt art) {
    // Replaces the whole shared struct, so a member left empty in the argument also clears what
    // was set before.
    LobbyArt::Get() = std::move(art);
    RegisterLobbyLayer(registry);
    RegisterTryHeroLayer(registry);
    RegisterTutorialWeaponLayer(registry);
    RegisterSettingLayer(registry);
    RegisterRateLayer(registry);
    RegisterVesusTemplate(registry);
    // The popup template may already be registered elsewhere; an existing one is kept.
    if (!registry.Has(LayerTemplateName(UICanvasKey::POPUP))) RegisterPopupTemplate(registry);
}

void BuildLobbyScene(engine::Scene& scene) {
    engine::Engine& engine = engine::Engine::Current();
    if (!engine.templates.Has(LayerTemplateName(UICanvasKey::CANVAS_LOBBY))) {
        BuildBareScene(scene, "Parabola", "Lobby", engine::Color::Hex(0x2E3A66));
        return;
    }
    // The layer manager opens the layer the hub names (the lobby unless a load named another).
    CreateDataHub(scene);
    engine::Object* cam = scene.CreateObject("UI Camera");
    cam->AddComponent<engine::CameraComponent>()->background = engine::Color::Hex(0x1B2440);
    auto* layers = scene.CreateObject("UICanvasController")->AddComponent<UICanvasController>();
    layers->data = DataUICanvas::FromRegistry();
    // The lobby is a menu: left alone, its showcased hero may move at a gentler frame rate.
    auto* rest = cam->AddComponent<engine::RestingFrameRate>();
    rest->afterSeconds = kLobbyRestAfterSeconds;
    rest->shareOfTime = kLobbyRestShare;
    rest->minFramesPerSecond = kLobbyRestSlowest;
    rest->maxFramesPerSecond = kLobbyRestFastest;
}

}  // namespace parabola
