/*
 * Checks the start screen: it picks a landscape or portrait layout from the screen size, points
 * the hub at the lobby layer and loads the lobby after 1.5 s of game time. StartScene prepares
 * each run by loading the scene, setting the size and then stepping one frame so that Start sees
 * it. The layout cases go through the same path as parameters, and the scaler's arithmetic is
 * checked on its own.
 */
#include "game/hub/scene_start_manager.h"

#include <gtest/gtest.h>

#include "game/foundation/scene_names.h"
#include "game/foundation/start_screen_view.h"
#include "game/hub/bare_scene_screen.h"
#include "game/hub/data_manager.h"
#include "tests/game/foundation/game_scene_fixture.h"

namespace parabola {
namespace {

class SceneStartManagerTest : public testing::GameSceneTest {
  protected:
    // The size must be set between the load and the first Step, because Start chooses the layout
    // from it. Gives null when the scene has no manager object, so callers assert on the result
    // before using it.
    SceneStartManager* StartScene(engine::Vec2 screen) {
        Load(kSceneStart);
        engine::Object* root = engine.scenes().active().Find("SceneStartManager");
        if (!root) return nullptr;
        auto* manager = root->GetComponent<SceneStartManager>();
        manager->screenSize = screen;
        // Clearing the layer first means the check after the Step can only pass if Start itself
        // wrote the lobby layer.
        DataManager::instance->fisrtLayer = first_layer::NONE;  // as a match would leave it
        Step();                                                 // Start
        EXPECT_EQ(DataManager::instance->fisrtLayer, first_layer::CANVAS_LOBBY);
        return manager;
    }
};

// The name becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores.
struct LayoutCase {
    const char* name;
    engine::Vec2 screen;
    bool landscape;
};

class StartLayoutTest : public SceneStartManagerTest,
                        public ::testing::WithParamInterface<LayoutCase> {};

// Landscape needs a width strictly greater than the height: 1000x1000 is portrait, 1001x1000 is
// landscape. Exactly one of the two layout objects may be active.
TEST_P(StartLayoutTest, ShowsTheLayoutThatFitsTheScreen) {
    const LayoutCase& c = GetParam();
    SceneStartManager* m = StartScene(c.screen);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->objLandScape->activeSelf(), c.landscape);
    EXPECT_EQ(m->objPortrait->activeSelf(), !c.landscape);
    engine::Vec2 ref = c.landscape ? engine::Vec2{1280, 720} : engine::Vec2{720, 1280};
    EXPECT_EQ(m->canvasScaler.referenceResolution.x, ref.x);
    EXPECT_EQ(m->canvasScaler.referenceResolution.y, ref.y);
    EXPECT_EQ(m->canvasScaler.matchWidthOrHeight, c.landscape ? 0.0f : 1.0f);
    engine::Object* shown = c.landscape ? m->objLandScape.Get() : m->objPortrait.Get();
    auto* view = shown->GetComponent<StartScreenView>();
    EXPECT_EQ(view->portrait, !c.landscape);
    // The view keeps a scale of its own, which must agree with the manager's or its contents would
    // be sized for the other layout.
    EXPECT_EQ(view->scale.matchWidthOrHeight, m->canvasScaler.matchWidthOrHeight);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartLayoutTest,
                         ::testing::Values(LayoutCase{"landscape", {1280, 720}, true},
                                           LayoutCase{"portrait", {720, 1280}, false},
                                           LayoutCase{"square", {1000, 1000}, false},
                                           LayoutCase{"barelyWide", {1001, 1000}, true},
                                           LayoutCase{"tablet", {768, 1024}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneStartManagerTest, ScalerMatchesWidthInLandscapeAndHeightInPortrait) {
    CanvasScale landscape{{1280, 720}, 0.0f};
    // Match 0 looks at the width alone: 2560 / 1280 = 2, whatever the height. Match 1 below looks
    // at the height alone: 640 / 1280 = 0.5.
    EXPECT_FLOAT_EQ(landscape.ScaleFactor({2560, 1000}), 2.0f);
    CanvasScale portrait{{720, 1280}, 1.0f};
    EXPECT_FLOAT_EQ(portrait.ScaleFactor({500, 640}), 0.5f);
    CanvasScale half{{100, 100}, 0.5f};
    EXPECT_FLOAT_EQ(half.ScaleFactor({400, 100}), 2.0f);  // geometric mean of 4 and 1
}

TEST_F(SceneStartManagerTest, LobbyFollowsAfterOneAndAHalfSecondsOfGameTime) {
    SceneStartManager* m = StartScene({1280, 720});
    ASSERT_NE(m, nullptr);
    // Stops just short of the 1.5 s wait, and the next 0.15 s carries it past.
    StepSeconds(1.4f);
    EXPECT_EQ(ActiveScene(), std::string(kSceneStart));
    StepSeconds(0.15f);
    EXPECT_EQ(ActiveScene(), std::string(kSceneLobby));
    // The lobby is active but has not started; its Start sets the title and layer read below.
    Step();
    engine::Object* bare = engine.scenes().active().Find("BareScreen");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetComponent<BareSceneScreen>()->title, "Parabola");
    EXPECT_EQ(bare->GetComponent<BareSceneScreen>()->openedLayer, first_layer::CANVAS_LOBBY);
}

TEST_F(SceneStartManagerTest, StartScreenWaitsWhileTheGameIsPaused) {
    SceneStartManager* m = StartScene({720, 1280});
    ASSERT_NE(m, nullptr);
    // With the time scale at 0, a span twice as long as the wait must not count towards it. Once
    // time runs again nearly the whole 1.5 s is still to go, hence 1.6 s.
    engine.time.timeScale = 0.0f;
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), std::string(kSceneStart));
    engine.time.timeScale = 1.0f;
    StepSeconds(1.6f);
    EXPECT_EQ(ActiveScene(), std::string(kSceneLobby));
}

}  // namespace
}  // namespace parabola
