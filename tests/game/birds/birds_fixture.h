// A headless birds hunt: the game's scenes and catalogues, in-memory match records, a recording
// feedback sink and the birds scene loaded for a chosen hero, run to the start of play.
#pragma once

#include "game/birds/birds_spawn_manager.h"
#include "game/birds/scene_birds_controller.h"
#include "game/birds/scene_birds_states.h"
#include "game/duel/duel_feedback.h"
#include "game/duel/match_records.h"
#include "game/duel/scene_game_manager.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "tests/game/foundation/game_scene_fixture.h"

namespace parabola::testing {

class BirdsTest : public GameSceneTest {
  protected:
    BirdsTest() {
        InstallMatchRecords(&records);
        InstallDuelFeedback(&feedback);
        records.SetTutWeapon(0);
    }
    ~BirdsTest() override {
        InstallMatchRecords(nullptr);
        InstallDuelFeedback(nullptr);
    }

    // Loads the hunt and runs until its play state has started (the camera intro is 2.2 s).
    void StartHunt(int hero = 1) {
        Load(kSceneBirds);
        ASSERT_NE(DataManager::instance, nullptr);
        DataManager::instance->listIDCharacterPlayer = {hero, 2};
        Step();
        ASSERT_NE(Match(), nullptr);
        for (int i = 0; i < 400 && !Playing(); ++i)
            Step();
        ASSERT_TRUE(Playing());
    }
    SceneBirdsController* Match() {
        return SceneGameManager::instance ? dynamic_cast<SceneBirdsController*>(
                                                SceneGameManager::instance->sceneController)
                                          : nullptr;
    }
    GamePlaySceneBirdState* Play() { return Match() ? Match()->PlayState() : nullptr; }
    bool Playing() {
        return Match() && Match()->sceneStateController &&
               Match()->sceneStateController->currentState == Play();
    }
    // Steps frames until `done` holds (or `limit` seconds have passed); the seconds it took.
    template <class F>
    float SecondsUntil(F done, float limit) {
        float t = 0.0f;
        while (!done() && t < limit) {
            Step();
            t += 1.0f / 60.0f;
        }
        return t;
    }
    BirdsSpawnManager* Spawner() { return Match()->birdSpawnManager; }
    EventManagerIngame& Bus() { return *EventManagerIngame::instance; }

    InMemoryMatchRecords records;
    RecordingDuelFeedback feedback;
};

}  // namespace parabola::testing
