/*
 * Checks rectangle layout and canvas scaling as plain calculations, then drives canvases, buttons,
 * a toggle and a carousel through simulated pointer input in a running engine scene. The input
 * tests share a fixture that pins the screen to 1280 by 720, so a tap at (640, 360) is the exact
 * centre, where the unplaced buttons and toggle sit. Input set on the engine takes effect when a
 * frame is stepped, so a press, move or release needs a frame after it before its result is
 * checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_system.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_screen.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// The anchors pick a box in the parent, sizeDelta is added to its size, and the pivot says which
// point of the rectangle lands on the anchored position. In the third row the anchor is the corner
// (1000, 0), the offset moves it to (990, 10), and pivot (1, 0) makes the 40 by 40 box grow left
// and up to (950, 10)-(990, 50). In the second row stretched anchors with -20 give 980 by 380, an
// inset of 10 on each side.
TEST(RectTransformLayout, AnchorsAndScalerTable) {
    struct Case {
        Vec2 aMin, aMax, pos, size, pivot;
        UiRect expect;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {0.5f, 0.5f}, {{450, 175}, {550, 225}}},
        {{0, 0}, {1, 1}, {0, 0}, {-20, -20}, {0.5f, 0.5f}, {{10, 10}, {990, 390}}},
        {{1, 0}, {1, 0}, {-10, 10}, {40, 40}, {1, 0}, {{950, 10}, {990, 50}}},
        {{0, 1}, {1, 1}, {0, 0}, {0, 60}, {0.5f, 1}, {{0, 340}, {1000, 400}}},
    };
    UiRect parent{{0, 0}, {1000, 400}};
    for (const Case& c : cases) {
        RectTransform rt;
        rt.anchorMin = c.aMin;
        rt.anchorMax = c.aMax;
        rt.anchoredPosition = c.pos;
        rt.sizeDelta = c.size;
        rt.pivot = c.pivot;
        UiRect r = rt.Compute(parent);
        EXPECT_NEAR(r.min.x, c.expect.min.x, 1e-3);
        EXPECT_NEAR(r.min.y, c.expect.min.y, 1e-3);
        EXPECT_NEAR(r.max.x, c.expect.max.x, 1e-3);
        EXPECT_NEAR(r.max.y, c.expect.max.y, 1e-3);
    }
    // A match of 0 scales by width and 1 by height: a 2560 by 1080 screen against 1280 by 720
    // gives 2560 / 1280 = 2 or 1080 / 720 = 1.5.
    struct S {
        Vec2 screen, ref;
        float match, factor;
    } scalers[] = {{{1280, 720}, {1280, 720}, 0, 1},
                   {{720, 1280}, {1280, 720}, 0, 0.5625f},
                   {{720, 1280}, {720, 1280}, 1, 1},
                   {{2560, 1080}, {1280, 720}, 1, 1.5f},
                   {{2560, 1080}, {1280, 720}, 0, 2}};
    for (const S& s : scalers) {
        CanvasScaler cs;
        cs.referenceResolution = s.ref;
        cs.matchWidthOrHeight = s.match;
        EXPECT_NEAR(cs.ScaleFactor(s.screen), s.factor, 1e-4);
    }
}

class UiTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        UiScreen::Pin(Vec2{1280, 720});
        UiEventSystem::Reset();
    }
    // The pinned size is set through a static call and outlives the fixture, so it is lifted here
    // before another test runs.
    void TearDown() override { UiScreen::Pin(std::nullopt); }
    // The app clears input edges at the start of each frame; headless steps do not.
    void Frame() {
        // The step comes first because it has to see the press or release edge before BeginFrame
        // clears it.
        Step();
        engine.input.BeginFrame();
    }
    // Press and release get a frame each, so that the button sees the pointer go down before it
    // comes up.
    void Tap(Vec2 p) {
        engine.input.Press(p);
        Frame();
        engine.input.Release(p);
        Frame();
    }
};

TEST_F(UiTest, TopmostCanvasTakesTheTouchUnlessItsReceiverIsOff) {
    Canvas* low = ui::MakeCanvas(scene(), "Low", 0);
    Canvas* high = ui::MakeCanvas(scene(), "High", 10);
    int lowClicks = 0, highClicks = 0;
    ui::MakeButton(low->gameObject(), "B", "Low")->AddListener([&] { ++lowClicks; });
    ui::MakeButton(high->gameObject(), "B", "High")->AddListener([&] { ++highClicks; });
    Frame();
    Tap({640, 360});
    EXPECT_EQ(highClicks, 1);
    EXPECT_EQ(lowClicks, 0);
    high->gameObject()->GetComponent<TouchReceiver>()->SetEnabled(false);
    Tap({640, 360});
    EXPECT_EQ(lowClicks, 1);
    // A group that blocks no raycasts lets it through as well; a non-interactable one blocks.
    high->gameObject()->GetComponent<TouchReceiver>()->SetEnabled(true);
    auto* g = high->gameObject()->AddComponent<CanvasGroup>();
    g->interactable = false;
    Tap({640, 360});
    // Still two clicks after three taps: the non-interactable group swallowed the third without
    // passing it to the low canvas.
    EXPECT_EQ(lowClicks + highClicks, 3 - 1);
    g->blocksRaycasts = false;
    Tap({640, 360});
    EXPECT_EQ(lowClicks, 2);
}

TEST_F(UiTest, ReleasingOutsideTheButtonDoesNotClick) {
    Canvas* c = ui::MakeCanvas(scene(), "C", 0);
    Button* b = ui::MakeButton(c->gameObject(), "B", "Go");
    int clicks = 0;
    b->AddListener([&] { ++clicks; });
    engine.input.Press({640, 360});
    Frame();
    EXPECT_TRUE(b->isPressed());
    // The pointer moves 240 units vertically, off the button, which drops the pressed look while
    // the touch is still held.
    engine.input.Move({645, 600});
    Frame();
    EXPECT_FALSE(b->isPressed());
    engine.input.Release({645, 600});
    Frame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, ButtonsWorkWhilePaused) {
    // With a time scale of 0 scaled time stands still, so a click must not depend on it.
    engine.time.timeScale = 0.0f;
    Canvas* c = ui::MakeCanvas(scene(), "C", 0);
    int clicks = 0;
    ui::MakeButton(c->gameObject(), "B", "Go")->AddListener([&] { ++clicks; });
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, ToggleSetWithoutNotify) {
    Canvas* c = ui::MakeCanvas(scene(), "C", 0);
    Toggle* t = ui::MakeToggle(c->gameObject(), "T", "Sound");
    int calls = 0;
    t->onValueChanged = [&](bool) { ++calls; };
    // The silent setter still has to update the checkmark; only the callback is left out. The tap
    // afterwards goes the normal way and raises it once.
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->checkmark->activeSelf());
    EXPECT_EQ(calls, 0);
    Tap({640, 360});
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(calls, 1);
}

TEST_F(UiTest, CarouselSnapsToNearestAndReportsSettled) {
    Canvas* c = ui::MakeCanvas(scene(), "C", 0);
    Carousel* car = ui::MakeCarousel(c->gameObject(), "Car");
    for (int i = 0; i < 5; ++i) {
        auto* rt =
            ui::MakePanel(car->gameObject(), "Cell")->gameObject()->GetComponent<RectTransform>();
        rt->Place({0.5f, 0.5f}, {}, {180, 180});
        // The cells must not catch the touch themselves, or the drag would not reach the carousel
        // beneath them.
        rt->gameObject()->GetComponent<Image>()->raycastTarget = false;
        car->cells.push_back(rt);
    }
    int settled = -1;
    car->onSettled = [&](int i) { settled = i; };
    Frame();
    // Drag left by 1.3 cells slowly, release: snaps to cell 1.
    engine.input.Press({900, 360});
    Frame();
    for (int i = 1; i <= 30; ++i) {
        // Cells are 220 apart, so the pointer travels 286 in 30 equal moves, about 9.5 per frame,
        // and ends at position 1.3, which is nearer to 1 than to 2.
        engine.input.Move({900.0f - 220.0f * 1.3f * i / 30.0f, 360});
        Frame();
    }
    for (int i = 0; i < 10; ++i)
        Frame();  // hold still so the flick speed dies down
    engine.input.Release(engine.input.pointerPosition());
    Frame();
    StepSeconds(0.5f);
    EXPECT_EQ(settled, 1);
    EXPECT_FLOAT_EQ(car->position(), 1.0f);
    car->ScrollToIndex(4, 0.3f);
    // Half a second outlasts the 0.3 s scroll, so the settled report has arrived by the check.
    StepSeconds(0.5f);
    EXPECT_EQ(settled, 4);
    // Scrolling moves the cells themselves, so the chosen one ends at offset 0, the centre.
    EXPECT_NEAR(car->cells[4]->anchoredPosition.x, 0.0f, 1e-3);
}

}  // namespace
}  // namespace engine
