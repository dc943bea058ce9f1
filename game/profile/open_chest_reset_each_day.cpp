/*
 * Compares today's local date with the stored day and year, calls back on a difference, then
 * stores today, so a second call on the same date returns false.
 */
#include "game/profile/open_chest_reset_each_day.h"

#include "engine/storage/preference_store.h"
#include "game/profile/moment.h"
#include "game/profile/pref_keys.h"
#include "game/profile/wall_clock.h"

namespace parabola {

bool OpenChestResetEachDay::Init(std::function<void()> resetDailyQuests, PlayerPrefManager prefs) {
    std::optional<LocalDate> today = LocalDateOf(WallClock::Now());
    // Leaves before any write, so the stored day still counts at the next call.
    if (!today) return false;
    engine::PreferenceStore& store = prefs.store();
    const bool known = store.HasKey(pref_key::kCheckDayOpenChest);
    bool newDay = false;
    if (known) {
        const bool sameDay = store.GetInt(pref_key::kCheckDayOpenChest) == today->dayOfYear;
        // Stores from before the year was kept compare the day alone, once.
        const bool sameYear = !store.HasKey(pref_key::kCheckYearOpenChest) ||
                              store.GetInt(pref_key::kCheckYearOpenChest) == today->year;
        newDay = !(sameDay && sameYear);
    }
    // An empty callback changes neither the result nor the stored date: true comes back and the
    // day is used up.
    if (newDay && resetDailyQuests) resetDailyQuests();
    store.SetInt(pref_key::kCheckDayOpenChest, today->dayOfYear);
    store.SetInt(pref_key::kCheckYearOpenChest, today->year);
    return newDay;
}

}  // namespace parabola
