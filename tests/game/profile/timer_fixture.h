// A headless game with the store on a temporary folder, a wall clock the test moves by hand and
// a fixed time zone. StartGame plays a start of the game (a new data hub: the daily reset and
// the day count run); OpenLobby makes the lobby's two countdowns as the lobby layer does.
#pragma once

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/storage/preference_store.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/profile/counter_regen.h"
#include "game/profile/lobby_regeners.h"
#include "game/profile/moment.h"
#include "game/profile/player_pref_manager.h"
#include "game/profile/wall_clock.h"
#include "tests/game/foundation/game_scene_fixture.h"
#include "tests/support/temp_folder.h"

namespace parabola::testing {

class TimerTest : public GameSceneTest {
  protected:
    TimerTest() {
        if (const char* tz = std::getenv("TZ")) savedZone_ = tz;
        WallClock::SetTimeZone(kZone);
        now = LocalMoment(2024, 6, 10, 12, 0);
        store->Load();
        PlayerPrefManager::Install(store.get());
        RegisterCounterTemplate(engine.templates);
        WallClock::SetSource([this] { return now; });
    }
    ~TimerTest() override {
        WallClock::SetSource({});
        WallClock::SetOffset(std::chrono::seconds{0});
        WallClock::SetTimeZone(savedZone_);
        PlayerPrefManager::Install(nullptr);
    }

    // Closes the game (the store is saved and read back) and starts it again.
    void StartGame() {
        if (DataManager* old = DataManager::instance) {
            old->gameObject()->scene()->Destroy(old->gameObject());
            Step(1, 0.01f);
            store->Flush(engine::FlushKind::Quit);
            PlayerPrefManager::Install(nullptr);
            store = std::make_unique<engine::PreferenceStore>(folder.path());
            store->Load();
            PlayerPrefManager::Install(store.get());
        }
        lobby = nullptr;
        Load(kSceneLobby);
        hub = DataManager::instance;
    }
    void OpenLobby() {
        if (lobby) {
            scene().Destroy(lobby);
            Step(1, 0.01f);
        }
        lobby = Make("Lobby");
        chest = lobby->AddComponent<FreeChestRegener>();
        video = lobby->AddComponent<WatchVideoRegener>();
        chest->Init(hub->userProfile);
        video->Init(hub->userProfile);
        Step(2, 0.01f);  // the counters look at the clock one frame after they start
    }
    // Seconds of play: the wall clock and the frames go together.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            now += std::chrono::seconds(1);
            Step(1, 1.0f);
        }
    }
    std::optional<long long> Left(const Regener* r) const {
        auto left = r->SecondsLeft();
        return left ? std::optional<long long>(left->count()) : std::nullopt;
    }
    int FreeChests() const { return hub->userProfile->dataPlayer.amountFreeChest; }

    testing_support::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> store =
        std::make_unique<engine::PreferenceStore>(folder.path());
    // Central Europe with its summer time: the default zone of these tests.
    static constexpr const char* kZone = "CET-1CEST,M3.5.0,M10.5.0/3";
    Moment now{};
    DataManager* hub = nullptr;
    engine::Object* lobby = nullptr;
    FreeChestRegener* chest = nullptr;
    WatchVideoRegener* video = nullptr;

  private:
    std::string savedZone_;
};

}  // namespace parabola::testing
