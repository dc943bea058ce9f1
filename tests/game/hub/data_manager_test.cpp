/*
 * Checks that a single DataManager hub lives through scene changes and carries the game's mode and
 * first layer from one scene to the next. The hub moves to the persistent scene and is reached
 * through the static instance, while hubs arriving with later scenes remove themselves. The
 * fixture's Load swaps scenes at once, whereas the hub's LoadLevel only requests a swap that the
 * end of the frame applies. The new scene's Start then needs one more frame, which is why many
 * checks step twice.
 */
#include "game/hub/data_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/scene_names.h"
#include "game/hub/bare_scene_screen.h"
#include "tests/game/foundation/game_scene_fixture.h"

namespace parabola {
namespace {

class DataManagerTest : public testing::GameSceneTest {
  protected:
    // Looks through every scene the engine visits, the persistent one included, since that is
    // where the surviving hub lives. Hubs already marked destroyed do not count.
    int CountHubs() {
        int n = 0;
        engine.scenes().ForEachScene([&](engine::Scene& s) {
            for (auto& o : s.objects())
                if (!o->IsDestroyed() && o->GetComponent<DataManager>()) ++n;
        });
        return n;
    }
    // Null when the active scene has no such object, or when the object lacks the component.
    BareSceneScreen* BareScreen() {
        engine::Object* o = engine.scenes().active().Find("BareScreen");
        return o ? o->GetComponent<BareSceneScreen>() : nullptr;
    }
};

TEST_F(DataManagerTest, FirstHubSurvivesSceneLoadsAndLaterHubsDestroyThemselves) {
    Load(kSceneStart);
    DataManager* first = DataManager::instance;
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isInit);
    EXPECT_EQ(first->gameObject()->scene(), &engine.scenes().persistent());
    // A mark to recognise the hub by: a fresh one starts as AI_OFFLINE, so BIRDS still being there
    // later shows that the state was neither replaced nor reset.
    first->type_mode = static_cast<int>(TYPE_MODE::BIRDS);

