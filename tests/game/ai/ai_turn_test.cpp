// The computer's turn in a running duel: its visible aim takes 1.5 to 3 s from the firing
// state's start, the launch comes 0.1 s later with SendJustFire, and the aim line ends at the
// decided elevation.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/ai/shot_ai_state.h"
#include "game/foundation/event_manager_ingame.h"
#include "tests/game/ai/ai_duel_fixture.h"

namespace parabola::testing {
namespace {

TEST_F(AiDuelTest, AimTakesOneAndAHalfToThreeSecondsThenLaunchesWithJustFire) {
    records.SetInt(match_keys::kNumberWin, 3);
    StartDuel(TYPE_MODE::AI_OFFLINE, 4, 9);
    StepSeconds(4.0f);  // past the intro
    auto* machine = AiMachine();
    auto* shot = AiState<ShotAIState>(machine->shotState);
    ASSERT_NE(shot, nullptr);
    double justFireAt = -1.0;
    EventManagerIngame::instance->SendJustFire.Add(this, 99, [&](int id) {
        if (id == 1) justFireAt = engine.time.time;
    });
    float shortest = 99.0f, longest = 0.0f;
    for (int turn = 0; turn < 12; ++turn) {
        justFireAt = -1.0;
        Player(1)->parameterPlayer.engleShot = 40.0f;
        Player(1)->parameterPlayer.positionTarget = Player(0)->transform().position();
        const double start = engine.time.time;
        machine->TransitionToState(shot);
        const float drawn = shot->timeMoveArrow;
        EXPECT_GE(drawn, 0.5f);
        EXPECT_LE(drawn, 2.0f);
        int frames = 0;
        while (shot->timeLaunched < start && frames++ < 600)
            Step();
        ASSERT_GE(shot->timeLaunched, start) << "never launched";
        const float took = float(shot->timeLaunched - start);
        // 1 s wind-up + the drawn aim time + 0.1 s, give or take a frame each.
        EXPECT_NEAR(took, 1.0f + drawn + 0.1f, 3.0f / 60.0f);
        EXPECT_GE(took, 1.6f - 2.0f / 60.0f);
        EXPECT_LE(took, 3.1f + 3.0f / 60.0f);
        EXPECT_NEAR(justFireAt, shot->timeLaunched, 1e-6) << "SendJustFire at the launch";
        EXPECT_NEAR(shot->aimAngle, 40.0f, 2.0f) << "the aim line ends at the elevation";
        shortest = std::min(shortest, took);
        longest = std::max(longest, took);
        StepSeconds(0.6f);
        EXPECT_EQ(machine->currentState, machine->idleState) << "idle 0.5 s after the launch";
    }
    EXPECT_LT(shortest, longest) << "the aim time is drawn afresh each turn";
    EXPECT_EQ(Player(1)->parameterPlayer.numberShot, 0) << "the AI does not count its shots";
    EventManagerIngame::instance->SendJustFire.Remove(this, 99);
}

}  // namespace
}  // namespace parabola::testing
