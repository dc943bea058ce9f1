// The duel scene as a whole: the match starts with two duelists on an arena, the opponent to
// the right facing left, and the intro hands over to gameplay.
#include <gtest/gtest.h>

#include "engine/anim/skeleton_renderer.h"
#include "game/duel/data_player_public.h"
#include "game/duel/map_controller.h"
#include "game/duel/scene_state_controller.h"
#include "game/hub/object_pool_manager.h"
#include "game/weapons/weapon_controller.h"
#include "game/weapons/weapon_launch.h"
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

// Projectiles live under the match's root while it runs; once the scene is gone the hub's pools
// hold no parent from it, and the next match's projectiles go under the next root.
TEST_F(DuelTest, LaunchedProjectilesAreParentedUnderTheSceneRoot) {
    StartDuel(TYPE_MODE::AI_OFFLINE, 3, 16);
    ASSERT_NE(SceneGameManager::instance, nullptr);
    engine::Object* root = SceneGameManager::instance->gameObject();
    WeaponController* shot = LaunchWeapon(*Player(0), 40.0f, 12.0f);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->gameObject()->parent(), root);
    EXPECT_TRUE(shot->gameObject()->activeSelf());

    Load(kSceneLobby);
    ASSERT_NE(DataManager::instance, nullptr);
    EXPECT_EQ(DataManager::instance->poolManger->sceneRoot(), nullptr);

    StartDuel(TYPE_MODE::AI_OFFLINE, 3, 16);
    ASSERT_NE(SceneGameManager::instance, nullptr);
    engine::Object* nextRoot = SceneGameManager::instance->gameObject();
    WeaponController* next = LaunchWeapon(*Player(0), 40.0f, 12.0f);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject()->parent(), nextRoot);
}

}  // namespace
}  // namespace parabola::testing
