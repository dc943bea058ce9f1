// The small scene behaviours as the game builds them: the arena's smoke and clouds, the chat's
// self-hiding bubbles, the achievement bubble from the hub's template and the hero's opening
// animation.
#include <gtest/gtest.h>

#include <optional>

#include "app/result_and_progression.h"
#include "content/arenas/arena_effects.h"
#include "content/heroes/hero_figures.h"
#include "engine/anim/line_renderer_2d.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_screen.h"
#include "game/effects/auto_hide_object.h"
#include "game/effects/cloud_move.h"
#include "game/effects/score_bubble.h"
#include "game/effects/skeleton_animation_sequence.h"
#include "game/effects/smoke_controller.h"
#include "game/hub/data_manager.h"
#include "tests/support/engine_fixture.h"

namespace parabola::testing {
namespace {

using engine::Vec2;

// Adds nothing to EngineTest but a name. Its tests build their objects with Make and move time by
// hand, Step by whole frames and StepSeconds by a span of time.
class EffectsTest : public engine::testing::EngineTest {};

// The count starts at two and gains one point per 0.25 s, so ten points need eight updates, 2 s in
// all. The check before the loop is made after a single frame, ahead of the first update.
TEST_F(EffectsTest, SmokeStartsWithTwoPointsAndGrowsOneEveryQuarterSecondUpToTen) {
    engine::Object* layer = Make("Layer");
    layer->transform.localPosition = {3.0f, 1.0f};
    engine::Object* o = AddSmoke(scene(), layer, {1.0f, 2.0f}, 0, 0.5f, {200, 200, 200, 255});
    auto* line = o->GetComponent<engine::LineRenderer2D>();
    Step(1);
    EXPECT_EQ(line->line.points.size(), 2u);
    // Half-way between two updates, so frame rounding cannot tip the count.
    StepSeconds(0.125f);
    for (size_t expected = 3; expected <= 10; ++expected) {
        StepSeconds(0.25f);
        EXPECT_EQ(line->line.points.size(), expected) << "after " << expected - 2 << " updates";
    }
    // Another second covers four more update intervals, yet the line must keep its ten points.
    StepSeconds(1.0f);
    EXPECT_EQ(line->line.points.size(), 10u) << "never more than ten";
    // The first point sits on the emitter (in the world), the others have risen above it.
    const Vec2 emitter{4.0f, 3.0f};
    // Points are held in world space: the layer at (3, 1) plus the local offset (1, 2) gives (4,
    // 3). Smoke also drifts sideways, so every later point must be to the right of the emitter as
    // well as above it.
    EXPECT_NEAR(line->line.points[0].x, emitter.x, 1e-4f);
    EXPECT_NEAR(line->line.points[0].y, emitter.y, 1e-4f);
    for (size_t i = 1; i < line->line.points.size(); ++i) {
        EXPECT_GT(line->line.points[i].y, emitter.y) << i;
        EXPECT_GT(line->line.points[i].x, emitter.x) << i;
    }
    // Older points have risen further.
    EXPECT_GT(line->line.points[9].y, line->line.points[2].y);
}

TEST_F(EffectsTest, SmokeFollowsAMovingEmitter) {
    engine::Object* layer = Make("Layer");
    engine::Object* o = AddSmoke(scene(), layer, {}, 0, 0.5f, {200, 200, 200, 255});
    auto* line = o->GetComponent<engine::LineRenderer2D>();
    // Ten points take 2 s, so after 3 s the line is full and points[9], read below, exists.
    StepSeconds(3.0f);
    layer->transform.localPosition = {-5.0f, 0.0f};
    Step(1);
    // Point 0 has to reach the emitter in the very next frame, while the oldest point must not be
    // dragged along by the layer's move to x -5.
    EXPECT_NEAR(line->line.points[0].x, -5.0f, 1e-4f);
    EXPECT_GT(line->line.points[9].x, -1.0f) << "old smoke stays where it was let go";
}

// The delay belongs to an activation, not to the object's lifetime. With a 1 s delay, 0.6 s before
// the switch and 0.6 s after it would already hide a bubble whose clock was not reset. Hiding only
// deactivates the object, so the same pointer can be activated again.
TEST_F(EffectsTest, AReactivatedAutoHideStartsAFullNewDelay) {
    engine::Object* o = Make("Bubble");
    o->AddComponent<AutoHideObject>()->timeHide = 1.0f;
    StepSeconds(0.6f);
    ASSERT_TRUE(o->activeSelf());
    o->SetActive(false);
    o->SetActive(true);
    StepSeconds(0.6f);
    EXPECT_TRUE(o->activeSelf()) << "1.2 s after the first activation, 0.6 s after the second";
    StepSeconds(0.5f);
    EXPECT_FALSE(o->activeSelf());
    // Reactivated once hidden, it hides again after the whole delay.
    o->SetActive(true);
    StepSeconds(0.9f);
    EXPECT_TRUE(o->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(EffectsTest, CloudsStepPerFrameAndWrapToTheirStart) {
    engine::Object* sky = Make("Sky");
    engine::Object* cloud =
        AddDriftingCloud(scene(), sky, {0.0f, 5.0f}, -0.05f, 2.0f, 1.0f, {255, 255, 255, 255});
    // Three short and three long frames add up to 0.2 s, but the cloud moves 0.01 per frame
    // whatever the length: six frames give -0.06. Motion scaled by frame time would end elsewhere.
    Step(3, 1.0f / 60.0f);
    Step(3, 1.0f / 20.0f);
    EXPECT_NEAR(cloud->transform.localPosition.x, -0.06f, 1e-5f) << "six frames, any length";
    // The cloud is already beyond its left limit of -0.05, and the next frame puts it at exactly
    // 2.0 without also taking a step. The frame after that moves it on to 1.99. The wrap goes to
    // the 2.0 passed in, not to the x of 0 where the cloud was placed.
    Step(1);
    EXPECT_NEAR(cloud->transform.localPosition.x, 2.0f, 1e-5f) << "past its left end: back";
    EXPECT_NEAR(cloud->transform.localPosition.y, 5.0f, 1e-5f);
    Step(1);
    EXPECT_NEAR(cloud->transform.localPosition.x, 1.99f, 1e-5f);
}

// Supplies what a bubble needs before it can be made: the registered templates and a hub in the
// scene.
class ScoreBubbleTest : public engine::testing::EngineTest {
  protected:
    ScoreBubbleTest() {
        RegisterResultAndProgression(engine.templates);
        CreateDataHub(scene());
    }
    // The pinned screen size is static state that outlives the fixture, so it is released here;
    // otherwise later tests would run on the last size pinned.
    ~ScoreBubbleTest() override { engine::UiScreen::Pin(std::nullopt); }
    ScoreBubble* Bubble(Vec2 screen, Vec2 at) {
        // The size has to be pinned first, because the bubble chooses its reference and match
        // while it is being made.
        engine::UiScreen::Pin(screen);
        return ScoreBubble::Bubbling(nullptr, nullptr, "Head Hunter", "+ 50 coins", at);
    }
};

// Scaled as the result layer it floats over: the reference of the orientation, matched on the
// side that keeps the whole reference on screen (the height on a screen wider than it).
TEST_F(ScoreBubbleTest, ABubbleTakesTheReferenceOfTheOrientationItIsMadeIn) {
    struct Case {
        Vec2 screen;
        Vec2 reference;
        float match;
    };
    // The smaller of the two ratios decides, and a tie goes to the width. 900x1280 gives 1.25 by
    // width and 1.0 by height, so match is 1; 1024x768 gives 0.8 and about 1.07, so match is 0;
    // 1080x1920 gives 1.5 both ways, so match is 0.
    for (const Case& c :
         {Case{{1080, 1920}, {720, 1280}, 0.0f}, Case{{1080, 2400}, {720, 1280}, 0.0f},
          Case{{900, 1280}, {720, 1280}, 1.0f}, Case{{1920, 1080}, {1280, 720}, 0.0f},
          Case{{1024, 768}, {1280, 720}, 0.0f}, Case{{2560, 1080}, {1280, 720}, 1.0f}}) {
        ScoreBubble* b = Bubble(c.screen, {100, 200});
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->canvasScale, nullptr);
        EXPECT_EQ(b->canvasScale->referenceResolution.x, c.reference.x) << c.screen.x;
        EXPECT_EQ(b->canvasScale->referenceResolution.y, c.reference.y) << c.screen.x;
        EXPECT_EQ(b->canvasScale->matchWidthOrHeight, c.match) << c.screen.x;
        EXPECT_EQ(b->txtNameAchive->text, "Head Hunter");
        EXPECT_EQ(b->txtAmount->text, "+ 50 coins");
    }
}

TEST_F(ScoreBubbleTest, APortraitBubbleIsPlacedInCanvasUnitsAndRemovesItselfAfterItsAnimation) {
    // 1920 pixels over a 1280-unit height: 1.5 pixels per unit.
    ScoreBubble* b = Bubble({1080, 1920}, {540, 960});
    ASSERT_NE(b, nullptr);
    // The position is passed in pixels and stored in canvas units: 540 / 1.5 = 360 and 960 / 1.5 =
    // 640.
    EXPECT_NEAR(b->transformChild->anchoredPosition.x, 360.0f, 1e-3f);
    EXPECT_NEAR(b->transformChild->anchoredPosition.y, 640.0f, 1e-3f);
    // Counts live bubbles in the scene rather than reading b, which must not be touched once the
    // bubble has removed itself. Objects marked destroyed are skipped, even if the list still
    // holds them.
    auto bubbles = [&] {
        int n = 0;
        for (auto& o : scene().objects())
            if (!o->IsDestroyed() && o->GetComponent<ScoreBubble>()) ++n;
        return n;
    };
    // The two checks fall at 1.8 s and 2.2 s, so the bubble's life must end between them.
    StepSeconds(1.8f);
    EXPECT_EQ(bubbles(), 1);
    StepSeconds(0.4f);
    EXPECT_EQ(bubbles(), 0) << "gone once its animation has played";
}

TEST_F(ScoreBubbleTest, WithoutAHubThereIsNoBubble) {
    // Takes away the hub the fixture made and lets a frame pass, after which a request for a
    // bubble must give null instead of failing.
    if (DataManager::instance) scene().Destroy(DataManager::instance->gameObject());
    Step(1);
    EXPECT_EQ(Bubble({1280, 720}, {0, 0}), nullptr);
}

TEST_F(EffectsTest, AFigurePlaysItsOpeningOnceThenLoopsOnEveryActivation) {
    engine::SkeletonAnimation figure(HeroSkeletonData(1));
    engine::Object* o = Make("Figure");
    // Inactive while it is being set up, so that the activation that starts the opening comes
    // after both names and the figure are in place.
    o->SetActive(false);
    auto* seq = o->AddComponent<SkeletonAnimationSequence>();
    seq->startAnim = "victory";
    seq->loopAnim = "idle";
    seq->graphic = &figure;
    o->SetActive(true);
    // Asks for the track's entry anew each time, since the change from opening to loop replaces
    // it.
    auto current = [&] { return figure.state().GetCurrent(0); };
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->name, "victory");
    EXPECT_FALSE(current()->loop);
    // The figure is advanced directly, not through scene frames. The limit of 600 updates, 10 s,
    // makes an opening that never ends fail the next check instead of hanging the test.
    for (int i = 0; i < 600 && current()->name == "victory"; ++i)
        figure.Update(1.0f / 60.0f);
    EXPECT_EQ(current()->name, "idle");
    EXPECT_TRUE(current()->loop);
    figure.Update(5.0f);
    EXPECT_EQ(current()->name, "idle") << "the loop stays";
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(current()->name, "victory") << "a new activation opens again";
}

}  // namespace
}  // namespace parabola::testing
