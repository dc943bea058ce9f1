// The wall clock in recorded runs, wired as the game wires a recording (the recorder or the
// player on the app's frame loop): a recorded run reads it once a frame in whole seconds and the
// recording keeps each new reading; its replay reads the recorded clock, never the system's.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/app/replay_player.h"
#include "engine/app/replay_recorder.h"
#include "game/profile/wall_clock.h"

namespace parabola {
namespace {

using namespace std::chrono_literals;

// Runs a headless app of `frames` frames with the tap on its loop; the clock as each frame read
// it, twice.
std::vector<Moment> ReadEveryFrame(engine::FrameTap& tap, int frames) {
    engine::AppOptions options;
    options.headless = true;
    options.frames = frames;
    engine::App app(options);
    EXPECT_TRUE(app.Init());
    app.SetFrameTap(&tap);
    std::vector<Moment> read;
    app.onFrameEnd = [&] {
        read.push_back(WallClock::Now());
        read.push_back(WallClock::Now());
    };
    app.engine().scenes().Register("empty", [](engine::Scene&) {});
    EXPECT_EQ(app.Run("empty"), 0);
    app.SetFrameTap(nullptr);
    return read;
}

TEST(WallClockReplay, ARecordedRunsReadingsAreKeptAndTheReplayReadsThemInstead) {
    engine::ReplayRecorder recorder({}, 1, "");
    const auto before = std::chrono::floor<std::chrono::seconds>(
        std::chrono::time_point_cast<MomentTicks>(std::chrono::system_clock::now()));
    const std::vector<Moment> recorded = ReadEveryFrame(recorder, 40);
    ASSERT_EQ(recorded.size(), 80u);
    for (size_t i = 0; i < recorded.size(); i += 2) {
        EXPECT_EQ(recorded[i], recorded[i + 1]) << "one reading a frame";
        EXPECT_EQ(recorded[i].time_since_epoch() % std::chrono::seconds(1), MomentTicks(0));
        EXPECT_GE(recorded[i], before);
        EXPECT_LE(recorded[i], before + 60s);
    }
    engine::ReplayFile file = recorder.Recording();
    size_t readings = 0;
    for (engine::ReplayOutside& x : file.outside) {
        if (x.channel != "clock") continue;
        ++readings;
        // Ten years back: only the recording can say so.
        x.value = std::to_string(std::stoll(x.value) -
                                 MomentTicks(std::chrono::hours(24 * 3652)).count());
    }
    ASSERT_GE(readings, 1u);
    EXPECT_LE(readings, 2u) << "a new entry only when the second moves on";

    engine::ReplayPlayer player(file, false);
    const std::vector<Moment> replayed = ReadEveryFrame(player, 40);
    ASSERT_EQ(replayed.size(), recorded.size());
    for (size_t i = 0; i < replayed.size(); ++i)
        EXPECT_EQ(replayed[i], recorded[i] - std::chrono::hours(24 * 3652)) << i;
}

// The calendar day of every frame's clock reading.
std::vector<LocalDate> DaysOf(const std::vector<Moment>& moments) {
    std::vector<LocalDate> days;
    for (const Moment& m : moments)
        if (std::optional<LocalDate> d = LocalDateOf(m)) days.push_back(*d);
    return days;
}

TEST(WallClockReplay, AReplayInAnotherZoneSeesTheRecordedRunsCalendarDays) {
    const char* saved = std::getenv("TZ");
    const std::string savedZone = saved ? saved : "";
    // Fourteen hours ahead of UTC and twelve behind: never the same day.
    WallClock::SetTimeZone("<AHEAD>-14");
    engine::ReplayRecorder recorder({}, 1, "");
    const std::vector<Moment> moments = ReadEveryFrame(recorder, 10);
    const std::vector<LocalDate> recorded = DaysOf(moments);
    WallClock::SetTimeZone("<BEHIND>12");
    const std::vector<LocalDate> behind = DaysOf(moments);
    engine::ReplayPlayer player(recorder.Recording(), false);
    std::vector<LocalDate> replayed;
    {
        engine::AppOptions options;
        options.headless = true;
        options.frames = 10;
        engine::App app(options);
        ASSERT_TRUE(app.Init());
        app.SetFrameTap(&player);
        app.onFrameEnd = [&] {
            if (std::optional<LocalDate> d = LocalDateOf(WallClock::Now())) replayed.push_back(*d);
        };
        app.engine().scenes().Register("empty", [](engine::Scene&) {});
        EXPECT_EQ(app.Run("empty"), 0);
        app.SetFrameTap(nullptr);
    }
    WallClock::SetTimeZone(savedZone);
    ASSERT_EQ(recorded.size(), 20u);
    ASSERT_EQ(replayed.size(), 10u);
    EXPECT_NE(behind.front(), recorded.front()) << "the zones must disagree for this to show";
    for (size_t i = 0; i < replayed.size(); ++i)
        EXPECT_EQ(replayed[i], recorded[2 * i]) << i;
}

TEST(WallClockReplay, FixedOffsetZoneRulesCountWestOfGreenwichAsPosixDoes) {
    const struct {
        long east;
        const char* rule;
    } cases[] = {{0, "<REC>+0:00:00"},
                 {3600, "<REC>-1:00:00"},
                 {-16200, "<REC>+4:30:00"},
                 {49500, "<REC>-13:45:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(FixedOffsetZoneRule(c.east), c.rule) << c.east;
}

}  // namespace
}  // namespace parabola
