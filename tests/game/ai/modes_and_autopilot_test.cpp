// The try-a-hero duel against the offline rules, the apple mode standing still, the friends
// duel's two humans, and autopilot matches played to their end.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/ai/autopilot.h"
#include "game/ai/decide_shot_offline_state.h"
#include "game/ai/shot_rules.h"
#include "game/duel/scene_state_controller.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/modes/duel_mode_controllers.h"
#include "tests/game/ai/ai_duel_fixture.h"

namespace parabola::testing {
namespace {

using namespace match_keys;

// Both modes read the same streak, so a streak of 3 gives a bonus of 15 in each. They differ in
// the tutorial and in who writes the streak: a win leaves it at 3 after TRY_HEROES and raises it
// to 4 after AI_OFFLINE.
TEST_F(AiDuelTest, TryHeroesUsesOfflineRulesButNotTheOfflineOnlyOnes) {
    // The offline streak feeds the try-a-hero AI's chance as it feeds the offline one.
    records.SetInt(kNumberWin, 0);
    records.SetInt(kWinComboOffline, 3);
    for (TYPE_MODE mode : {TYPE_MODE::AI_OFFLINE, TYPE_MODE::TRY_HEROES}) {
        StartDuel(mode, 4, 9);
        auto* decide = AiState<DecideShotOfflineState>(AiMachine()->decideShotState);
        ASSERT_NE(decide, nullptr);
        EXPECT_EQ(decide->GetRateBonusOntargetComboWin(), 15) << int(mode);
        // The tutorial placement is for AI_OFFLINE alone.
        EXPECT_EQ(Match()->isTutorial, mode == TYPE_MODE::AI_OFFLINE) << int(mode);
    }
    // Streak counting at the end of the match is for AI_OFFLINE alone.
    StartDuel(TYPE_MODE::TRY_HEROES, 4, 9);
    Match()->RequestEndGame(true, 0);
    EXPECT_EQ(records.GetInt(kWinComboOffline), 3);
    StartDuel(TYPE_MODE::AI_OFFLINE, 4, 9);
    Match()->RequestEndGame(true, 0);
    EXPECT_EQ(records.GetInt(kWinComboOffline), 4);
}

// In FRIENDS neither duelist has an AI machine, and each player's id equals its place in the list.
// APPLE has a scene controller but an empty player list, so Player must not be called there.
TEST_F(AiDuelTest, FriendsHasTwoHumansAndAppleNobody) {
    records.SetInt(kNumberWin, 3);
    StartDuel(TYPE_MODE::FRIENDS, 4, 9);
    ASSERT_EQ(Match()->listPlayer.size(), 2u);
    for (int id : {0, 1}) {
        EXPECT_EQ(dynamic_cast<StateAIOnlineController*>(Player(id)->stateController), nullptr);
        EXPECT_EQ(Player(id)->parameterPlayer.idPlayer, id);
    }
    StartDuel(TYPE_MODE::APPLE, 4, 9);
    ASSERT_NE(dynamic_cast<SceneAppleController*>(Match()), nullptr);
    EXPECT_TRUE(Match()->listPlayer.empty());
    // Keeps the state object itself, so the check after 5 s fails if the scene has moved to
    // another state.
    StateFsm* before = Match()->sceneStateController->currentState;
    StepSeconds(5.0f);
    EXPECT_EQ(Match()->sceneStateController->currentState, before) << "nothing advances";
}

// Turns the global autopilot switch on for the life of the fixture. It has to be on before
// StartDuel, which creates the players and picks their controllers, and off again afterwards so
// that later tests get ordinary duelists.
class AutopilotTest : public AiDuelTest {
  protected:
    AutopilotTest() { SetAutopilot(true); }
    ~AutopilotTest() override { SetAutopilot(false); }

