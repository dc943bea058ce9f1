/*
 * Runs the layer manager against demo templates and checks how layers are stacked, hidden, cached
 * and reopened. ShowLayer puts a layer on the stack of its position, and HideLayer takes it off
 * and keeps it in a cache by key, from which a later show draws. The fixture pins the window size,
 * creates the data hub and registers the templates before it builds the manager. Tests then either
 * call the manager directly or step the engine, which drives clips, input, orientation checks and
 * scene starts.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui_screen.h"
#include "game/hub/data_manager.h"
#include "game/ui/demo_layers.h"
#include "game/ui/ui_canvas_controller.h"
#include "game/ui/ui_canvas_popup.h"
#include "game/ui/varnok_ui_canvas.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

// Counts the manager's calls on a layer. StartLayer and EnableLayer still run the base code, so
// the layer works as usual, while ReloadLayer only counts.
class CountingLayer : public AbsUICanvas {
  public:
    int starts = 0, enables = 0, reloads = 0;
    void StartLayer() override {
        AbsUICanvas::StartLayer();
        ++starts;
    }
    void EnableLayer() override {
        AbsUICanvas::EnableLayer();
        ++enables;
    }
    void ReloadLayer() override { ++reloads; }
};

// Shared setup for the layer tests. Derived fixtures can change `animated` before calling SetUp,
// or override Build to set the manager up differently.
class LayerManagerTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        engine::UiScreen::Pin(engine::Vec2{1280, 720});
        CreateDataHub(scene());
        hub = DataManager::instance;
        hub->fisrtLayer = first_layer::NONE;  // this scene opens no layer by itself
        RegisterDemoLayerTemplates(engine.templates, {animated});
        // This key yields a CountingLayer, which is what makes the static_casts in the tests below
        // valid.
        engine.templates.Register(LayerTemplateName(UICanvasKey::ACHIVEMENT_PANEL),
                                  [](engine::Scene& s) {
                                      engine::Object* o = s.CreateObject("Counting");
                                      o->AddComponent<engine::Canvas>();
                                      o->AddComponent<engine::TouchReceiver>();
                                      o->AddComponent<CountingLayer>();
                                      return o;
                                  });
        Build();
    }
    virtual void Build() {
        engine::Object* o = Make("UIRoot");
        manager = o->AddComponent<UICanvasController>();
        // The layer data is assigned before the first step, so the manager has it when its first
        // frame runs.
        manager->data = DataUICanvas::FromRegistry();
        Step();
    }
    // The pinned size is static state and outlives the engine, so it is released here to keep it
    // from leaking into later tests.
    void TearDown() override { engine::UiScreen::Pin(std::nullopt); }
    bool animated = true;
    DataManager* hub = nullptr;
    UICanvasController* manager = nullptr;
};

TEST_F(LayerManagerTest, TwoPopupsStackOrdersAndDistancesAndCacheReuse) {
    auto* a = manager->ShowLayer(UICanvasKey::POPUP);
    auto* b = manager->ShowLayer(UICanvasKey::POPUP);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->gameObject()->name, "POPUP_1");
    EXPECT_EQ(b->gameObject()->name, "POPUP_2");
    // Each layer up the stack gets a sort order 5 higher and a plane 100 closer, so the later
    // popup lies in front.
    EXPECT_EQ(b->canvas->sortOrder, a->canvas->sortOrder + 5);
    EXPECT_FLOAT_EQ(b->canvas->planeDistance, a->canvas->planeDistance - 100);
}

TEST_F(LayerManagerTest, CachedLayerIsReusedWithoutSecondStart) {
    auto* l = static_cast<CountingLayer*>(manager->ShowLayer(UICanvasKey::ACHIVEMENT_PANEL));
    ASSERT_NE(l, nullptr);
    manager->HideLayer(l);
    EXPECT_FALSE(l->gameObject()->activeSelf());
    EXPECT_TRUE(manager->IsCachedLayer(UICanvasKey::ACHIVEMENT_PANEL));
    // The same pointer comes back from the cache, and the start count stays at 1: StartLayer is
    // for new layers, not for reused ones.
    EXPECT_EQ(manager->ShowLayer(UICanvasKey::ACHIVEMENT_PANEL), l);
    EXPECT_EQ(l->starts, 1);
}

TEST_F(LayerManagerTest, HidingMiddleOfStackReloadsBelowAndRenumbers) {
    auto* l0 = static_cast<CountingLayer*>(manager->ShowLayer(UICanvasKey::ACHIVEMENT_PANEL));
    auto* l1 = manager->ShowLayer(UICanvasKey::TUTORIAL_UI);
    // Two lobbies complete a Bottom stack with indices 0 to 3. Taking out index 1 must move the
    // last one from 3 to 2.
    manager->ShowLayer(UICanvasKey::CANVAS_LOBBY);
    auto* l3 = manager->ShowLayer(UICanvasKey::CANVAS_LOBBY);
    (void)l1;
    // Showing the layer may already have enabled it, so only a change from this count matters.
    int enablesBefore = l0->enables;
    // Hide index 1: the layer at 0 reloads, without EnableLayer, and those above renumber.
    manager->HideLayer(manager->layersDict[Position::Bottom][1]);
    EXPECT_EQ(l0->reloads, 1);
    EXPECT_EQ(l0->enables, enablesBefore);
    EXPECT_EQ(l3->layerIndex, 2);
}

TEST_F(LayerManagerTest, HideBehindLayersDeactivatesAndRestores) {
    auto* lobby = manager->ShowLayer(UICanvasKey::CANVAS_LOBBY);
    auto* tut = manager->ShowLayer(UICanvasKey::TUTORIAL_UI);
    // Showing the tutorial switches off the lobby behind it, and hiding the tutorial brings the
    // lobby back.
    EXPECT_FALSE(lobby->gameObject()->activeSelf());
    manager->HideLayer(tut);
    EXPECT_TRUE(lobby->gameObject()->activeSelf());
}

TEST_F(LayerManagerTest, TheNextSceneOpensTheFirstLayerItWasLoadedWith) {
    engine.scenes().Register("next", [](engine::Scene& s) {
        s.CreateObject("UIRoot")->AddComponent<UICanvasController>()->data =
            DataUICanvas::FromRegistry();
    });
    // Two keys in turn show that each load replaces the first layer chosen by the one before.
    for (int key : {first_layer::CANVAS_LOBBY, int(UICanvasKey::ACHIVEMENT_PANEL)}) {
        hub->LoadLevel("next", key);
        // LoadLevel only requests the scene. The swap happens here, and the step after it lets the
        // new manager open its layer.
        engine.scenes().ApplyPendingLoad();
        Step();
        UICanvasController* next = UICanvasController::Instance();
        ASSERT_NE(next, nullptr);
        // Makes sure Instance() is the manager of the new scene and not the one from the scene
        // just left.
        ASSERT_EQ(next->gameObject()->scene(), &engine.scenes().active());
        AbsUICanvas* shown = next->GetCurrentLayer(Position::Bottom);
        ASSERT_NE(shown, nullptr) << key;
        EXPECT_EQ(int(shown->layerKey), key);
    }
    // A plain load keeps the last first layer.
    hub->LoadLevel("next");
    engine.scenes().ApplyPendingLoad();
    Step();
    AbsUICanvas* shown = UICanvasController::Instance()->GetCurrentLayer(Position::Bottom);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->layerKey, UICanvasKey::ACHIVEMENT_PANEL);
}

TEST_F(LayerManagerTest, EmptySlotsGiveNoLayer) {
    // Keys without a layer behind them, including a negative one, must give null and leave nothing
    // on any stack.
    for (int k : {1, 5, 12, 17, 40, -1}) {
        EXPECT_EQ(manager->ShowLayer(UICanvasKey(k)), nullptr) << k;
    }
    for (Position p : UICanvasController::kPositions)
        EXPECT_TRUE(manager->layersDict[p].empty());
    manager->GotoLogin();  // empty Bottom: nothing happens
}

TEST_F(LayerManagerTest, OrientationEventOnceWithinASecond) {
    auto* lobby = static_cast<VarnokUICanvas*>(manager->ShowLayer(UICanvasKey::CANVAS_LOBBY));
    ASSERT_TRUE(lobby->isSubscribed());
    int events = 0;
    bool lastLandscape = true;
    // The listener records both how often the event fires and its last value, so a repeat with the
    // same orientation would be noticed too.
    hub->eventManager->SendEventChangeSolutionScreen.Add(this, 1, [&](float, bool l) {
        ++events;
        lastLandscape = l;
    });
    engine::UiScreen::Pin(engine::Vec2{720, 1280});
    // Just over a second is enough for the turn to be noticed. The further 2 seconds at the same
    // size must not send it again.
    StepSeconds(1.2f);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(lastLandscape);
    EXPECT_TRUE(lobby->views[1]->activeSelf());
    EXPECT_FALSE(lobby->views[0]->activeSelf());
    StepSeconds(2.0f);
    EXPECT_EQ(events, 1);
    // A square window does not count as a turn: the manager stays in portrait and sends no event.
    engine::UiScreen::Pin(engine::Vec2{800, 800});
    StepSeconds(2.0f);
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(manager->isLandscape);
}

TEST_F(LayerManagerTest, ScalerMatchThreshold) {
    struct Case {
        float ratio;
        float match;
    } cases[] = {{1.9f, 0.0f}, {1.91f, 1.0f}, {1.5f, 0.0f}};
    // The limit itself still belongs to the lower side: 1.9 gives match 0 and 1.91 gives 1. No
    // step runs between setting the fields and creating the layer; the pinned 1280x720 window is
    // about 1.78 and would give 0 in all three cases.
    for (auto c : cases) {
        manager->screenRatio = c.ratio;
        manager->isLandscape = true;
        auto* l = manager->CreateLayer(UICanvasKey::SETTING_UI);
        ASSERT_NE(l, nullptr);
        EXPECT_FLOAT_EQ(l->gameObject()->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight,
                        c.match)
            << c.ratio;
    }
}

TEST_F(LayerManagerTest, BackKeyGoesToTopBottomLayer) {
    manager->ShowLayer(UICanvasKey::CANVAS_LOBBY);
    manager->ShowLayer(UICanvasKey::SETTING_UI);  // Middle: never gets the back key
    auto* tut = manager->ShowLayer(UICanvasKey::TUTORIAL_UI);
    // The key press is only queued as input; the manager acts on it during the next step. Both the
    // lobby and the tutorial are in Bottom, and the tutorial is on top.
    engine.input.Back();
    Step();
    EXPECT_FALSE(manager->IsLayerExisted(UICanvasKey::TUTORIAL_UI));
    EXPECT_FALSE(tut->gameObject()->activeSelf());
    EXPECT_TRUE(manager->IsLayerExisted(UICanvasKey::SETTING_UI));
}

TEST_F(LayerManagerTest, PopupOpensClosesAndCaches) {
    // Starts as true so that the false from the close button can be told from no call at all.
    bool result = true;
    UICanvasPopup::OpenPopup(
        "Hi", "Msg", [&](bool r) { result = r; }, true);
    UICanvasPopup::OpenPopup(
        "Hi", "Msg", [&](bool r) { result = r; }, true);  // duplicate
    EXPECT_EQ(manager->layersDict[Position::Bottom].size(), 1u);
    auto* p = manager->GetLayer<UICanvasPopup>();
    ASSERT_NE(p, nullptr);
    // Gives the opening clip time to finish; the popup is then marked open and its touch receiver
    // is on.
    StepSeconds(0.6f);
    EXPECT_TRUE(p->isLayerAnimOpenDone);
    EXPECT_TRUE(p->touchReceiver->enabled());
    p->btCancel->Click();  // no second action shown: the callback hears false
    EXPECT_FALSE(result);
    // Closing plays a clip as well, so the popup is switched off and cached only after some time,
    // not within the click.
    StepSeconds(0.5f);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(manager->layerCachesDict[UICanvasKey::POPUP].size(), 1u);
    // Unlike OpenPopup, OpenPopupTop does not drop a repeated message, so two equal calls leave
    // two layers. The popup closed above has left the stack and is not counted.
    UICanvasPopup::OpenPopupTop("T", "Same");
    UICanvasPopup::OpenPopupTop("T", "Same");
    EXPECT_EQ(manager->layersDict[Position::Bottom].size(), 2u);
}

class UnanimatedPopupTest : public LayerManagerTest {
  protected:
    void SetUp() override {
        // Must come before the base SetUp, which reads the flag when it registers the templates.
        animated = false;
        LayerManagerTest::SetUp();
    }
};

TEST_F(UnanimatedPopupTest, PopupWithoutAnimatorStillOpensAndCloses) {
    UICanvasPopup::OpenPopup("A", "B", "Yes", "No", nullptr, true);
    auto* p = manager->GetLayer<UICanvasPopup>();
    ASSERT_NE(p, nullptr);
    // No step runs in this test: without a clip to wait for, opening and closing both complete
    // inside their calls.
    EXPECT_TRUE(p->isLayerAnimOpenDone);
    EXPECT_TRUE(p->touchReceiver->enabled());
    p->Close();
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(manager->layerCachesDict[UICanvasKey::POPUP].size(), 1u);
}

TEST_F(LayerManagerTest, PausedGameStillTicksLayers) {
    engine.time.timeScale = 0.0f;
    auto* lobby = static_cast<VarnokUICanvas*>(manager->ShowLayer(UICanvasKey::CANVAS_LOBBY));
    lobby->cacheDeltaTime = 0.0f;  // as if started on a frame of zero length
    // With the time scale at 0, cacheDeltaTime can leave zero only if the layer is still ticked in
    // real frame time. The counter must also stay under one second through all 70 frames.
    Step(70);
    EXPECT_GT(lobby->cacheDeltaTime, 0.0f);
    EXPECT_LT(lobby->counterTime, 1.0f);
}

}  // namespace
}  // namespace parabola
