/*
 * Starts a match between two duelists: the base set-up, the local duelist, the opponent, their
 * places, the camera, then an analytics event naming the mode.
 */
#include "game/duel/scene_two_duelists_controller.h"

#include "game/duel/camera_controller.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/duel/scene_state_controller.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/string_helper.h"
#include "game/services/analytics_helper.h"

namespace parabola {
namespace {

// Modes without a case of their own, TRY_HEROES among them, are reported as play against the
// computer.
std::string_view ModeArgument(int typeMode) {
    switch (static_cast<TYPE_MODE>(typeMode)) {
        case TYPE_MODE::AI_ONLINE:
            return StringHelper::ANALYTICS_PLAY_ONLINE;
        case TYPE_MODE::TOURNAMENT:
            return StringHelper::ANALYTICS_PLAY_TUORNAMENT;
        case TYPE_MODE::FRIENDS:
            return StringHelper::ANALYTICS_PLAY_FIREND;
        default:
            return StringHelper::ANALYTICS_PLAY_COMPUTER;
    }
}

}  // namespace

void SceneTwoDuelistsController::Init(CameraController* camera) {
    SceneController::Init(camera);
    // This is a copy, so the padding below leaves the hub's list unchanged. A list of {5} becomes
    // {5, 1}, an empty one {1, 1}, and without a hub the heroes are 1 and 2.
    std::vector<int> heroes = dataManager ? dataManager->listIDCharacterPlayer : std::vector{1, 2};
    while (heroes.size() < 2)
        heroes.push_back(1);
    // MINE is created before OTHER because listPlayer is filled in creation order and its index
    // serves as the player id.
    CreatePlayer(static_cast<int>(ID_PLAYER::MINE), heroes[0]);
    CreatePlayer(static_cast<int>(ID_PLAYER::OTHER), heroes[1]);
    SetPosPlayer();
    // The camera is initialised last, when both duelists exist and have been placed.
    if (cameraController) cameraController->Init(SceneGameManager::instance);
    AnalyticsHelper::LogEvent(StringHelper::ANALYTICS_EVENT_MODE,
                              {{"mode", std::string(ModeArgument(TypeMode()))}});
}

}  // namespace parabola