    // Plays until the match asks to end; the winner id, or -1 when it did not end in time.
    int PlayToTheEnd(float maxSeconds) {
        int winner = -1;
        EventManagerIngame::instance->RequestEndGame.Add(this, 98,
                                                         [&](bool, int id) { winner = id; });
        // Steps of 1/30 s make 900 s a limit of 27000 frames; the loop stops early once the
        // handler has stored a winner id of 0 or 1.
        const int frames = int(maxSeconds * 30.0f);
        for (int i = 0; i < frames && winner < 0; ++i)
            Step(1, 1.0f / 30.0f);
        return winner;
    }
};

TEST_F(AutopilotTest, ComputerAgainstComputerPlaysAnOfflineMatchToItsEnd) {
    records.SetInt(kNumberWin, 3);
    StartDuel(TYPE_MODE::AI_OFFLINE, 4, 9);
    EXPECT_NE(dynamic_cast<PlayerAutopilotController*>(Player(0)), nullptr);
    const int winner = PlayToTheEnd(900.0f);
    EXPECT_TRUE(winner == 0 || winner == 1) << "the match never ended";
    // The computer's own turn leaves numberShot at 0, so a count above 0 shows that the autopilot
    // fires the way a player does.
    EXPECT_GT(Player(0)->parameterPlayer.numberShot, 0) << "fired through the human path";
}

// Player 1 is a human seat in this mode, so it gets an autopilot too and its shots are counted.
TEST_F(AutopilotTest, BothFriendsAreDrivenAndTheMatchEnds) {
    records.SetInt(kNumberWin, 3);
    StartDuel(TYPE_MODE::FRIENDS, 4, 9);
    EXPECT_NE(dynamic_cast<PlayerAutopilotController*>(Player(0)), nullptr);
    EXPECT_NE(dynamic_cast<PlayerAutopilotController*>(Player(1)), nullptr);
    const int winner = PlayToTheEnd(900.0f);
    EXPECT_TRUE(winner == 0 || winner == 1) << "the match never ended";
    EXPECT_GT(Player(1)->parameterPlayer.numberShot, 0);
}

}  // namespace
}  // namespace parabola::testing

namespace parabola {
namespace {

// Takes 400 decisions with a fixed seed, alternating the shooter between x = -6 and x = 6, and
// checks that the drag strength gives exactly the speed that reaches the aim point. For a hit at
// 45 degrees over 12 units across and 1 down, that speed is about 10.4, a magnitudeForce of about
// 1.53 at rate 6.8.
TEST(AutopilotShotTest, DragCarriesTheShotToItsAimPointOnEitherSide) {
    const ConfigAI config;
    InMemoryMatchRecords records;
    records.SetInt(match_keys::kNumberWin, 3);
    engine::Random random(11);
    const float g = 9.81f, rate = 6.8f, forceMax = 2.5f;
    for (int i = 0; i < 400; ++i) {
        const engine::Vec2 from{i % 2 ? 6.0f : -6.0f, 1.0f};
        const engine::Vec2 target{-from.x, 0.0f};
        const AutopilotShot shot =
            DecideAutopilotShot(config, records, random, from, target, g, rate, forceMax);
        const bool right = shot.aimPoint.x >= from.x;
        // engleShot is measured from the positive x axis, so a shot to the left at 150 has an
        // elevation of 30. The side is taken from the aim point, which a meant miss moves away
        // from the target.
        const float elevation = right ? shot.engleShot : 180.0f - shot.engleShot;
        EXPECT_GT(elevation, 0.0f);
        EXPECT_LT(elevation, 90.0f);
        if (shot.meantToHit) {
            EXPECT_EQ(shot.aimPoint.x, target.x);
        }
        const auto speed = SpeedToReach(from, shot.aimPoint, elevation, g);
        ASSERT_TRUE(speed.has_value());
        EXPECT_NEAR(shot.magnitudeForce * rate, *speed, 1e-3f);
    }
}

}  // namespace
}  // namespace parabola
