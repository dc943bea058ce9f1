// Placing the duelists: the reach of a shot, points inside a zone, the opponent's zone with its
// distance rule and fallback, and the placement a match makes (normal and tutorial).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/random.h"
#include "game/duel/map_controller.h"
#include "game/duel/placement.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola {
namespace {

// Tests the placement functions on made-up zones first, then the positions that a started match
// really uses. EvenZones supplies the made-up row: zones one unit wide, a new one every step
// units, each half a unit higher, so with a step of 4 zone 3 spans x 12 to 13 at height 1.5. Fixed
// seeds make the random choices repeatable. The match tests work backwards, finding each duelist's
// zone from its position.
std::vector<ElementSpawnPlayer> EvenZones(int count, float step) {
    std::vector<ElementSpawnPlayer> zones;
    for (int i = 0; i < count; ++i)
        zones.push_back({{i * step, 0.5f * i}, {i * step + 1.0f, 0.5f * i}});
    return zones;
}

TEST(PlacementTest, RangeIsThatOfAFortyFiveDegreeShot) {
    // Horizontal speed v at 45 degrees: vertical speed v too, flight 2v/g, range 2v^2/g.
    EXPECT_FLOAT_EQ(RangeOfShot(10.0f, 9.81f), 200.0f / 9.81f);
    // Without gravity the formula would divide by zero; the function answers 0 instead.
    EXPECT_FLOAT_EQ(RangeOfShot(10.0f, 0.0f), 0.0f);
}

TEST(PlacementTest, PointInZoneStaysBetweenItsMarkersAtTheLowerMarkersHeight) {
    engine::Random random(3);
    // The markers differ widely in height, so a point taken between 1.5 and 9 would fail the exact
    // comparison below.
    ElementSpawnPlayer zone{{2.0f, 1.5f}, {3.0f, 9.0f}};
    for (int i = 0; i < 200; ++i) {
        engine::Vec2 p = PointInZone(zone, random);
        ASSERT_GE(p.x, 2.0f);
        ASSERT_LE(p.x, 3.0f);
        ASSERT_EQ(p.y, 1.5f);
    }
}

TEST(PlacementTest, OpponentZoneIsFarEnoughRightAndWithinReach) {
    auto zones = EvenZones(10, 4.0f);
    engine::Random random(11);
    for (int trial = 0; trial < 100; ++trial) {
        // The shooter stands at x 4.5 in zone 1 and the distance rule is 2, so zone 3 is the first
        // allowed. Zones 3 and 4 begin 7.5 and 11.5 units away, within the reach of 13; zone 5
        // begins 15.5 away and is out.
        int c = ChooseOpponentZone(zones, 1, 2, 4.5f, 13.0f, random);
        ASSERT_GE(c, 3);
        ASSERT_LT(zones[size_t(c)].transMin.x - 4.5f, 13.0f);  // zones 3 and 4 only
        ASSERT_LE(c, 4);
    }
}

TEST(PlacementTest, OutOfReachFallsBackToTheNearestAllowedZone) {
    auto zones = EvenZones(10, 4.0f);
    engine::Random random(5);
    // From zone 2 the first allowed zone is 4, which begins 8 units away against a reach of 1, so
    // no draw can succeed.
    EXPECT_EQ(ChooseOpponentZone(zones, 2, 2, 8.0f, 1.0f, random), 4);
    // The fallback costs exactly the counted draws.
    engine::Random replay(5);
    // Draws from the same range with the same seed; equal next values then show that both
    // generators have advanced equally far.
    for (int i = 0; i < kPlacementMaxDraws; ++i)
        replay.Range(4, 10);
    EXPECT_EQ(random.NextU64(), replay.NextU64());
}

using parabola::testing::DuelTest;

TEST_F(DuelTest, NormalPlacementKeepsTheLocalDuelistLeftAndTheOpponentFacingLeft) {
    for (TYPE_MODE mode : {TYPE_MODE::AI_OFFLINE, TYPE_MODE::FRIENDS, TYPE_MODE::TRY_HEROES}) {
        // Before the first win only the computer match is the tutorial.
        records.SetInt(match_keys::kNumberWin, mode == TYPE_MODE::AI_OFFLINE ? 8 : 0);
        StartDuel(mode, 1, 2);
        SceneController* match = Match();
        ASSERT_NE(match, nullptr);
        EXPECT_FALSE(match->isTutorial);
        const auto& zones = match->mapController->listElementSpawn;
        engine::Vec2 mine = Player(0)->transform().position();
        engine::Vec2 other = Player(1)->transform().position();
        EXPECT_EQ(mine.x, match->posStartPlayer1.x);
        // -1 means that the duelist stands in no zone, which the assertions below reject before
        // the value is used as an index.
        int a = -1, c = -1;
        for (size_t i = 0; i < zones.size(); ++i) {
            if (mine.x >= zones[i].transMin.x && mine.x <= zones[i].transMax.x) a = int(i);
            if (other.x >= zones[i].transMin.x && other.x <= zones[i].transMax.x) c = int(i);
        }
        ASSERT_GE(a, 0);
        ASSERT_GE(c, 0);
        // numberGetPlayerFisrt is an exclusive limit on the local duelist's zone index.
        EXPECT_LT(a, match->mapController->numberGetPlayerFisrt);
        EXPECT_GE(c, a + match->distMinTwoPlayer);
        EXPECT_EQ(mine.y, zones[size_t(a)].transMin.y);
        EXPECT_GT(match->distMax, 0.0f);
        EXPECT_TRUE(Player(1)->skeletonAnimation->animation.skeleton().flipX());
        EXPECT_FALSE(Player(0)->skeletonAnimation->animation.skeleton().flipX());
    }
}

TEST_F(DuelTest, FirstComputerMatchUsesTheTutorialSpotsAndAWeakOpponent) {
    records.SetInt(match_keys::kNumberWin, 0);
    StartDuel(TYPE_MODE::AI_OFFLINE, 1, 2);
    SceneController* match = Match();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->isTutorial);
    // Compared exactly, since the tutorial spots are fixed and involve no draw.
    EXPECT_EQ(Player(0)->transform().position(), match->mapController->posTutPlaye1);
    EXPECT_EQ(Player(1)->transform().position(), match->mapController->posTutPlaye2);
    EXPECT_FLOAT_EQ(Player(1)->parameterPlayer.hp, 35.0f);
    EXPECT_FLOAT_EQ(Player(1)->parameterPlayer.hpMax, Player(1)->dataShop.hp)
        << "the maximum stays the hero's";
    EXPECT_FLOAT_EQ(Player(0)->parameterPlayer.hp, Player(0)->dataShop.hp);
    EXPECT_TRUE(Player(1)->skeletonAnimation->animation.skeleton().flipX());
}

}  // namespace
}  // namespace parabola
