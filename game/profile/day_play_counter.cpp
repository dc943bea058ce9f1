#include "game/profile/day_play_counter.h"

#include <utility>

#include "game/profile/recorded_date.h"

namespace parabola {

DayPlayCounter::DayPlayCounter(PlayerPrefManager prefs, std::function<Moment()> clock)
    : prefs_(prefs), clock_(std::move(clock)) {}

bool DayPlayCounter::IsNextDayCome() {
    std::optional<int> then = RecordedDate(prefs_, pref_key::kSaveDayDate);
    if (!then) {
        std::optional<Moment> saved = prefs_.GetMoment(pref_key::kSaveDay);
        if (!saved) {
            SaveToday();
            return false;
        }
        then = TodayNumber(*saved);
    }
    std::optional<int> today = TodayNumber(Now());
    if (!then || !today) return false;
    // Only a later date is a new day: a clock moved back (by hand, or to another time zone)
    // counts nothing, and the later date stays counted so going forward again counts nothing
    // either.
    return *today > *then;
}

void DayPlayCounter::SaveToday() {
    const Moment now = Now();
    prefs_.SetMoment(pref_key::kSaveDay, now);
    RecordDate(prefs_, pref_key::kSaveDayDate, now);
}

}  // namespace parabola
