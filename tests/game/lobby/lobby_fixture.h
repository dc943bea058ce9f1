// The lobby as the game builds it: the start scene's hub over a real store in a temporary
// folder, the game's templates registered, the lobby scene loaded and its layer manager's
// first layer open. Buttons are pressed through the engine's pointer at their drawn centre.
// The wall clock stands still at noon on a fixed day (the test moves `now`); the daily reward
// the first lobby of a day offers is closed by its back button unless the test keeps it.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/storage/preference_store.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_screen.h"
#include "game/foundation/scene_names.h"
#include "game/hub/data_manager.h"
#include "game/lobby/lobby_button_locker.h"
#include "game/lobby/lobby_scroll_view.h"
#include "game/lobby/lobby_templates.h"
#include "game/lobby/lobby_view.h"
#include "game/lobby/new_lobby_controller.h"
#include "game/profile/moment.h"
#include "game/profile/player_pref_manager.h"
#include "game/profile/pref_keys.h"
#include "game/profile/user_profile_controller.h"
#include "game/profile/wall_clock.h"
#include "game/progression/daily_reward_controller.h"
#include "game/services/ads_network_controller.h"
#include "game/ui/base_button.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_hub.h"
#include "tests/game/foundation/game_scene_fixture.h"
#include "tests/game/profile/profile_fixture.h"

namespace parabola::testing {

class LobbyTest : public GameSceneTest {
  protected:
    bool newPlayer = false;  // keep the first-time duel pending in OpenLobby

    LobbyTest() {
        engine::UiScreen::Pin(engine::Vec2{1280, 720});
        engine::UiEventSystem::Reset();
        RegisterGameTemplates(engine.templates);
        WallClock::SetSource([this] { return now; });
        store.Load();
        PlayerPrefManager::Install(&store);
        // The hub's advert service, as the game installs it: every video is granted.
        DataManager::onHubCreated = [](DataManager& h) {
            h.gameObject()->AddComponent<AdsNetworkController>();
        };
    }
    ~LobbyTest() override {
        WallClock::SetSource({});
        DataManager::onHubCreated = nullptr;
        PlayerPrefManager::Install(nullptr);
        engine::UiScreen::Pin(std::nullopt);
    }

    // Starts the game on a new profile and opens the lobby; a set-up runs on the profile
    // between the two (before the first lobby of the run).
    void OpenLobby(const std::function<void(UserProfileController&)>& setUp = nullptr) {
        Load(kSceneStart);
        hub = DataManager::instance;
        ASSERT_NE(hub, nullptr);
        profile = hub->userProfile;
        ASSERT_NE(profile, nullptr);
        // Most tests play a returning player, past the first-time duel.
        if (!newPlayer) hub->prefs.store().SetInt(pref_key::kFirstTimeTutorial, 0);
        if (setUp) setUp(*profile);
        ReopenLobby();
    }
    // Loads the lobby scene again, as coming back from a match does.
    void ReopenLobby() {
        Load(kSceneLobby);
        Frame();
        Frame();
        layers = UICanvasController::Instance();
        ASSERT_NE(layers, nullptr);
        lobby = layers->GetLayer<NewLobbyController>();
        ASSERT_NE(lobby, nullptr);
        view = lobby->lobbyViews[0];
        if (!keepDailyReward) CloseDailyReward();
    }
    // Closes the game (the store is written and read back from its file) and starts it again
    // at the lobby.
    void RestartGame(const std::function<void(UserProfileController&)>& setUp = nullptr) {
        if (DataManager* old = DataManager::instance) {
            old->gameObject()->scene()->Destroy(old->gameObject());
            Frame();
        }
        ASSERT_TRUE(store.Flush(engine::FlushKind::Quit));
        store.Load();
        OpenLobby(setUp);
    }
    // Seconds in the lobby: the wall clock and the frames go together.
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            now += std::chrono::seconds(1);
            Step(60);  // a layer ticks once per second of its first frame's length
            engine.input.BeginFrame();
        }
    }
    // The daily reward layer when it is open.
    DailyRewardController* DailyReward() const {
        auto* layer = layers ? layers->GetLayer<DailyRewardController>() : nullptr;
        return layer && Shown(layer) ? layer : nullptr;
    }
    // Backs out of the daily reward, as a player who does not claim it would.
    void CloseDailyReward() {
        DailyRewardController* daily = DailyReward();
        if (!daily) return;
        Tap(daily->dailyRewardViews[0]->btnBack->btnClicker);
        for (int i = 0; i < 30 && DailyReward(); ++i)
            Frame();  // the button's punch runs before its action
        ASSERT_EQ(DailyReward(), nullptr);
    }

    // The app clears input edges at the start of each frame; headless steps do not.
    void Frame() {
        Step();
        engine.input.BeginFrame();
    }
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name;
        engine::UiEventSystem::Raycast({});  // lays the canvases out, as drawing would
        auto* rt = button->gameObject()->GetComponent<engine::RectTransform>();
        const engine::Vec2 at = rt->screenRect().center();
        engine.input.Press(at);
        Frame();
        engine.input.Release(at);
        Frame();
    }
    // Lets the carousel's 0.4 s scroll end.
    void Settle() {
        for (int i = 0; i < 40; ++i)
            Frame();
    }
    bool Shown(engine::Component* c) const { return c && c->gameObject()->activeInHierarchy(); }
    bool Shown(engine::Object* o) const { return o && o->activeInHierarchy(); }
    std::string Label(int mode) const {
        return view->listButtonLocker[size_t(mode)]->txtNameButton->text;
    }
    int Selected() const { return view->scrollView->context().selectedIndex(); }

    Moment now = LocalMoment(2024, 6, 10, 12, 0);
    bool keepDailyReward = false;  // leave the daily reward open when a lobby offers it
    TempFolder folder;
    engine::PreferenceStore store{folder.path()};
    DataManager* hub = nullptr;
    UserProfileController* profile = nullptr;
    UICanvasController* layers = nullptr;
    NewLobbyController* lobby = nullptr;
    LobbyView* view = nullptr;
};

}  // namespace parabola::testing
