#include "game/profile/wall_clock.h"

#include <charconv>
#include <cstdio>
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
    std::optional<long> notedZone;
    const void* recorder = nullptr;
    // The zone the replay in progress last took from its recording.
    const void* player = nullptr;
    std::optional<std::string> replayZone;
};

constexpr const char* kChannel = "clock";
// The local zone's offset from UTC at each recorded reading, in seconds east, noted when it
// changes: a replay on a machine in another zone sees the recorded run's calendar days.
constexpr const char* kZoneChannel = "zone";

Moment SystemNow() {
    return std::chrono::time_point_cast<MomentTicks>(std::chrono::system_clock::now());
}

ClockState& State() {
    static ClockState state;
    return state;
}

long UtcOffsetSecondsAt(Moment moment) {
    const std::time_t t = static_cast<std::time_t>(
        std::chrono::floor<std::chrono::seconds>(moment.time_since_epoch()).count());
    std::tm fields{};
    if (!localtime_r(&t, &fields)) return 0;
    return fields.tm_gmtoff;
}

// The recorded zone, when it is a whole number of seconds within a day of UTC.
std::optional<long> ParseZoneOffset(const std::string& text) {
    long seconds = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (seconds <= -86400 || seconds >= 86400) return std::nullopt;
    return seconds;
}

}  // namespace

Moment WallClock::Now() {
    ClockState& s = State();
    if (s.source) return s.source() + s.offset;
    engine::App* app = engine::App::Current();
    if (engine::ReplayPlayer* replay = engine::ReplayPlayer::Current()) {
        // The recorded run's clock, offset included, as it read it in this frame.
        if (replay != s.player) {
            s.player = replay;
            s.replayZone.reset();
        }
        if (std::optional<std::string> zone = replay->OutsideAsOf(kZoneChannel);
            zone && zone != s.replayZone) {
            s.replayZone = zone;
            if (std::optional<long> offset = ParseZoneOffset(*zone))
                SetTimeZone(FixedOffsetZoneRule(*offset));
        }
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
        s.notedZone.reset();
    }
    if (s.pinnedFrame != app->frame()) {
        s.pinnedFrame = app->frame();
        s.pinned = std::chrono::floor<std::chrono::seconds>(SystemNow() + s.offset);
        if (s.noted != s.pinned) {
            s.noted = s.pinned;
            recorder->NoteOutside(kChannel, std::to_string(s.pinned.time_since_epoch().count()));
            const long zone = UtcOffsetSecondsAt(s.pinned);
            if (s.notedZone != zone) {
                s.notedZone = zone;
                recorder->NoteOutside(kZoneChannel, std::to_string(zone));
            }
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
    // The C library takes up the changed TZ here; without this call local dates could keep
    // following the old zone.
    tzset();
}

std::string FixedOffsetZoneRule(long secondsEastOfUtc) {
    // POSIX counts the offset west of Greenwich: UTC+01:00 is "-1:00:00".
    const long west = -secondsEastOfUtc;
    const long magnitude = west < 0 ? -west : west;
    char rule[32];
    std::snprintf(rule, sizeof rule, "<REC>%c%ld:%02ld:%02ld", west < 0 ? '-' : '+',
                  magnitude / 3600, magnitude / 60 % 60, magnitude % 60);
    return rule;
}

bool SetClockOffsetFromText(std::string_view text) {
    long long seconds = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // Parsing stops at the first unusable character, so "90s" yields 90 but is refused below
    // because end falls short of last.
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
