// The one wall clock the game reads. Durations (countdowns) are measured on it in UTC; calendar
// days are the local dates of its moments. Nothing else in the game reads the system clock.
//
// Time zone: local dates follow the process's zone, which is the TZ environment variable when
// set (a POSIX rule such as "CET-1CEST,M3.5.0,M10.5.0/3" or a zone name) and the system's zone
// otherwise. SetTimeZone is the one way the game changes it. A recording keeps the zone's offset
// from UTC with the clock's readings, and its replay plays in a zone of that fixed offset.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "game/profile/moment.h"

namespace parabola {

class WallClock {
  public:
    // The system's UTC time plus the offset, or the installed source's time. A recorded run reads
    // it once a frame in whole seconds and the recording keeps each new reading; a replay reads
    // the recorded ones instead of the system's.
    static Moment Now();

    // Seconds added to the system clock (the developer's --clock-offset).
    static void SetOffset(std::chrono::seconds offset);
    static std::chrono::seconds Offset();
    // Replaces the system clock (tests); an empty source puts it back. The offset still applies.
    static void SetSource(std::function<Moment()> source);

    // Sets TZ and re-reads it; an empty rule returns to the system's zone.
    static void SetTimeZone(const std::string& posixRule);
};

// The POSIX rule of a zone that is always `secondsEastOfUtc` ahead of UTC (negative: behind).
std::string FixedOffsetZoneRule(long secondsEastOfUtc);

// Reads "--clock-offset" text: whole seconds, may be negative. False (and a log line) for
// anything else; the offset is then left alone.
bool SetClockOffsetFromText(std::string_view text);

}  // namespace parabola
