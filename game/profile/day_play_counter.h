// Tells whether the game starts on a new calendar day since the day last counted, for the count
// of days played. The counted moment is kept under "KeySaveDay" and its local date, as it read
// then, under "KeySaveDayDate": the day count compares recorded dates, as the daily reset does.
#pragma once

#include <functional>

#include "game/profile/moment.h"
#include "game/profile/player_pref_manager.h"

namespace parabola {

class DayPlayCounter {
  public:
    explicit DayPlayCounter(PlayerPrefManager prefs, std::function<Moment()> clock = {});

    // No counted day yet (or a damaged one): counts today and answers false. Otherwise whether
    // today's local date is later than the counted day's recorded date; an earlier date is a
    // clock moved back. A store without the recorded date reads its moment in today's zone.
    bool IsNextDayCome();
    void SaveToday();

  private:
    Moment Now() const { return clock_ ? clock_() : MomentNow(); }

    PlayerPrefManager prefs_;
    std::function<Moment()> clock_;
};

}  // namespace parabola
