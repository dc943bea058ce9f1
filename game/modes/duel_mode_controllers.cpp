/*
 * Creates the two duelists of a match according to the mode and picks the controller class for
 * each mode. Each Init here runs SceneController::Init first, then creates the MINE and OTHER
 * duelists, and ends with FinishInit, which needs both to exist. Hero ids come from the data
 * manager through HeroPair, except that a tournament takes its opponent from the roster.
 */
#include "game/modes/duel_mode_controllers.h"

#include "engine/core/object.h"
#include "game/ai/autopilot.h"
#include "game/ai/player_ai_controllers.h"
#include "game/duel/camera_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/duel/scene_state_controller.h"
#include "game/foundation/string_helper.h"
#include "game/hub/data_manager.h"
#include "game/modes/scene_ai_online_controller.h"
#include "game/services/analytics_helper.h"

namespace parabola {

// Returns a copy with at least two entries, so callers may index 0 and 1 unchecked. Without a data
// manager it is {1, 2}; a short list is padded with hero 1, so {5} becomes {5, 1} and an empty
// list {1, 1}.
std::vector<int> SceneDuelModeController::HeroPair() const {
    std::vector<int> heroes = dataManager ? dataManager->listIDCharacterPlayer : std::vector{1, 2};
    while (heroes.size() < 2)
        heroes.push_back(1);
    return heroes;
}

PlayerController* SceneDuelModeController::CreateLocalPlayer(int idPlayer, int idCharacter) {
    if (AutopilotEnabled()) return CreatePlayer<PlayerAutopilotController>(idPlayer, idCharacter);
    return CreatePlayer<PlayerController>(idPlayer, idCharacter);
}

// Call it last in Init, since it places duelists that must already have been created. The camera
// is optional, and the mode is logged with or without one.
void SceneDuelModeController::FinishInit(std::string_view analyticsMode) {
    SetPosPlayer();
    if (cameraController) cameraController->Init(SceneGameManager::instance);
    AnalyticsHelper::LogEvent(StringHelper::ANALYTICS_EVENT_MODE,
                              {{"mode", std::string(analyticsMode)}});
}

void SceneAIOfflineController::Init(CameraController* camera) {
    SceneController::Init(camera);
    const std::vector<int> heroes = HeroPair();
    CreateLocalPlayer(static_cast<int>(ID_PLAYER::MINE), heroes[0])->gameObject()->name = nameMine;
    CreatePlayer<PlayerAIOfflineController>(static_cast<int>(ID_PLAYER::OTHER), heroes[1])
        ->gameObject()
        ->name = nameAI;
    FinishInit(StringHelper::ANALYTICS_PLAY_COMPUTER);
}

// Both sides go through CreateLocalPlayer, so with the autopilot on it plays both of them.
void SceneFriendsController::Init(CameraController* camera) {
    SceneController::Init(camera);
    const std::vector<int> heroes = HeroPair();
    CreateLocalPlayer(static_cast<int>(ID_PLAYER::MINE), heroes[0]);
    CreateLocalPlayer(static_cast<int>(ID_PLAYER::OTHER), heroes[1]);
    FinishInit(StringHelper::ANALYTICS_PLAY_FIREND);
}

// With roster {4, 7, 9}, index 1 gives hero 7, while index 3 or -1 falls back to the second hero
// of HeroPair.
int SceneTutornamentsController::OpponentHero() const {
    if (!dataManager) return HeroPair()[1];
    const auto& roster = dataManager->listIdCharacterTounament;
    const int k = dataManager->currentIndexEnemyTournament;
    if (k >= 0 && size_t(k) < roster.size()) return roster[size_t(k)];
    return HeroPair()[1];
}

void SceneTutornamentsController::Init(CameraController* camera) {
    SceneController::Init(camera);
    CreateLocalPlayer(static_cast<int>(ID_PLAYER::MINE), HeroPair()[0]);
    CreatePlayer<PlayerAITutonamentController>(static_cast<int>(ID_PLAYER::OTHER), OpponentHero());
    FinishInit(StringHelper::ANALYTICS_PLAY_TUORNAMENT);
}

// Callers must handle nullptr: it is returned for BIRDS and also for a number that matches no
// case, as the switch has no default.
SceneController* MakeDuelModeController(engine::Object* host, int typeMode) {
    switch (static_cast<TYPE_MODE>(typeMode)) {
        case TYPE_MODE::AI_OFFLINE:
        case TYPE_MODE::TRY_HEROES:
            return host->AddComponent<SceneAIOfflineController>();
        case TYPE_MODE::AI_ONLINE:
            return host->AddComponent<SceneAIOnlineController>();
        case TYPE_MODE::FRIENDS:
            return host->AddComponent<SceneFriendsController>();
        case TYPE_MODE::TOURNAMENT:
            return host->AddComponent<SceneTutornamentsController>();
        case TYPE_MODE::APPLE:
            return host->AddComponent<SceneAppleController>();
        case TYPE_MODE::BIRDS:
            break;
    }
    return nullptr;
}

}  // namespace parabola
