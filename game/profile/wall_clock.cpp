#include "game/profile/wall_clock.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/app/app.h"
#include "engine/app/replay_player.h"
#include "engine/app/replay_recorder.h"
#include "engine/core/log.h"

namespace parabola {
namespace {

struct ClockState {
    std::chrono::seconds offset{0};
    std::function<Moment()> source;
    // A recorded run's clock for the frame in progress, and the last value the recording has.
    int64_t pinnedFrame = -1;
    Moment pinned{};
    std::optional<Moment> noted;
    const void* recorder = nullptr;
};

constexpr const char* kChannel = "clock";

Moment SystemNow() {
    return std::chrono::time_point_cast<MomentTicks>(std::chrono::system_clock::now());
}

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

Moment WallClock::Now() {
    ClockState& s = State();
    if (s.source) return s.source() + s.offset;
    engine::App* app = engine::App::Current();
    if (engine::ReplayPlayer* replay = engine::ReplayPlayer::Current()) {
        // The recorded run's clock, offset included, as it read it in this frame.
        if (std::optional<std::string> text = replay->OutsideAsOf(kChannel)) {
            int64_t ticks = 0;
            auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), ticks);
            if (error == std::errc{} && end == text->data() + text->size())
                return Moment(MomentTicks(ticks));
        }
        return SystemNow() + s.offset;
    }
    engine::ReplayRecorder* recorder = engine::ReplayRecorder::Current();
    if (!recorder || !app) return SystemNow() + s.offset;
    // Recorded: one reading a frame, in whole seconds, noted when it moves on, so a replay reads
    // what this run read.
    if (recorder != s.recorder) {
        s.recorder = recorder;
        s.pinnedFrame = -1;
        s.noted.reset();
    }
    if (s.pinnedFrame != app->frame()) {
        s.pinnedFrame = app->frame();
        s.pinned = std::chrono::floor<std::chrono::seconds>(SystemNow() + s.offset);
        if (s.noted != s.pinned) {
            s.noted = s.pinned;
            recorder->NoteOutside(kChannel, std::to_string(s.pinned.time_since_epoch().count()));
        }
    }
    return s.pinned;
}

void WallClock::SetOffset(std::chrono::seconds offset) {
    State().offset = offset;
}

std::chrono::seconds WallClock::Offset() {
    return State().offset;
}

void WallClock::SetSource(std::function<Moment()> source) {
    State().source = std::move(source);
}

void WallClock::SetTimeZone(const std::string& posixRule) {
    if (posixRule.empty())
        unsetenv("TZ");
    else
        setenv("TZ", posixRule.c_str(), 1);
    tzset();
}

bool SetClockOffsetFromText(std::string_view text) {
    long long seconds = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, seconds);
    // About 300 years either way keeps every moment inside the store's range.
    constexpr long long kLimit = 10'000'000'000LL;
    if (text.empty() || error != std::errc{} || end != last || seconds > kLimit ||
        seconds < -kLimit) {
        engine::Log::Error("--clock-offset wants whole seconds, not '" + std::string(text) + "'");
        return false;
    }
    WallClock::SetOffset(std::chrono::seconds(seconds));
    return true;
}

}  // namespace parabola
