// The match camera's intro as a player sees it: a close-up on the opponent, a zoom back out
// while gliding to the local duelist, the hand-over when the intro is done, all in game time.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/duel/camera_controller.h"
#include "game/duel/camera_zoom_animator.h"
#include "game/duel/data_player_public.h"
#include "game/foundation/event_manager_ingame.h"
#include "tests/game/duel/duel_fixture.h"

namespace parabola::testing {
namespace {

class CameraIntroZoom : public DuelTest {
  protected:
    CameraController* Cam() { return Match()->cameraController; }
    engine::Vec2 Body(int id) {
        return Player(id)->dataPlayerStatic->transBodyBoneFollow->transform.position();
    }
    struct Sample {
        float t, size, x;
    };
    Sample atDone{};  // the camera when the intro reports done, before the hand-over moves it
    // Runs the match's own intro frame by frame until the camera reports it done.
    std::vector<Sample> RunIntro(float dt, float* doneAt) {
        std::vector<Sample> samples;
        float t = 0.0f;
        *doneAt = -1.0f;
        EventManagerIngame::instance->SendIntroCameraDone.Add(this, 77, [&] {
            *doneAt = t;
            atDone = {t, Cam()->Size(), Cam()->Position().x};
        });
        while (*doneAt < 0.0f && t < 5.0f) {
            t += dt;
            Step(1, dt);
            samples.push_back({t, Cam()->Size(), Cam()->Position().x});
        }
        EventManagerIngame::instance->SendIntroCameraDone.Remove(this, 77);
        return samples;
    }
};

TEST_F(CameraIntroZoom, ClosesInOnTheOpponentThenZoomsBackOutAndHandsOver) {
    StartDuel(TYPE_MODE::FRIENDS, 1, 2);
    const float before = Cam()->Size();
    const float from = Player(1)->transform().position().x;
    const float mine = Body(0).x;
    float doneAt = 0.0f;
    const auto samples = RunIntro(1.0f / 60.0f, &doneAt);
    ASSERT_GT(doneAt, 0.0f) << "the intro never ended";
    // Two seconds of zoom-in, one of zoom-out (the frame of the intro's start adds one step).
    EXPECT_NEAR(doneAt, 3.0f, 2.5f / 60.0f);
    float smallest = before;
    for (const Sample& s : samples) {
        if (s.t < 1.95f) {
            // Zooming in over the opponent: the size only shrinks and the camera stays there.
            EXPECT_LE(s.size, before + 1e-4f) << s.t;
            EXPECT_NEAR(s.x, Body(1).x, 0.6f) << s.t;
        }
        smallest = std::min(smallest, s.size);
    }
    EXPECT_LT(smallest, 0.8f * before) << "no close-up";
    // The size is back where it started when the intro is done, and the zoom no longer runs.
    EXPECT_NEAR(atDone.size, before, 1e-3f);
    EXPECT_FALSE(Cam()->animator->enabled());
    // The glide covers the way in 1.5 s, of which the zoom-out's second has run.
    const float travelled = std::fabs(atDone.x - Body(1).x);
    EXPECT_NEAR(travelled, std::fabs(from - mine) / 1.5f, 0.15f);
    // Then the camera is handed to the local duelist and arrives there.
    EXPECT_EQ(Cam()->currentState, Cam()->moveToPlayerState);
    EXPECT_EQ(Cam()->playerController, Player(0));
    StepSeconds(3.0f);
    EXPECT_NEAR(Cam()->Position().x, Body(0).x, 0.05f);
}

TEST_F(CameraIntroZoom, RunsInGameTimeAtAnyFrameRate) {
    StartDuel(TYPE_MODE::FRIENDS, 1, 2);
    const float before = Cam()->Size();
    float doneAt = 0.0f;
    const auto samples = RunIntro(1.0f / 24.0f, &doneAt);
    EXPECT_NEAR(doneAt, 3.0f, 2.5f / 24.0f);
    EXPECT_NEAR(atDone.size, before, 1e-3f);
    float smallest = before;
    for (const Sample& s : samples)
        smallest = std::min(smallest, s.size);
    EXPECT_LT(smallest, 0.8f * before) << "no close-up";
}

}  // namespace
}  // namespace parabola::testing
