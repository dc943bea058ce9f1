#include "game/profile/day_play_counter.h"

#include <tuple>
#include <utility>

namespace parabola {

DayPlayCounter::DayPlayCounter(PlayerPrefManager prefs, std::function<Moment()> clock)
    : prefs_(prefs), clock_(std::move(clock)) {}

bool DayPlayCounter::IsNextDayCome() {
    std::optional<Moment> saved = prefs_.GetMoment(pref_key::kSaveDay);
    if (!saved) {
        SaveToday();
        return false;
    }
    std::optional<LocalDate> then = LocalDateOf(*saved);
    std::optional<LocalDate> today = LocalDateOf(Now());
    if (!then || !today) return false;
    // Only a later date is a new day: a clock moved back (by hand, or to another time zone)
    // counts nothing, and the later date stays counted so going forward again counts nothing
    // either.
    auto order = [](const LocalDate& d) { return std::tuple(d.year, d.month, d.day); };
    return order(*today) > order(*then);
}

void DayPlayCounter::SaveToday() {
    prefs_.SetMoment(pref_key::kSaveDay, Now());
}

}  // namespace parabola
