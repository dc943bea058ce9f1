/*
 * Sets up a duel match when its root object starts and undoes the shared registrations when that
 * object is destroyed. Start publishes the instance pointer and the in-match bus first, then the
 * config and the pool root, and only then builds and initialises the controller, whose code may
 * look all of these up. The hub is optional throughout, so the scene also starts without one.
 */
#include "game/duel/scene_game_manager.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/duel/camera_controller.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/scene_controller.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/match_template_keys.h"
#include "game/foundation/string_helper.h"
#include "game/hub/data_manager.h"
#include "game/hub/game_catalogues.h"
#include "game/hub/object_pool_manager.h"
#include "game/services/analytics_helper.h"

namespace parabola {

SceneGameManager* SceneGameManager::instance = nullptr;

namespace {
// Room under the match root for the pooled projectiles that come and go, so that handing one
// out allocates nothing.
constexpr size_t kPooledUnderRoot = 128;
}  // namespace

void SceneGameManager::Start() {
    instance = this;
    eventManagerIngame = gameObject()->AddComponent<EventManagerIngame>();
    // The achievement pop-up starts listening before anything in the match can be earned.
    if (engine().templates.Has(std::string(kTemplatePopUpAchivement)))
        engine().templates.Instantiate(std::string(kTemplatePopUpAchivement),
                                       *gameObject()->scene());
    // Borrowed from the catalogues, not copied; it stays null when there are none.
    if (auto catalogues = GameCatalogues::Current()) aiConfig = &catalogues->configAI;
    DataManager* hub = DataManager::instance;
    if (hub) hub->isPlayerMineWin = false;
    // Projectiles taken from the hub's pools during this match live under this root.
    if (hub && hub->poolManger) {
        hub->poolManger->SetSceneRoot(gameObject());
        gameObject()->ReserveChildren(kPooledUnderRoot);
    }
    const int mode = hub ? hub->type_mode : static_cast<int>(TYPE_MODE::AI_OFFLINE);
    // A mode outside the enum's range, -1 for example, creates no host object, so sceneController
    // keeps its value and a null one skips Init below.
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
    CurrentDuelFeedback().PlayMusic(audioRandom().Range(0, 2) == 0 ? "GamePlay" : "GamePlay2",
                                    0.3f);
    AnalyticsHelper::LogScreen(StringHelper::ANALYTICS_SCENE_INGAME);
}

void SceneGameManager::OnDestroy() {
    // Null if Start never ran, in which case nothing was subscribed.
    if (eventManagerIngame)
        eventManagerIngame->SendOpenChat.Remove(this, &SceneGameManager::OnOpenChat);
    // Cleared only while the pools still point at this root; another match's root may have
    // replaced it, and that one must stay.
    if (DataManager* hub = DataManager::instance;
        hub && hub->poolManger && hub->poolManger->sceneRoot() == gameObject())
        hub->poolManger->SetSceneRoot(nullptr);
    // The same ownership check keeps a later root's pointer intact.
    if (instance == this) instance = nullptr;
}

}  // namespace parabola
