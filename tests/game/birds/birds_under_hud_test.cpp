// The hunt with its real HUD on each window shape: no bird flies up into the HUD's top row (the
// clock, the kills, the coins, the gems and the pause button), at the top of its bob with its
// wings up.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "app/game_module.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_screen.h"
#include "game/birds/bird_unit.h"
#include "game/birds/ui_in_game_bird.h"
#include "game/ui/ui_canvas_controller.h"
#include "tests/game/birds/birds_fixture.h"
#include "tests/game/foundation/window_shapes.h"

namespace parabola::testing {
namespace {

class BirdsUnderHudTest : public BirdsTest, public ::testing::WithParamInterface<engine::Vec2> {
  protected:
    BirdsUnderHudTest() { engine::UiScreen::Pin(GetParam()); }
    ~BirdsUnderHudTest() override { engine::UiScreen::Pin(std::nullopt); }

    // The lowest edge of the HUD's top row on screen, pixels, from its widgets' laid-out places.
    float HudBottom(UIInGameBird& hud) {
        const engine::Vec2 screen = engine::UiScreen::Size();
        hud.canvas->rootCanvas()->Layout(screen);
        const BirdHudView& v = hud.birdViews.Shown(screen.x > screen.y);
        float bottom = 0.0f;
        for (engine::Object* o :
             {v.btPause->gameObject(), v.txtTime->gameObject()->parent(),
              v.txtBirdDie->gameObject()->parent(), v.txtCoin->gameObject()->parent(),
              v.txtDiamond->gameObject()->parent()}) {
            EXPECT_TRUE(o->activeInHierarchy()) << o->name;
            bottom = std::max(bottom, o->GetComponent<engine::RectTransform>()->screenRect().max.y);
        }
        return bottom;
    }
};

TEST_P(BirdsUnderHudTest, NoBirdReachesTheHudsTopRow) {
    RegisterGameTemplates(engine.templates);
    StartHunt();
    UICanvasController* layers = UICanvasController::Instance();
    auto* hud = layers ? layers->GetLayer<UIInGameBird>() : nullptr;
    ASSERT_NE(hud, nullptr);
    const float hudBottom = HudBottom(*hud);
    ASSERT_GT(hudBottom, 0.0f);
    const engine::Camera& camera = Spawner()->mainCamera->camera;
    const float height = GetParam().y;
    // A world height as a screen row.
    auto row = [&](float y) {
        return (camera.position.y + camera.size - y) / (2.0f * camera.size) * height;
    };
    std::set<std::pair<BirdUnit*, float>> seen;  // a pooled bird flies again from elsewhere
    float highest = height;                      // the highest row a bird reached
    for (int frame = 0; frame < 60 * 25; ++frame) {
        Step();
        for (BirdUnit* b : Spawner()->listBirdLiving) {
            if (b->isDie) continue;
            seen.insert({b, b->posStart.y});
            highest = std::min(highest, row(b->posMaxY + BirdsSpawnManager::kBirdReach));
        }
    }
    EXPECT_GE(seen.size(), 15u) << "two waves and more";
    EXPECT_GE(highest, hudBottom) << "a bird's wings reach row " << highest << ", the HUD ends at "
                                  << hudBottom;
    // The band is not pushed down to the ground: birds still fly in the upper half of the view.
    EXPECT_LT(highest, 0.5f * height);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BirdsUnderHudTest, ::testing::ValuesIn(testing::WindowShapes()),
                         testing::WindowShapeName);

}  // namespace
}  // namespace parabola::testing
