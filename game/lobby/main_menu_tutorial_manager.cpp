#include "game/lobby/main_menu_tutorial_manager.h"

#include "engine/core/log.h"
#include "game/foundation/game_modes.h"
#include "game/hub/data_manager.h"
#include "game/profile/pref_keys.h"
#include "game/ui/ui_canvas_controller.h"

namespace parabola {
namespace {

void StartStep(DataManager& hub) {
    hub.type_mode = static_cast<int>(TYPE_MODE::AI_OFFLINE);
    hub.listIDCharacterPlayer[0] = MainMenuTutorialManager::kTutorialHero;
    hub.listIDCharacterPlayer[1] = MainMenuTutorialManager::kTutorialEnemy;
    UICanvasController* layers = UICanvasController::Instance();
    if (!layers || !layers->ShowLayer(UICanvasKey::VESUS_PANEL))
        engine::Log::Warning("first-time tutorial: no versus layer to open");
}

}  // namespace

bool MainMenuTutorialManager::IsFirstTimeTutorial() {
    DataManager* hub = DataManager::instance;
    return hub && hub->prefs.store().GetInt(pref_key::kFirstTimeTutorial,
                                            pref_key::kFirstTimeTutorialDefault) == 1;
}

void MainMenuTutorialManager::UpdateTut() {
    DataManager* hub = DataManager::instance;
    if (!hub) return;
    engine::PreferenceStore& store = hub->prefs.store();
    const int progress = store.GetInt(pref_key::kTutoProgress, 0);
    if (progress == 0) StartStep(*hub);
    // Cleared on every run, not only the first: a flag left at 1 by a lost write would
    // otherwise keep the lobby from ever offering its popups.
    store.SetInt(pref_key::kFirstTimeTutorial, 0);
    store.SetInt(pref_key::kTutoProgress, progress + 1);
}

}  // namespace parabola
