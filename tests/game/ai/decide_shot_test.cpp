// The decision states inside a running duel: which rules each mode's opponent uses, the tutorial
// and tournament rules, the aim point, and the online probes with their fallback and time-out.
#include <gtest/gtest.h>

#include <cmath>

#include "game/ai/decide_shot_offline_state.h"
#include "game/ai/decide_shot_online_state.h"
#include "game/ai/decide_shot_tutonament_state.h"
#include "game/ai/player_ai_controllers.h"
#include "game/ai/shot_ai_state.h"
#include "game/foundation/event_manager_ingame.h"
#include "game/modes/duel_mode_controllers.h"
#include "game/modes/scene_ai_online_controller.h"
#include "tests/game/ai/ai_duel_fixture.h"

namespace parabola::testing {
namespace {

using namespace match_keys;

// Starts one duel per mode and tells the controllers and decision states apart by dynamic_cast.
// Only the FRIENDS duel has no AI machine on player 1, so AiMachine returns null there and the
// mode checks are skipped.
TEST_F(AiDuelTest, EachModeGetsItsControllerAndOpponentRules) {
    const struct {
        TYPE_MODE mode;
        bool aiOpponent;
    } cases[] = {{TYPE_MODE::AI_OFFLINE, true},
                 {TYPE_MODE::TRY_HEROES, true},
                 {TYPE_MODE::AI_ONLINE, true},
                 {TYPE_MODE::TOURNAMENT, true},
                 {TYPE_MODE::FRIENDS, false}};
    // With 0 wins an AI_OFFLINE duel becomes a tutorial match with rules of its own, so the record
    // starts above that.
    records.SetInt(kNumberWin, 3);
    for (const auto& c : cases) {
        StartDuel(c.mode, 4, 9);
        ASSERT_NE(Match(), nullptr);
        ASSERT_EQ(Match()->listPlayer.size(), 2u);
        auto* machine = AiMachine();
        EXPECT_EQ(machine != nullptr, c.aiOpponent) << int(c.mode);
        EXPECT_EQ(dynamic_cast<StateAIOnlineController*>(Player(0)->stateController), nullptr);
        if (!machine) continue;
        State* decide = machine->decideShotState;
        switch (c.mode) {
            case TYPE_MODE::AI_OFFLINE:
            case TYPE_MODE::TRY_HEROES:
                EXPECT_NE(dynamic_cast<SceneAIOfflineController*>(Match()), nullptr);
                EXPECT_NE(dynamic_cast<PlayerAIOfflineController*>(Player(1)), nullptr);
                // The tournament state is also a DecideShotOfflineState, so a cast to the offline
                // type alone would accept it. The two negative checks pin down the plain offline
                // rules.
                EXPECT_EQ(dynamic_cast<DecideShotOnlineState*>(decide), nullptr);
                EXPECT_EQ(dynamic_cast<DecideShotTutonamentState*>(decide), nullptr);
                EXPECT_NE(dynamic_cast<DecideShotOfflineState*>(decide), nullptr);
                EXPECT_EQ(Player(0)->gameObject()->name, "Player");
                EXPECT_EQ(Player(1)->gameObject()->name, "AI");
                break;
            case TYPE_MODE::AI_ONLINE:
                EXPECT_NE(dynamic_cast<SceneAIOnlineController*>(Match()), nullptr);
                EXPECT_NE(dynamic_cast<PlayerAIOnlineController*>(Player(1)), nullptr);
                EXPECT_NE(dynamic_cast<DecideShotOnlineState*>(decide), nullptr);
                break;
            case TYPE_MODE::TOURNAMENT:
                EXPECT_NE(dynamic_cast<SceneTutornamentsController*>(Match()), nullptr);
                EXPECT_NE(dynamic_cast<DecideShotTutonamentState*>(decide), nullptr);
                break;
            default:
                break;
        }
    }
}

TEST_F(AiDuelTest, TournamentOpponentComesFromTheRosterAtTheCurrentPlace) {
    records.SetInt(kNumberWin, 3);
    StartDuel(TYPE_MODE::TOURNAMENT, 4, 9);
    // StartDuel has already built a match, so the roster is filled in afterwards and the scene
    // loaded again to build the opponent from it. Index 3 counts from zero: 7, 13, 2, 18 makes
    // character 18, while player 0 keeps character 4.
    DataManager::instance->listIdCharacterTounament = {7, 13, 2, 18, 5};
    DataManager::instance->currentIndexEnemyTournament = 3;
    DataManager::instance->tournamentMode = static_cast<int>(TOURNAMENT_MODE::NORMAL);
    Load(kSceneAIOffline);
    Step();
    EXPECT_EQ(Player(0)->parameterPlayer.idCharacter, 4);
    EXPECT_EQ(Player(1)->parameterPlayer.idCharacter, 18);
    auto* machine = dynamic_cast<StateAITutonamentController*>(AiMachine());
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->typeTournament, static_cast<int>(TOURNAMENT_MODE::NORMAL));
    EXPECT_EQ(machine->indexEnemyTournament, 3);
    EXPECT_EQ(machine->totalCharacter, 7);
}

TEST_F(AiDuelTest, TutorialMatchAiNeverDecidesOnAHit) {
    records.SetInt(kNumberWin, 0);
    records.SetInt(kWinComboOffline, 20);  // would push the chance to its 60 % cap
    StartDuel(TYPE_MODE::AI_OFFLINE, 4, 9);
    ASSERT_TRUE(Match()->isTutorial);
    auto* decide = AiState<DecideShotOfflineState>(AiMachine()->decideShotState);
    // One hit fails the test. Even a chance of 1 % would get through 500 draws without a hit less
    // than once in a hundred runs.
    for (int i = 0; i < 500; ++i)
        ASSERT_FALSE(decide->IsShotOnTarget());
}

// The roster index runs downwards in sharpness: 4 is the first opponent and 0 the last, who never
// means to hit on EASY.
TEST_F(AiDuelTest, TournamentLastEasyOpponentNeverDecidesOnAHit) {
    records.SetInt(kNumberWin, 3);
    StartDuel(TYPE_MODE::TOURNAMENT, 4, 9);
    auto* machine = dynamic_cast<StateAITutonamentController*>(AiMachine());
    ASSERT_NE(machine, nullptr);
    // The decision reads these machine fields at each draw, so they can be changed between draws
    // without starting a new duel.
    machine->typeTournament = static_cast<int>(TOURNAMENT_MODE::EASY);
    machine->indexEnemyTournament = 0;
    auto* decide = AiState<DecideShotOfflineState>(machine->decideShotState);
    for (int i = 0; i < 500; ++i)
        ASSERT_FALSE(decide->IsShotOnTarget());
    machine->indexEnemyTournament = 4;  // the first, sharpest opponent: 16 %
    int hits = 0;
    for (int i = 0; i < 20000; ++i)
        hits += decide->IsShotOnTarget() ? 1 : 0;
    // Dividing 20000 draws by 200 gives per cent. The standard deviation is about 0.26 points, so
    // a tolerance of 1 leaves room for chance but not for a different rate.
    EXPECT_NEAR(hits / 200.0, 16.0, 1.0);
}

// Repeats the decision 300 times without stepping the engine, so no shot is launched and the
// duelists stay where LevelGround put them, at x = -6 and x = 6.
TEST_F(AiDuelTest, OfflineDecisionAimsOnOrBesideTheLocalDuelistAndFires) {
    records.SetInt(kNumberWin, 3);
    StartDuel(TYPE_MODE::TRY_HEROES, 4, 9);
    LevelGround();
    auto* machine = AiMachine();
    auto& p = Player(1)->parameterPlayer;
    int hits = 0, misses = 0;
    for (int i = 0; i < 300; ++i) {
        machine->TransitionToState(machine->decideShotState);
        EXPECT_EQ(machine->currentState, machine->shotState) << "decided in the same call";
        EXPECT_GE(p.engleShot, 30.0f);
        EXPECT_LT(p.engleShot, 65.0f);
        // The offset of the aim point from the local duelist is exactly 0 for a meant hit and 6 to
        // 10 units to either side for a miss. With the duelist at -6, a miss aims between -16 and
        // -12 or between 0 and 4, still left of the AI. The height is never altered.
        const float dx = p.positionTarget.x - Player(0)->transform().position().x;
        EXPECT_EQ(p.positionTarget.y, Player(0)->transform().position().y);
        if (p.isShotTargetAi) {
            ++hits;
            EXPECT_EQ(dx, 0.0f);
        } else {
            ++misses;
            EXPECT_GE(std::fabs(dx), 6.0f);
            EXPECT_LE(std::fabs(dx), 10.0f);
        }
        // Goes back to idle so that the next pass enters the decision afresh.
        machine->TransitionToState(machine->idleState);
    }
    // Level 0, no streak: 20 %.
    EXPECT_NEAR(hits / 3.0, 20.0, 7.0);
    EXPECT_GT(misses, 0);
}

// A ball can only reach points below its launch line. Here the duelist is 4 units across and 40
// up, a line of atan(40 / 4), about 84.3 degrees, while elevations are drawn from 30 to 65, so the
// decision has to raise them.
TEST_F(AiDuelTest, OfflineDecisionNeverOffersAnUnreachableElevation) {
    records.SetInt(kNumberWin, 3);
    StartDuel(TYPE_MODE::AI_OFFLINE, 4, 9);
    // The local duelist stands far above the AI, over every drawn elevation's launch line.
    Player(0)->transform().SetPosition({2.0f, 40.0f});
    Player(1)->transform().SetPosition({6.0f, 0.0f});
    auto* machine = AiMachine();
    auto& p = Player(1)->parameterPlayer;
    for (int i = 0; i < 100; ++i) {
        machine->TransitionToState(machine->decideShotState);
        // Either some speed reaches the aim point or the elevation is 85. That value is accepted
        // without a speed because an aim point almost overhead can need more: 2 across and 40 up
        // is about 87 degrees.
        EXPECT_TRUE(
            SpeedToReach(Player(1)->transform().position(), p.positionTarget, p.engleShot, 9.81f) ||
            p.engleShot == 85.0f)
            << p.engleShot;
        EXPECT_LT(p.engleShot, 90.0f);
        machine->TransitionToState(machine->idleState);
    }
}

// Starts an online duel with the AI already waiting in its decision state, its three probes
// launched but not reported. Each test then feeds in reports by hand and watches when the machine
// moves on to the shot.
class OnlineDecisionTest : public AiDuelTest {
  protected:
    void SetUp() override {
        records.SetInt(kNumberWin, 3);
        StartDuel(TYPE_MODE::AI_ONLINE, 4, 9);
        LevelGround();
        decide = AiState<DecideShotOnlineState>(AiMachine()->decideShotState);
        ASSERT_NE(decide, nullptr);
        // Probes that leave and are never heard of: the tests give the reports themselves.
        decide->launchProbe = [this](PlayerController&, engine::Vec2, float angle) {
            launched.push_back(angle);
            return true;
        };
        AiMachine()->TransitionToState(decide);
    }
    // The i-th probe of this turn reports.
    void ReportProbe(bool onTarget, int i) { Report(onTarget, decide->listEngleShotTest.at(i)); }
    void Report(bool onTarget, float angle) {
        EventManagerIngame::instance->SendFireOnTarget.Raise(onTarget, angle);
    }
    DecideShotOnlineState* decide = nullptr;
    std::vector<float> launched;
};

// With a base of 12, for example, the probes go out at 12, 22 and 42 degrees, in that order.
TEST_F(OnlineDecisionTest, ProbesAreThreeAnglesFromTheBase) {
    ASSERT_EQ(decide->listEngleShotTest.size(), 3u);
    const float e = decide->listEngleShotTest[0];
    EXPECT_GE(e, 10.0f) << "level ground: the low base";
    EXPECT_LT(e, 15.0f);
    EXPECT_EQ(decide->listEngleShotTest[1], e + 10.0f);
    EXPECT_EQ(decide->listEngleShotTest[2], e + 30.0f);
    EXPECT_EQ(launched, decide->listEngleShotTest);
}

TEST_F(OnlineDecisionTest, ProbesThatCannotLeaveAreMissesAtOnce) {
    decide->launchProbe = [](PlayerController&, engine::Vec2, float) { return false; };
    // SetUp has already entered this state once; entering it again starts a new turn with the
    // refusing launcher. With no probe left to wait for, the decision ends inside this call, at
    // the fallback of 45.
    AiMachine()->TransitionToState(decide);
    EXPECT_EQ(AiMachine()->currentState, AiMachine()->shotState);
    EXPECT_EQ(Player(1)->parameterPlayer.engleShot, 45.0f);
}

TEST_F(OnlineDecisionTest, AllProbesOnPlatformsShootAtFortyFive) {
    EXPECT_EQ(AiMachine()->currentState, decide) << "waits for the reports";
    ReportProbe(false, 0);
    ReportProbe(false, 1);
    EXPECT_EQ(AiMachine()->currentState, decide);
    // Neither this report nor the repeated one may count as the missing third. The probes lie
    // below 45 degrees, so 77 cannot match one.
    Report(false, 77.0f);   // not a probe of this turn
    ReportProbe(false, 1);  // that one has already reported
    EXPECT_EQ(AiMachine()->currentState, decide);
    ReportProbe(false, 2);
    EXPECT_EQ(AiMachine()->currentState, AiMachine()->shotState);
    EXPECT_EQ(Player(1)->parameterPlayer.engleShot, 45.0f);
}

// The reports arrive out of order and the highest hit comes first, yet the state waits for all
// three and then takes the lowest hit. With probes at 12, 22 and 42 the answer is 22.
TEST_F(OnlineDecisionTest, LowestProbeOnTargetIsTheElevation) {
    const std::vector<float> angles = decide->listEngleShotTest;
    ReportProbe(true, 2);
    ReportProbe(false, 0);
    ReportProbe(true, 1);
    EXPECT_EQ(AiMachine()->currentState, AiMachine()->shotState);
    EXPECT_EQ(Player(1)->parameterPlayer.engleShot, angles[1]);
    Report(true, angles[0]);  // late: the decision is over
    EXPECT_EQ(Player(1)->parameterPlayer.engleShot, angles[1]);
}

TEST_F(OnlineDecisionTest, ProbesThatNeverReportCountAsMissesAfterTheTimeOut) {
    ReportProbe(true, 2);
    // Checks half a second before the time-out, then half a second after it. The two silent probes
    // become misses, which leaves the one reported hit as the elevation.
    StepSeconds(decide->probeTimeout - 0.5f);
    EXPECT_EQ(AiMachine()->currentState, decide);
    StepSeconds(1.0f);
    EXPECT_EQ(AiMachine()->currentState, AiMachine()->shotState);
    EXPECT_EQ(Player(1)->parameterPlayer.engleShot, decide->listEngleShotTest[2]);
}

TEST_F(OnlineDecisionTest, AfterAFirstHitTheMissRateRules) {
    decide->isOnTargeted = false;
    // Level 0: 25 %, then once a hit is decided 71 %.
    int before = 0;
    for (int i = 0; i < 20000; ++i) {
        // The flag is cleared before each draw, because a hit switches the rule to the 71 % rate
        // and would mix the two rates in one count.
        decide->isOnTargeted = false;
        before += decide->IsShotOnTarget() ? 1 : 0;
    }
    EXPECT_NEAR(before / 200.0, 25.0, 1.0);
    decide->isOnTargeted = true;
    int after = 0;
    for (int i = 0; i < 20000; ++i)
        after += decide->IsShotOnTarget() ? 1 : 0;
    EXPECT_NEAR(after / 200.0, 71.0, 1.0);
    // About 29 % of those draws were misses, and none of them cleared the flag.
    EXPECT_TRUE(decide->isOnTargeted);
}

}  // namespace
}  // namespace parabola::testing
