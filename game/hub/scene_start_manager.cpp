/*
 * Runs the start screen: picks a layout, shows loading progress and moves on to the lobby. Start
 * applies the layout once and launches a waiting sequence, while Update separately measures the
 * same wait to feed the progress of both views. The progress value is display only; the sequence
 * alone triggers the load.
 */
#include "game/hub/scene_start_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/foundation/data_config.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/screen_size.h"
#include "game/foundation/start_screen_view.h"
#include "game/hub/data_manager.h"

namespace parabola {

bool SceneStartManager::IsLandscape(engine::Vec2 screen) {
    return ScreenRatio(screen) > 1.0f;
}

void SceneStartManager::ApplyLayout(engine::Vec2 screen) {
    bool landscape = IsLandscape(screen);
    if (engine::Object* o = objLandScape.Get()) o->SetActive(landscape);
    if (engine::Object* o = objPortrait.Get()) o->SetActive(!landscape);
    canvasScaler.referenceResolution =
        landscape ? DataConfig::vectorResolutionLanscape : DataConfig::vectorResolutionPortrait;
    canvasScaler.matchWidthOrHeight = landscape ? 0.0f : 1.0f;
    // Done after the scaler is filled in, and for the hidden layout as well, so both views hold
    // the same scale.
    for (engine::Object* o : {objLandScape.Get(), objPortrait.Get()})
        if (o)
            if (auto* view = o->GetComponent<StartScreenView>()) view->scale = canvasScaler;
}

void SceneStartManager::Start() {
    ApplyLayout(screenSize ? *screenSize : CurrentScreenSize());
    if (DataManager* hub = DataManager::instance) hub->fisrtLayer = first_layer::CANVAS_LOBBY;
    StartSequence(LoadLobbyAfterWait());
}

void SceneStartManager::Update() {
    elapsed_ += time().deltaTime;
    // With timeWait at 1.5, an elapsed 0.75 gives 0.5. A wait of zero or less counts as complete,
    // which avoids dividing by zero.
    float progress = timeWait > 0.0f ? elapsed_ / timeWait : 1.0f;
    for (engine::Object* o : {objLandScape.Get(), objPortrait.Get()})
        if (o)
            if (auto* view = o->GetComponent<StartScreenView>()) view->progress = progress;
}

engine::Sequence SceneStartManager::LoadLobbyAfterWait() {
    co_await engine::Wait{timeWait};
    // The hub is looked up after the wait, not before it, and the lobby still loads when there is
    // none.
    if (DataManager* hub = DataManager::instance)
        hub->LoadLevel(std::string(kSceneLobby));
    else
        engine().scenes().LoadScene(std::string(kSceneLobby));
}

void BuildSceneStart(engine::Scene& scene) {
    CreateDataHub(scene);
    engine::Object* root = scene.CreateObject("SceneStartManager");
    engine::Object* landscape = scene.CreateObject("LandScape", root);
    landscape->AddComponent<StartScreenView>()->portrait = false;
    engine::Object* portrait = scene.CreateObject("Portrait", root);
    portrait->AddComponent<StartScreenView>()->portrait = true;
    auto* manager = root->AddComponent<SceneStartManager>();
    // Start and Update reach the layouts only through these two references, so they must be set
    // before the manager starts.
    manager->objLandScape = landscape;
    manager->objPortrait = portrait;
}

}  // namespace parabola
