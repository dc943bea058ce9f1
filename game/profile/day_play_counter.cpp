#include "game/profile/day_play_counter.h"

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
    return !(*then == *today);
}

void DayPlayCounter::SaveToday() {
    prefs_.SetMoment(pref_key::kSaveDay, Now());
}

}  // namespace parabola
