/*
 * Holds one process-wide offset and an optional time source, and combines them on every read, so a
 * change through a setter takes effect from the next Now(). Offset text is parsed and
 * range-checked before it reaches the same SetOffset.
 */
#include "game/profile/wall_clock.h"

#include <charconv>
#include <cstdlib>
#include <ctime>

#include "engine/core/log.h"

namespace parabola {
namespace {

struct ClockState {
    std::chrono::seconds offset{0};
    std::function<Moment()> source;
};

ClockState& State() {
    static ClockState state;
    return state;
}

}  // namespace

Moment WallClock::Now() {
    const ClockState& s = State();
    Moment base = s.source
                      ? s.source()
                      : std::chrono::time_point_cast<MomentTicks>(std::chrono::system_clock::now());
    // A source reading 1000 s with an offset of -60 s gives 940 s.
    return base + s.offset;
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
