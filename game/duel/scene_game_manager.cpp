#include "game/duel/scene_game_manager.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/duel/camera_controller.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/scene_controller.h"
#include "game/foundation/data_manager.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/game_catalogues.h"
#include "game/foundation/match_template_keys.h"
#include "game/foundation/string_helper.h"
#include "game/services/analytics_helper.h"

namespace parabola {

SceneGameManager* SceneGameManager::instance = nullptr;

void SceneGameManager::Start() {
    instance = this;
    eventManagerIngame = gameObject()->AddComponent<EventManagerIngame>();
    // The achievement pop-up starts listening before anything in the match can be earned.
    if (engine().templates.Has(std::string(kTemplatePopUpAchivement)))
        engine().templates.Instantiate(std::string(kTemplatePopUpAchivement),
                                       *gameObject()->scene());
    if (auto catalogues = GameCatalogues::Current()) aiConfig = &catalogues->configAI;
    DataManager* hub = DataManager::instance;
    if (hub) hub->isPlayerMineWin = false;
    const int mode = hub ? hub->type_mode : static_cast<int>(TYPE_MODE::AI_OFFLINE);
    if (controllerFactory && mode >= 0 && mode <= static_cast<int>(TYPE_MODE::TRY_HEROES)) {
        engine::Object* host = gameObject()->scene()->CreateObject("SceneController");
        sceneController = controllerFactory(host, mode);
    }
    if (sceneController) sceneController->Init(cameraController);
    eventManagerIngame->SendOpenChat.Add(this, &SceneGameManager::OnOpenChat);
    if (hub) {
        hub->totalCoinGainInGame(0);
        hub->BirdOrAppleInMatch = 0;
    }
    CurrentDuelFeedback().PlayMusic(random().Range(0, 2) == 0 ? "GamePlay" : "GamePlay2", 0.3f);
    AnalyticsHelper::LogScreen(StringHelper::ANALYTICS_SCENE_INGAME);
}

void SceneGameManager::OnDestroy() {
    if (eventManagerIngame)
        eventManagerIngame->SendOpenChat.Remove(this, &SceneGameManager::OnOpenChat);
    if (instance == this) instance = nullptr;
}

}  // namespace parabola