    for (std::string_view name : {kSceneLobby, kSceneAIOffline, kSceneBirds, kSceneStart}) {
        Load(name);  // every scene brings a hub of its own
        Step();
        EXPECT_EQ(DataManager::instance, first) << name;
        EXPECT_EQ(CountHubs(), 1) << name;
        EXPECT_EQ(first->type_mode, static_cast<int>(TYPE_MODE::BIRDS)) << name;
    }
}

// The hub does not depend on the start scene: whichever scene is loaded first supplies it.
TEST_F(DataManagerTest, HubOpenedDirectlyInALaterSceneBecomesTheInstance) {
    Load(kSceneLobby);
    ASSERT_NE(DataManager::instance, nullptr);
    EXPECT_EQ(DataManager::instance->gameObject()->scene(), &engine.scenes().persistent());
}

TEST_F(DataManagerTest, HubOwnsTheOutOfMatchBusAndTheCatalogues) {
    Load(kSceneStart);
    DataManager* hub = DataManager::instance;
    ASSERT_NE(hub->eventManager, nullptr);
    EXPECT_EQ(hub->eventManager->gameObject(), hub->gameObject());
    ASSERT_NE(hub->dataShop, nullptr);
    // The pool manager must refer to the hub's own catalogue, not to a second one.
    EXPECT_EQ(hub->poolManger->dataShop, hub->dataShop);
    // Every available hero, in catalogue order, is a tournament candidate.
    std::vector<int> available;
    for (const auto& hero : hub->dataShop->listDataPlayerAvailableShop())
        available.push_back(hero.id);
    EXPECT_FALSE(available.empty());
    EXPECT_EQ(hub->listIdCharacterTounament, available);
    // No frame has run yet, so these are the hub's own defaults and not something a scene's Start
    // wrote.
    EXPECT_EQ(hub->fisrtLayer, first_layer::CANVAS_LOBBY);
    EXPECT_EQ(hub->type_mode, static_cast<int>(TYPE_MODE::AI_OFFLINE));
}

TEST_F(DataManagerTest, SettingTheMatchCoinsTellsTheResultLayer) {
    Load(kSceneStart);
    DataManager* hub = DataManager::instance;
    std::vector<int> heard;
    // The bus must pass on each value as it is set, at once and without a frame. The values are
    // totals, not gains: 40 and then 65 leaves 65, not 105.
    hub->eventManager->SendUpdateTotalCoinGain.Add(this, 0, [&](int v) { heard.push_back(v); });
    hub->totalCoinGainInGame(40);
    hub->totalCoinGainInGame(65);
    EXPECT_EQ(hub->totalCoinGainInGame(), 65);
    EXPECT_EQ(heard, (std::vector<int>{40, 65}));
}

TEST_F(DataManagerTest, SceneFlowCarriesTheFirstLayer) {
    Load(kSceneStart);
    Step();
    DataManager* hub = DataManager::instance;

    struct Case {
        std::string_view from;
        std::string_view to;
        int firstScreen;
    };
    // The lobby to a duel and to the birds hunt, a match back to the lobby.
    for (const Case& c : {Case{kSceneLobby, kSceneAIOffline, first_layer::INGAME_TOW_PLAYER},
                          Case{kSceneLobby, kSceneBirds, first_layer::INGAME_UI_BIRD},
                          Case{kSceneAIOffline, kSceneLobby, first_layer::CANVAS_LOBBY},
                          Case{kSceneBirds, kSceneLobby, first_layer::CANVAS_LOBBY}}) {
        Load(c.from);
        Step();
        // The layer is recorded at once, but the scene changes only in the next Step. The hub
        // pointer stays valid across the swap because the hub lives in the persistent scene.
        hub->LoadLevel(std::string(c.to), c.firstScreen);
        EXPECT_EQ(hub->fisrtLayer, c.firstScreen);
        EXPECT_EQ(ActiveScene(), std::string(c.from)) << "applied at the end of the frame";
        Step();
        EXPECT_EQ(ActiveScene(), std::string(c.to));
        Step();  // the scene's Start
        ASSERT_NE(BareScreen(), nullptr);
        EXPECT_EQ(BareScreen()->openedLayer, c.firstScreen) << c.from << " -> " << c.to;
    }
}

TEST_F(DataManagerTest, PlainLoadsKeepThePreviousFirstLayer) {
    Load(kSceneStart);
    Step();  // the start scene points the next scene at the lobby
    DataManager* hub = DataManager::instance;
    // Differs from the lobby layer the start scene has just written, so a load that reset the
    // layer would be noticed.
    hub->fisrtLayer = first_layer::INGAME_TOW_PLAYER;
    hub->LoadLevel(std::string(kSceneAIOffline));
    // One frame applies the load, the second runs the new scene's Start, which fills openedLayer.
    Step(2);
    EXPECT_EQ(hub->fisrtLayer, first_layer::INGAME_TOW_PLAYER);
    EXPECT_EQ(BareScreen()->openedLayer, first_layer::INGAME_TOW_PLAYER);

    hub->LoadLevel(2);  // by index: the build order
    Step(2);
    EXPECT_EQ(ActiveScene(), std::string(kSceneBuildOrder[2]));
    EXPECT_EQ(hub->fisrtLayer, first_layer::INGAME_TOW_PLAYER);
}

TEST_F(DataManagerTest, LoadsOfUnknownScenesChangeNothing) {
    Load(kSceneLobby);
    DataManager* hub = DataManager::instance;
    // A refused load must not record its layer either, or the next real load would open the wrong
    // screen. The two indices after it lie just outside the valid range, one below 0 and one past
    // the last scene.
    hub->LoadLevel("no such scene", first_layer::INGAME_UI_BIRD);
    hub->LoadLevel(-1);
    hub->LoadLevel(static_cast<int>(kSceneBuildOrder.size()));
    Step();
    EXPECT_EQ(ActiveScene(), std::string(kSceneLobby));
    EXPECT_EQ(hub->fisrtLayer, first_layer::CANVAS_LOBBY);
}

// Uses its own engine in an inner block instead of the fixture, whose engine would still be alive
// in the test body. The static pointer must be null once that engine is gone, or the next engine's
// hub would find a stale instance.
TEST(DataManagerLifetimeTest, InstanceIsClearedWithItsEngine) {
    {
        engine::Engine eng(3);
        RegisterGameScenes(eng.scenes());
        eng.scenes().LoadScene(std::string(kSceneStart));
        eng.scenes().ApplyPendingLoad();
        EXPECT_NE(DataManager::instance, nullptr);
    }
    EXPECT_EQ(DataManager::instance, nullptr);
}

}  // namespace
}  // namespace parabola
