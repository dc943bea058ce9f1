// What a duelist stands on and what a shot lands on is what the player sees: across every arena
// the top of the drawn platforms is the top of their colliders, as the match builds both.
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "content/arenas/arena_catalogue.h"
#include "content/game_content.h"
#include "engine/physics/physics_scene.h"
#include "engine/render/renderer2d.h"
#include "game/duel/map_controller.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

class ArenaPlatformDrawing : public engine::testing::EngineTest,
                             public ::testing::WithParamInterface<int> {};

// The highest point that the platform layer paints over x.
float DrawnTopAt(const engine::ShapeRenderer& r, float x) {
    float top = -1e9f;
    for (const auto& s : r.shapes) {
        const auto* poly = std::get_if<engine::ShapeRenderer::Polygon>(&s.geometry);
        if (!poly || s.color.a == 0) continue;
        float lo = 1e9f, hi = -1e9f, up = -1e9f;
        for (engine::Vec2 p : poly->points) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
            up = std::max(up, p.y);
        }
        if (x > lo && x < hi) top = std::max(top, up);
    }
    return top;
}

TEST_P(ArenaPlatformDrawing, DrawnTopsAreColliderTops) {
    InstallGameContent();  // the scenery builders, as the game's start-up installs them
    const ArenaData& arena = *AllArenas()[size_t(GetParam())];
    MapController* map = BuildArena(scene(), arena);
    ASSERT_NE(map, nullptr);
    engine::Object* drawn = map->gameObject()->Find("Platforms");
    ASSERT_NE(drawn, nullptr);
    const auto* painter = drawn->GetComponent<engine::ShapeRenderer>();
    engine::PhysicsWorld& world = engine::PhysicsScene::Of(scene()).world;
    int samples = 0;
    // Across the camera's reach, away from each ledge's vertical faces.
    for (float x = arena.cameraMin.x; x <= arena.cameraMax.x; x += 0.37f) {
        auto hit = world.Raycast({x, 40.0f}, {0.0f, -1.0f}, 80.0f);
        ASSERT_TRUE(hit.has_value()) << arena.name << " x " << x;
        bool nearFace = false;
        for (const PlatformBox& p : arena.platforms)
            nearFace |= std::min(std::abs(x - p.min.x), std::abs(x - p.max.x)) < 0.1f;
        if (nearFace) continue;
        EXPECT_NEAR(DrawnTopAt(*painter, x), hit->point.y, 0.01f) << arena.name << " x " << x;
        ++samples;
    }
    EXPECT_GT(samples, 100);
}

INSTANTIATE_TEST_SUITE_P(Arenas, ArenaPlatformDrawing,
                         ::testing::Range(0, int(AllArenas().size())));

}  // namespace
}  // namespace parabola
