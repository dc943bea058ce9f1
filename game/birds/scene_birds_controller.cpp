/*
 * Sets up one bird hunt: it builds the arena, adds the bird spawner, places the single hero and
 * supplies a scene machine of its own. Init works in a fixed order, because the play state calls
 * the spawner and the hero's position decides the camera's framing. From then on the play state
 * drives the spawner and the clock, and the HUD reaches that state through PlayState.
 */
#include "game/birds/scene_birds_controller.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/ai/autopilot.h"
#include "game/birds/bird_templates.h"
#include "game/birds/birds_content.h"
#include "game/birds/birds_spawn_manager.h"
#include "game/birds/camera_bird_controller.h"
#include "game/birds/player_bird_controller.h"
#include "game/birds/scene_birds_states.h"
#include "game/duel/map_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/string_helper.h"
#include "game/hub/data_manager.h"
#include "game/services/ads_network_controller.h"
#include "game/services/analytics_helper.h"

namespace parabola {

std::unique_ptr<SceneStateController> SceneBirdsController::MakeSceneStateController() {
    return std::make_unique<SceneBirdsStateController>();
}

// A missing scene machine and a play state of another type both give nullptr, so callers must test
// the result, as the HUD's CanPause does.
GamePlaySceneBirdState* SceneBirdsController::PlayState() const {
    return sceneStateController
               ? dynamic_cast<GamePlaySceneBirdState*>(sceneStateController->gamePlayState)
               : nullptr;
}

void SceneBirdsController::InitMap() {
    DataManager* hub = DataManager::instance;
    const BirdsContent& content = BirdsContent::Get();
    const ArenaData* map = nullptr;
    if (hub && !hub->dataResource.listObjMapBirds.empty() && content.birdsMap)
        map = content.birdsMap(hub->dataResource.listObjMapBirds[0]);
    // Without a map the method returns before mapController is assigned, which is why Init tests
    // it before reading a spawn point.
    if (!map) {
        engine::Log::Error("no birds map to hunt on");
        return;
    }
    mapController = BuildArena(*gameObject()->scene(), *map);
    if (SceneGameManager::instance) SceneGameManager::instance->mapController = mapController;
    mapController->Init(cameraController);
}

void SceneBirdsController::Init(CameraController* camera) {
    DataManager* hub = DataManager::instance;
    if (hub) EnsureBirdTemplates(*hub);
    birdSpawnManager = gameObject()->AddComponent<BirdsSpawnManager>();
    if (camera) birdSpawnManager->mainCamera = camera->camera;
    SceneController::Init(camera);

    // The first listed character plays; with no hub or an empty list the hero falls back to id 1.
    const int hero = hub && !hub->listIDCharacterPlayer.empty() ? hub->listIDCharacterPlayer[0] : 1;
    PlayerController* player = AutopilotEnabled()
                                   ? CreatePlayer<PlayerBirdAutopilotController>(0, hero)
                                   : CreatePlayer<PlayerBirdController>(0, hero);
    player->gameObject()->name = nameMine;
    if (mapController && !mapController->listElementSpawn.empty())
        player->transform().SetPosition(mapController->listElementSpawn[0].transMin);

    // The hunt's view: the hero low in the middle, the sky above it where the birds cross.
    if (auto* birdsCamera = dynamic_cast<CameraBirdController*>(camera)) {
        // The framing point follows the hero's final position, so the hero is placed first: a hero
        // at y -2 gives a framing point at y 2.2.
        birdsCamera->framing = player->transform().position() + engine::Vec2{0.0f, 4.2f};
        birdSpawnManager->skyTop = birdsCamera->SkyTop();  // the same band in either orientation
    }
    if (camera) camera->Init(SceneGameManager::instance);
    if (hub) hub->isPlayerMineWin = true;  // a hunt always counts as won
    AnalyticsHelper::LogEvent(StringHelper::ANALYTICS_EVENT_MODE,
                              {{"mode", std::string(StringHelper::ANALYTICS_PLAY_BIRD)}});
}

void SceneBirdsController::RequestEndGame(bool, int) {
    ShowBanner(false);
}

}  // namespace parabola
