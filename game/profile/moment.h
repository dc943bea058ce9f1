// Moments in the preference store: a decimal signed 64-bit number holding the UTC time in
// 100-nanosecond ticks since 0001-01-01 00:00, with the top bit set to mark a local time (so the
// number we write is negative). Stores written by earlier builds use the same form.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace parabola {

using MomentTicks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
// A point in UTC time; ticks keep years 1..9999 in range, which nanoseconds would not.
using Moment = std::chrono::time_point<std::chrono::system_clock, MomentTicks>;

// Ticks from 0001-01-01 to 1970-01-01, and the last tick of 9999-12-31.
inline constexpr int64_t kMomentUnixEpochTicks = 621'355'968'000'000'000;
inline constexpr int64_t kMomentMaxTicks = 3'155'378'975'999'999'999;

// The game's wall clock now (WallClock::Now).
Moment MomentNow();
// A moment from local wall-clock fields (month 1..12), as the local time zone reads them.
Moment LocalMoment(int year, int month, int day, int hour = 12, int minute = 0);

std::string EncodeMoment(Moment moment);
// nullopt for anything that is not a decimal 64-bit number naming a moment in years 1..9999:
// empty, spaces, signs or digits out of place, overflow, a kind mark we do not know.
std::optional<Moment> DecodeMoment(std::string_view text);

// The local calendar date of a moment.
struct LocalDate {
    int year = 0;
    int month = 0;      // 1..12
    int day = 0;        // 1..31
    int dayOfYear = 0;  // 1..366
    bool operator==(const LocalDate&) const = default;
};
std::optional<LocalDate> LocalDateOf(Moment moment);

}  // namespace parabola
