// A duel scene as the game runs it, with the HUD, the result layer, the achievement pop-up and
// an advert controller registered, on a fresh in-memory profile; ends a match through the bus
// and steps until the result layer is up.
#pragma once

#include <filesystem>

#include "app/result_and_progression.h"
#include "engine/core/object.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_screen.h"
#include "game/foundation/achivement_ids.h"
#include "game/foundation/daily_quest_ids.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/match_ui/end_game_controller.h"
#include "game/match_ui/end_game_view.h"
#include "game/match_ui/match_ui_templates.h"
#include "game/profile/player_pref_manager.h"
#include "game/profile/user_profile_controller.h"
#include "game/services/ads_network_controller.h"
#include "game/ui/ui_canvas_controller.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {

class ResultTest : public DuelTest {
  protected:
    ResultTest() : store(std::filesystem::path{}) {
        PlayerPrefManager::Install(&store);
        engine::UiScreen::Pin(engine::Vec2{1280, 720});
        RegisterMatchUiTemplates(engine.templates);
        RegisterResultAndProgression(engine.templates);
    }
    ~ResultTest() override {
        engine::UiScreen::Pin(std::nullopt);
        PlayerPrefManager::Install(nullptr);
    }

    // A duel of the mode with the hub's tournament place set, and the advert controller.
    void Start(TYPE_MODE mode, int tournamentIndex = 0, int difficulty = 0) {
        StartDuel(mode);
        hub()->currentIndexEnemyTournament = tournamentIndex;
        hub()->tournamentMode = difficulty;
        if (!AdsNetworkController::instance) Make("Ads")->AddComponent<AdsNetworkController>();
    }
    // Ends the match as a defeated duelist does and waits for the result layer.
    EndGameController* EndAndOpen(int idWin) {
        EventManagerIngame::instance->RequestEndGame.Raise(true, idWin);
        StepSeconds(5.1f);
        return Result();
    }
    EndGameController* Result() {
        UICanvasController* m = UICanvasController::Instance();
        return m ? m->GetLayer<EndGameController>() : nullptr;
    }
    DataManager* hub() { return DataManager::instance; }
    UserProfileController& profile() { return *hub()->userProfile; }
    int Count(IdAchivement a) { return profile().GetAchivementQuantity(static_cast<int>(a)); }
    int Quest(DailyQuestTypeId q) { return profile().GetDailyQuestQuantity(static_cast<int>(q)); }
    static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(engine::Object* o) { return o && o->activeSelf(); }

    engine::PreferenceStore store;
};

}  // namespace parabola::testing
