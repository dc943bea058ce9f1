// A headless duel: the game's scenes and catalogues, in-memory match records and a recording
// feedback sink, and a duel scene loaded with a chosen mode and pair of heroes.
#pragma once

#include "game/duel/duel_feedback.h"
#include "game/duel/match_records.h"
#include "game/duel/player_controller.h"
#include "game/duel/scene_controller.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/modes/duel_scene.h"
#include "tests/game/foundation/game_scene_fixture.h"

namespace parabola::testing {

class DuelTest : public GameSceneTest {
  protected:
    DuelTest() {
        InstallMatchRecords(&records);
        InstallDuelFeedback(&feedback);
    }
    ~DuelTest() override {
        InstallMatchRecords(nullptr);
        InstallDuelFeedback(nullptr);
    }

    // Loads the duel scene and runs its first frame (the match starts there).
    void StartDuel(TYPE_MODE mode, int hero = 3, int opponent = 16) {
        SetPendingDuelLaunch(DuelLaunch{static_cast<int>(mode), hero, opponent});
        Load(kSceneAIOffline);
        if (DataManager::instance) {
            // A hub kept from an earlier test keeps its own values: set them here too.
            DataManager::instance->type_mode = static_cast<int>(mode);
            DataManager::instance->listIDCharacterPlayer = {hero, opponent};
        }
        Step();
    }
    SceneController* Match() {
        return SceneGameManager::instance ? SceneGameManager::instance->sceneController : nullptr;
    }
    PlayerController* Player(int id) { return Match()->listPlayer.at(size_t(id)); }

    InMemoryMatchRecords records;
    RecordingDuelFeedback feedback;
};

}  // namespace parabola::testing
