/*
 * Converts between Moment, local calendar fields and the decimal text kept in the preference
 * store. A Moment counts ticks from 1970 and the stored number counts them from year 1, so
 * encoding adds kMomentUnixEpochTicks and decoding subtracts it. Conversions to and from local
 * time go through the C library in whole seconds and depend on the device's time zone.
 */
#include "game/profile/moment.h"

#include <charconv>
#include <ctime>

#include "game/profile/wall_clock.h"

namespace parabola {
namespace {

// The top two bits hold the kind and the other 62 the ticks. The largest tick count, about
// 3.16e18, is below 2^62, about 4.61e18, so the two cannot overlap.
constexpr uint64_t kKindMask = 0xC000'0000'0000'0000ULL;
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
constexpr uint64_t kKindUnspecified = 0;
constexpr uint64_t kKindUtc = 0x4000'0000'0000'0000ULL;
constexpr uint64_t kKindLocal = 0x8000'0000'0000'0000ULL;
constexpr int64_t kTicksPerSecond = 10'000'000;

// Rounds down where plain division rounds toward zero: -15 by 10 gives -2, not -1. Times before
// 1970 need this to fall in the right second.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

Moment FromUtcTicks(int64_t ticksSinceYearOne) {
    return Moment(MomentTicks(ticksSinceYearOne - kMomentUnixEpochTicks));
}

// Wall-clock ticks with no zone are read as local time, as the device would show them.
std::optional<Moment> FromLocalWallTicks(int64_t ticksSinceYearOne) {
    int64_t unixTicks = ticksSinceYearOne - kMomentUnixEpochTicks;
    std::time_t wall = static_cast<std::time_t>(FloorDiv(unixTicks, kTicksPerSecond));
    std::tm fields{};
    // gmtime_r only splits the number into fields, with no zone shift; mktime then reads those
    // fields as local time.
    if (!gmtime_r(&wall, &fields)) return std::nullopt;
    // A negative value lets mktime work out whether summer time applies on that date.
    fields.tm_isdst = -1;
    std::time_t utc = std::mktime(&fields);
    if (utc == static_cast<std::time_t>(-1)) return std::nullopt;
    // Puts back the part of a second that mktime cannot carry. For -1 tick the second is -1 and
    // the fraction 9,999,999, so it is not negative.
    int64_t fraction = unixTicks - FloorDiv(unixTicks, kTicksPerSecond) * kTicksPerSecond;
    return Moment(MomentTicks(static_cast<int64_t>(utc) * kTicksPerSecond + fraction));
}

}  // namespace

Moment MomentNow() {
    return WallClock::Now();
}

Moment LocalMoment(int year, int month, int day, int hour, int minute) {
    std::tm fields{};
    // tm counts years from 1900 and months from 0. mktime also carries fields out of range, so
    // January 32 becomes February 1.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_isdst = -1;
    std::time_t t = std::mktime(&fields);
    return Moment(MomentTicks(static_cast<int64_t>(t) * kTicksPerSecond));
}

std::string EncodeMoment(Moment moment) {
    int64_t ticks = moment.time_since_epoch().count();
    // Clamp to years 1..9999 before adding the offset, so the sum cannot overflow.
    if (ticks < -kMomentUnixEpochTicks) ticks = -kMomentUnixEpochTicks;
    if (ticks > kMomentMaxTicks - kMomentUnixEpochTicks)
        ticks = kMomentMaxTicks - kMomentUnixEpochTicks;
    uint64_t bits = static_cast<uint64_t>(ticks + kMomentUnixEpochTicks) | kKindLocal;
    return std::to_string(static_cast<int64_t>(bits));
}

std::optional<Moment> DecodeMoment(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    // from_chars stops at the first character that does not fit, so "12x" reads as 12 and only the
    // end check refuses it.
    if (error != std::errc{} || end != last) return std::nullopt;
    uint64_t bits = static_cast<uint64_t>(value);
    uint64_t kind = bits & kKindMask;
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    // 62 bits can hold ticks beyond year 9999, so the range needs its own check; the mask already
    // rules out negative ticks.
    if (ticks > kMomentMaxTicks) return std::nullopt;
    // Both marks carry UTC ticks, so they decode alike; only an unmarked number is wall-clock
    // time.
    if (kind == kKindLocal || kind == kKindUtc) return FromUtcTicks(ticks);
    if (kind == kKindUnspecified) return FromLocalWallTicks(ticks);
    return std::nullopt;
}

std::optional<LocalDate> LocalDateOf(Moment moment) {
    int64_t ticks = moment.time_since_epoch().count();
    // With plain division, half a second before 1970 would become second 0 and, in a UTC zone,
    // read as January 1 instead of December 31.
    std::time_t t = static_cast<std::time_t>(FloorDiv(ticks, kTicksPerSecond));
    std::tm fields{};
    if (!localtime_r(&t, &fields)) return std::nullopt;
    return LocalDate{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_yday + 1};
}

}  // namespace parabola
