#include "game/duel/standing_room.h"

#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "game/foundation/string_helper.h"
#include "tests/game/duel/platform_world.h"

namespace parabola {
namespace {

// Ground with its top at y 0, plus whatever ledges a case adds.
class StandingRoomTest : public ::testing::Test {
  protected:
    StandingRoomTest() { Platform({-40.0f, -5.0f}, {40.0f, 0.0f}); }

    void Platform(engine::Vec2 min, engine::Vec2 max) { testing::AddPlatform(world, min, max); }

    engine::PhysicsWorld world;
};

TEST_F(StandingRoomTest, OpenGroundAndALowStepLeaveTheDuelistWhereItIs) {
    Platform({3.0f, 0.0f}, {6.0f, 0.25f});  // lower than the room's floor
    for (engine::Vec2 feet : {engine::Vec2{-10.0f, 0.0f}, engine::Vec2{2.0f, 0.0f}}) {
        EXPECT_TRUE(HasStandingRoom(world, feet));
        const engine::Vec2 spot = NearestStandingSpot(world, feet);
        EXPECT_FLOAT_EQ(spot.x, feet.x);
        EXPECT_FLOAT_EQ(spot.y, feet.y);
    }
}

TEST_F(StandingRoomTest, AtTheFootOfALedgeItGetsUpAStepAwayOnTheSameGround) {
    Platform({3.0f, 0.0f}, {6.0f, 2.2f});
    const engine::Vec2 feet{2.5f, 0.0f};
    ASSERT_FALSE(HasStandingRoom(world, feet));
    const engine::Vec2 spot = NearestStandingSpot(world, feet);
    EXPECT_TRUE(HasStandingRoom(world, spot));
    EXPECT_LT(spot.x, feet.x);  // away from the ledge, not over it
    EXPECT_GT(spot.x, feet.x - 2.0f);
    EXPECT_NEAR(spot.y, 0.0f, 1e-3f);
}

TEST_F(StandingRoomTest, OutOfAPitBetweenTwoLedgesItClimbsOntoTheNearerTop) {
    Platform({-4.0f, 0.0f}, {-0.6f, 1.8f});
    Platform({0.6f, 0.0f}, {6.0f, 2.4f});
    const engine::Vec2 feet{-0.5f, 0.0f};
    ASSERT_FALSE(HasStandingRoom(world, feet));
    const engine::Vec2 spot = NearestStandingSpot(world, feet);
    EXPECT_TRUE(HasStandingRoom(world, spot));
    EXPECT_NEAR(spot.y, 1.8f, 1e-3f);
    EXPECT_LT(spot.x, -0.6f - 0.3f);  // both feet on the top, not on its corner
}

TEST_F(StandingRoomTest, WithNowhereToStandInReachTheSpotStays) {
    Platform({-6.0f, 0.0f}, {-0.6f, 9.0f});  // too high to climb on either side
    Platform({0.6f, 0.0f}, {6.0f, 9.0f});
    const engine::Vec2 feet{0.0f, 0.0f};
    const engine::Vec2 spot = NearestStandingSpot(world, feet);
    EXPECT_FLOAT_EQ(spot.x, feet.x);
    EXPECT_FLOAT_EQ(spot.y, feet.y);
}

TEST_F(StandingRoomTest, KnockedOutOfReachItGetsUpWithinReachOnWhatIsThere) {
    Platform({16.0f, 0.0f}, {22.0f, 1.5f});  // a ledge where the reach ends
    const float opponentX = 0.0f, reach = 18.0f;
    // Knocked far to the right, onto the ground beyond the ledge.
    const engine::Vec2 spot = StandUpSpot(world, {30.0f, 0.0f}, opponentX, reach);
    EXPECT_LE(spot.x, opponentX + reach + 0.01f);
    EXPECT_NEAR(spot.y, 1.5f, 1e-3f);  // on the ledge, not inside it
    EXPECT_TRUE(HasStandingRoom(world, spot));
    // Within reach nothing moves; without a reach (no opponent) neither.
    for (float r : {reach, 0.0f}) {
        const engine::Vec2 near = StandUpSpot(world, {-8.0f, 0.0f}, opponentX, r);
        EXPECT_FLOAT_EQ(near.x, -8.0f);
        EXPECT_NEAR(near.y, 0.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace parabola
