// The duel scene as a whole: the match starts with two duelists on an arena, the opponent to
// the right facing left, and the intro hands over to gameplay.
#include <gtest/gtest.h>

#include "engine/anim/skeleton_renderer.h"
#include "game/duel/data_player_public.h"
#include "game/duel/map_controller.h"
#include "game/duel/scene_state_controller.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

TEST_F(DuelTest, MatchStartsWithTwoDistinctHeroesFacingEachOther) {
    records.SetInt(match_keys::kNumberWin, 3);
    StartDuel(TYPE_MODE::AI_OFFLINE, 3, 16);
    ASSERT_NE(Match(), nullptr);
    ASSERT_EQ(Match()->listPlayer.size(), 2u);
    PlayerController* mine = Player(0);
    PlayerController* other = Player(1);
    EXPECT_EQ(mine->parameterPlayer.idCharacter, 3);
    EXPECT_EQ(other->parameterPlayer.idCharacter, 16);
    EXPECT_LT(mine->transform().position().x, other->transform().position().x);
    EXPECT_FALSE(mine->skeletonAnimation->animation.skeleton().flipX());
    EXPECT_TRUE(other->skeletonAnimation->animation.skeleton().flipX());
    ASSERT_NE(Match()->mapController, nullptr);
    EXPECT_EQ(SceneGameManager::instance->mapController, Match()->mapController);
}

}  // namespace
}  // namespace parabola::testing
