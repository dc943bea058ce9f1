// The arenas: enough zones in order, platforms that enclose every zone so every shot ends on
// something, the three lists, and scenery that follows the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "content/arenas/arena_catalogue.h"
#include "content/arenas/arena_visuals.h"
#include "content/arenas/parallax_layer.h"
#include "content/heroes/hero_figures.h"
#include "content/sandboxes.h"
#include "engine/app/sandbox.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer2d.h"
#include "game/duel/standing_room.h"
#include "tests/game/duel/platform_world.h"
#include "tests/support/engine_fixture.h"

namespace parabola {
namespace {

using engine::Vec2;

constexpr int kDistMinTwoPlayer = 2;  // the match keeps this many zones between the duelists

// The parameter is an index into AllArenas(), so an arena added to that list goes through every
// test of this suite without further work here.
class EveryArena : public ::testing::TestWithParam<int> {
  protected:
    const ArenaData& arena() const { return *AllArenas()[size_t(GetParam())]; }
};

TEST_P(EveryArena, HasTenOrMoreZonesOrderedLeftToRight) {
    const auto& zones = arena().listElementSpawn;
    ASSERT_GE(zones.size(), 10u) << arena().name;
    for (size_t i = 0; i < zones.size(); ++i) {
        // A zone must have width and be level, and the strict comparison with the next zone
        // demands a real gap: neighbours that merely touch fail.
        EXPECT_LT(zones[i].transMin.x, zones[i].transMax.x) << i;
        EXPECT_FLOAT_EQ(zones[i].transMin.y, zones[i].transMax.y) << i;
        if (i + 1 < zones.size()) {
            EXPECT_LT(zones[i].transMax.x, zones[i + 1].transMin.x) << i;
        }
    }
    // Placement draws the opponent at least two zones right of any of the first zones.
    EXPECT_GE(arena().numberGetPlayerFisrt, 1);
    // With three first zones the last has index 2, and its opponent needs index 4, so at least
    // five zones are required: 5 > 3 - 1 + 2.
    EXPECT_GT(int(zones.size()), arena().numberGetPlayerFisrt - 1 + kDistMinTwoPlayer);
}

TEST_P(EveryArena, PlatformsEncloseEveryZone) {
    const ArenaData& a = arena();
    const auto& zones = a.listElementSpawn;
    // The outer edges come from the first and last zone, which is right only while the zones run
    // from left to right, as the test above requires.
    float left = zones.front().transMin.x, right = zones.back().transMax.x;
    float lowest = 1e9f, highest = -1e9f;
    for (const auto& z : zones) {
        lowest = std::min(lowest, z.transMin.y);
        highest = std::max(highest, z.transMin.y);
    }
    // Each flag is set once any single platform meets the whole condition for its role; several
    // partial platforms do not add up to one.
    bool ground = false, wallL = false, wallR = false, ceiling = false;
    for (const auto& p : a.platforms) {
        EXPECT_EQ(p.tag, "FlatFrom");
        EXPECT_LT(p.min.x, p.max.x);
        EXPECT_LT(p.min.y, p.max.y);
        switch (p.role) {
            case PlatformRole::Ground:
                // One ground piece has to span the camera's full horizontal range and lie no
                // higher than the lowest zone, so a shot that drops anywhere in view lands on it.
                ground |= p.max.y <= lowest && p.min.x <= a.cameraMin.x && p.max.x >= a.cameraMax.x;
                break;
            case PlatformRole::Wall:
                // Beyond the camera's reach, and tall enough to meet the ceiling.
                wallL |= p.max.x <= left && p.max.x < a.cameraMin.x;
                wallR |= p.min.x >= right && p.min.x > a.cameraMax.x;
                break;
            case PlatformRole::Ceiling:
                ceiling |= p.min.y > a.cameraMax.y + 8.0f;
                break;
            // Ledges play no part in enclosing the arena; they matter only in the check that every
            // zone has a platform under it.
            case PlatformRole::Ledge:
                break;
        }
    }
    EXPECT_TRUE(ground) << a.name;
    EXPECT_TRUE(wallL) << a.name;
    EXPECT_TRUE(wallR) << a.name;
    EXPECT_TRUE(ceiling) << a.name;
    // The walls reach the ceiling, so there is no gap to fly out through.
    for (const auto& p : a.platforms) {
        if (p.role != PlatformRole::Wall) continue;
        for (const auto& q : a.platforms) {
            if (q.role == PlatformRole::Ceiling) {
                // Every wall is compared with every ceiling, so one short wall fails even when
                // another on the same side is tall enough.
                EXPECT_GE(p.max.y, q.min.y);
            }
        }
        EXPECT_LE(p.min.y, 0.0f);
    }
    // Every zone stands on the top of some platform that spans it.
    for (const auto& z : zones) {
        // One platform must carry the zone from end to end; two that meet in the middle do not
        // count. The small tolerance absorbs float rounding in the heights.
        bool standing = std::any_of(a.platforms.begin(), a.platforms.end(), [&](const auto& p) {
            return std::abs(p.max.y - z.transMin.y) < 1e-4f && p.min.x <= z.transMin.x &&
                   p.max.x >= z.transMax.x;
        });
        EXPECT_TRUE(standing) << a.name << " zone at " << z.transMin.x;
    }
    // Together with the ceiling rule this leaves headroom: zones stay less than 6 above the
    // camera's top and the accepted ceiling starts more than 8 above it, so over 2 units remain
    // between them.
    EXPECT_LT(highest, a.cameraMax.y + 6.0f);
}

TEST_P(EveryArena, TutorialSpotsStandInsideTheZonesLocalOnTheLeft) {
    const ArenaData& a = arena();
    // The zone's ends count as inside, while the height must match the zone's floor within
    // rounding.
    auto inZone = [&](Vec2 p) {
        return std::any_of(a.listElementSpawn.begin(), a.listElementSpawn.end(), [&](auto& z) {
            return p.x >= z.transMin.x && p.x <= z.transMax.x &&
                   std::abs(p.y - z.transMin.y) < 1e-4f;
        });
    };
    EXPECT_TRUE(inZone(a.posTutPlaye1));
    EXPECT_TRUE(inZone(a.posTutPlaye2));
    EXPECT_LT(a.posTutPlaye1.x, a.posTutPlaye2.x);
}

TEST_P(EveryArena, EverySpotOfEveryZoneLeavesRoomToShoot) {
    // A duelist placed against a ledge's face would launch every projectile into it.
    const ArenaData& a = arena();
    // The world holds the arena's platforms and nothing else, so a failure points at the layout
    // and not at another collider.
    engine::PhysicsWorld world;
    for (const PlatformBox& p : a.platforms)
        testing::AddPlatform(world, p.min, p.max, p.tag);
    for (const ElementSpawnPlayer& z : a.listElementSpawn)
        for (int i = 0; i <= 4; ++i) {
            // Five evenly spaced spots including both ends: a zone from 4 to 6 is tried at 4, 4.5,
            // 5, 5.5 and 6. The ends matter most, since a ledge's face is nearest there.
            const Vec2 feet{z.transMin.x + (z.transMax.x - z.transMin.x) * float(i) / 4.0f,
                            z.transMin.y};
            EXPECT_TRUE(HasStandingRoom(world, feet)) << a.name << " at " << feet.x;
        }
}

// Range leaves out its end value, so the indices run from 0 to size - 1. The list is read before
// any test starts, so it must not depend on a fixture's setup.
INSTANTIATE_TEST_SUITE_P(Arenas, EveryArena, ::testing::Range(0, int(AllArenas().size())));

TEST(ArenaLists, HaveEnoughDistinctArenasAndThemes) {
    EXPECT_GE(ListArenasTutorial().size(), 2u);
    EXPECT_GE(ListArenasEasy().size(), 3u);
    EXPECT_GE(ListArenasFull().size(), 5u);
    // The set compares addresses, so the lists must point at the catalogue's own arenas; an
    // identical copy would fail.
    std::set<const ArenaData*> all(AllArenas().begin(), AllArenas().end());
    std::set<std::string> names;
    std::set<int> themes;
    for (const auto* list : {&ListArenasTutorial(), &ListArenasEasy(), &ListArenasFull()}) {
        // Started afresh for each list: an arena may belong to several lists but may appear only
        // once in each.
        std::set<const ArenaData*> inList;
        for (const ArenaData* a : *list) {
            // Asserted rather than expected, because the lines below read the arena's name through
            // this pointer.
            ASSERT_NE(a, nullptr);
            EXPECT_TRUE(all.count(a)) << a->name;
            EXPECT_TRUE(inList.insert(a).second) << "twice in one list: " << a->name;
        }
    }
    for (const ArenaData* a : AllArenas()) {
        // Names must be unique because the arena sandbox's thumbnails are looked up by name; with
        // a duplicate, one thumbnail could stand in for a missing one.
        EXPECT_TRUE(names.insert(a->name).second) << a->name;
        themes.insert(int(a->theme));
    }
    EXPECT_GE(themes.size(), 5u);
}

TEST(ArenaLists, MakeArenaKeepsZonesPlaceableForShortLayouts) {
    ArenaData a = MakeArena("Short", ArenaTheme::Meadow, std::vector<float>(5, 0.0f), 3);
    // Uses the count stored in the finished arena, not the argument passed in. With five zones
    // that count may be at most 3, because 5 > 3 - 1 + 2 holds and 4 in its place would not.
    EXPECT_GT(int(a.listElementSpawn.size()), a.numberGetPlayerFisrt - 1 + kDistMinTwoPlayer);
}

TEST(ParallaxLayer, FollowsTheCameraByItsFactor) {
    ParallaxLayer layer;
    layer.basePosition = {1.0f, 2.0f};
    struct Case {
        float fx, fy, offset;
        Vec2 camera, expected;
    };
    // The position is the base plus camera times factor, with the offset added to x only. The
    // second row gives 1 + 10 * 1 + 0.5 = 11.5 and leaves y at 2; the third gives 1 - 8 * 0.5 = -3
    // and 2 + 4 * 0.25 = 3.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, {10.0f, 4.0f}, {1.0f, 2.0f}},
        {1.0f, 0.0f, 0.5f, {10.0f, 4.0f}, {11.5f, 2.0f}},
        {0.5f, 0.25f, 0.0f, {-8.0f, 4.0f}, {-3.0f, 3.0f}},
    };
    for (const auto& c : cases) {
        layer.factorX = c.fx;
        layer.factorY = c.fy;
        layer.offset = c.offset;
        Vec2 p = layer.PositionFor(c.camera);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
}

class ArenaSceneTest : public engine::testing::EngineTest {};

TEST_F(ArenaSceneTest, VisualsBuildTheSkyThatFollowsTheMainCamera) {
    engine::Object* cam = Make("Main Camera");
    cam->AddComponent<engine::CameraComponent>();
    const ArenaData& arena = *ListArenasFull().front();
    engine::Object* root = BuildArenaVisuals(scene(), arena);
    ASSERT_NE(root, nullptr);
    engine::Object* sky = root->Find("Sky");
    ASSERT_NE(sky, nullptr);
    ASSERT_NE(sky->GetComponent<engine::ShapeRenderer>(), nullptr);
    ASSERT_NE(sky->GetComponent<ParallaxLayer>(), nullptr);
    engine::Object* platforms = root->Find("Platforms");
    ASSERT_NE(platforms, nullptr);
    EXPECT_FALSE(platforms->GetComponent<engine::ShapeRenderer>()->shapes.empty());
    cam->transform.localPosition = {20.0f, 3.0f};
    // The camera moves after the visuals are built, and the layer follows during a frame, so one
    // step is needed before its position is read.
    Step();
    // This is what the layer's formula gives for a base x of 0 and a horizontal factor of 1: the
    // sky keeps pace with the camera, shifted by the arena's offset.
    EXPECT_FLOAT_EQ(sky->transform.localPosition.x, 20.0f + arena.offset);
    // Platforms are world-fixed.
    EXPECT_FLOAT_EQ(platforms->transform.localPosition.x, 0.0f);
}

TEST_F(ArenaSceneTest, SandboxesBuildEveryHeroAndEveryArena) {
    engine::SandboxRegistry registry;
    RegisterContentSandboxes(registry);
    ASSERT_TRUE(registry.Has("heroes"));
    ASSERT_TRUE(registry.Has("arenas"));
    // The sandbox scenes have to be known to the scene manager before they can be loaded by name.
    registry.RegisterScenes(engine.scenes());
    engine.scenes().LoadScene(engine::SandboxRegistry::SceneName("heroes"));
    // LoadScene only requests the change; applying the pending load makes it happen now, so the
    // objects read below belong to the new scene.
    engine.scenes().ApplyPendingLoad();
    Step(2);
    int figures = 0;
    for (const auto& o : scene().objects())
        if (auto* f = o->GetComponent<HeroFigureRenderer>()) {
            ++figures;
            EXPECT_NE(f->animation.data(), nullptr);
            // An entry on track 0 shows that the figure is playing an animation, not merely that
            // its data was loaded.
            EXPECT_NE(f->animation.state().GetCurrent(0), nullptr);
        }
    // Each object adds at most one figure, so a hero left out or built twice changes the total.
    EXPECT_EQ(figures, kHeroCount);
    engine.scenes().LoadScene(engine::SandboxRegistry::SceneName("arenas"));
    engine.scenes().ApplyPendingLoad();
    Step();
    for (const ArenaData* a : AllArenas())
        EXPECT_NE(scene().Find("Thumbnail " + a->name), nullptr) << a->name;
}

}  // namespace
}  // namespace parabola
