// A resting window's frame length: the share of the time its frames may take, within the
// floor and the ceiling of frames a second; the slowest active one wins, and a deactivated one
// stops counting.
#include <gtest/gtest.h>

#include "engine/app/resting_frame_rate.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using RestingFrameRateTest = testing::EngineTest;

TEST_F(RestingFrameRateTest, FramesTakeTheirShareWithinTheFloorAndTheCeiling) {
    auto* rest = Make("menu")->AddComponent<RestingFrameRate>();
    rest->shareOfTime = 0.025f;
    rest->minFramesPerSecond = 8.0f;
    rest->maxFramesPerSecond = 30.0f;
    struct Case {
        double frameSeconds, period;
    };
    const Case cases[] = {
        {0.002, 0.080},        // 2 ms frames rest 80 ms apart: 2.5 % of the time
        {0.0001, 1.0 / 30.0},  // cheap frames: no more than 30 a second
        {0.010, 0.125},        // dear frames: still 8 a second
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rest->Period(c.frameSeconds), c.period, 1e-6) << c.frameSeconds;
}

TEST_F(RestingFrameRateTest, TheSlowestActiveOneCounts) {
    EXPECT_EQ(RestingFrameRate::Slowest(0.002), nullptr);
    Object* calm = Make("calm");
    auto* slow = calm->AddComponent<RestingFrameRate>();
    slow->maxFramesPerSecond = slow->minFramesPerSecond = 5.0f;
    auto* brisk = Make("brisk")->AddComponent<RestingFrameRate>();
    brisk->maxFramesPerSecond = brisk->minFramesPerSecond = 20.0f;
    EXPECT_EQ(RestingFrameRate::Slowest(0.002), slow);
    calm->SetActive(false);
    EXPECT_EQ(RestingFrameRate::Slowest(0.002), brisk);
    scene().Destroy(brisk->gameObject());
    Step();
    EXPECT_EQ(RestingFrameRate::Slowest(0.002), nullptr);
}

}  // namespace
}  // namespace engine
