/*
 * Packs a local date into one int for the preference store and checks the number when reading it
 * back, so a damaged value looks the same as an absent one.
 */
#include "game/profile/recorded_date.h"

#include "engine/storage/preference_store.h"

namespace parabola {

// Month and day take two digits each: 7 March 2024 gives 20240000 + 300 + 7 = 20240307.
int DateNumber(const LocalDate& date) {
    return date.year * 10000 + date.month * 100 + date.day;
}

std::optional<int> TodayNumber(Moment now) {
    std::optional<LocalDate> today = LocalDateOf(now);
    if (!today) return std::nullopt;
    return DateNumber(*today);
}

std::optional<int> RecordedDate(PlayerPrefManager prefs, std::string_view key) {
    if (!prefs.store().HasKey(key)) return std::nullopt;
    const int n = prefs.store().GetInt(key, 0);
    // Undoes DateNumber: 20240307 / 100 is 202403, and its last two digits give month 3.
    const int year = n / 10000, month = n / 100 % 100, day = n % 100;
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    return n;
}

bool RecordDate(PlayerPrefManager prefs, std::string_view key, Moment now) {
    std::optional<int> today = TodayNumber(now);
    return today && prefs.store().SetInt(key, *today);
}

}  // namespace parabola
