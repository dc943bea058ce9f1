// A calendar day kept in the store as the local date it read when it was recorded, written as
// the number yyyymmdd. A later change of time zone does not move a recorded day: the day count,
// the daily reset and the daily reward's offer all compare today's local date with the date as
// it read then.
#pragma once

#include <optional>
#include <string_view>

#include "game/profile/moment.h"
#include "game/profile/player_pref_manager.h"

namespace parabola {

// yyyymmdd: larger numbers are later days.
int DateNumber(const LocalDate& date);
// The local date of `now` as a date number; nullopt when the moment has no local date.
std::optional<int> TodayNumber(Moment now);

// The recorded date number, or nullopt when absent or not a date in years 1..9999.
std::optional<int> RecordedDate(PlayerPrefManager prefs, std::string_view key);
// Records the local date of `now`; false when it has none or the store refused.
bool RecordDate(PlayerPrefManager prefs, std::string_view key, Moment now);

}  // namespace parabola
