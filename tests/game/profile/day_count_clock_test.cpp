// The count of days played against a clock that jumps: forward and back by an hour, a day and
// a year, across a daylight-saving change and into another time zone. Only a later calendar
// date counts, and each date at most once.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <optional>
#include <string>

#include "tests/game/profile/profile_fixture.h"

namespace parabola {
namespace {

// Sets the process's time zone for the life of the object.
class ZoneScope {
  public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        Set(zone);
    }
    ~ZoneScope() { Set(previous_ ? previous_->c_str() : nullptr); }
    static void Set(const char* zone) {
        if (zone)
            setenv("TZ", zone, 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> previous_;
};

class DayCountClock : public testing::ProfileTest {
  protected:
    int Days() { return profile->dataPlayer.dayPlay; }
    // A new start of the game at the moment, in the zone.
    int StartAt(Moment at, const char* zone = "Europe/Berlin") {
        ZoneScope::Set(zone);
        now = at;
        Restart();
        return Days();
    }
};

TEST_F(DayCountClock, EachClockJumpCountsOnlyALaterDate) {
    ZoneScope keep("Europe/Berlin");
    using std::chrono::hours;
    struct Case {
        const char* name;
        Moment from;
        Moment to;
        const char* toZone;
        int counted;  // days added by the start at `to`
    };
    const Moment base = LocalMoment(2026, 6, 10, 12);
    const Case cases[] = {
        {"an hour on", base, base + hours(1), "Europe/Berlin", 0},
        {"an hour back", base, base - hours(1), "Europe/Berlin", 0},
        {"a day on", base, base + hours(24), "Europe/Berlin", 1},
        {"a day back", base, base - hours(24), "Europe/Berlin", 0},
        {"a year on", base, base + hours(24 * 365), "Europe/Berlin", 1},
        {"a year back", base, base - hours(24 * 365), "Europe/Berlin", 0},
        // Clocks go forward at 02:00 on 29 March: 01:30 and then 03:30 the same morning.
        {"daylight saving starts", LocalMoment(2026, 3, 29, 1, 30),
         LocalMoment(2026, 3, 29, 1, 30) + hours(1), "Europe/Berlin", 0},
        // And back at 03:00 on 25 October: an hour of the night comes twice.
        {"daylight saving ends", LocalMoment(2026, 10, 25, 2, 30),
         LocalMoment(2026, 10, 25, 2, 30) + hours(1), "Europe/Berlin", 0},
        // The counted day is the date as it read where it was counted, and today is the date
        // where the game starts now, as the daily reset compares them. 22:00 on 10 June in
        // Berlin is already 11 June in a zone half a day ahead (UTC+14): a new day.
        {"a zone ahead", LocalMoment(2026, 6, 10, 22), LocalMoment(2026, 6, 10, 22),
         "Pacific/Kiritimati", 1},
        {"a zone ahead, an hour on", LocalMoment(2026, 6, 10, 22),
         LocalMoment(2026, 6, 10, 22) + hours(1), "Pacific/Kiritimati", 1},
        // 08:00 on 10 June in Berlin is still 9 June in a zone behind (UTC-10), and a day later
        // it is 10 June there: neither is later than the counted 10 June.
        {"a zone behind", LocalMoment(2026, 6, 10, 8), LocalMoment(2026, 6, 10, 8),
         "Pacific/Honolulu", 0},
        {"a zone behind, a day on", LocalMoment(2026, 6, 10, 8),
         LocalMoment(2026, 6, 10, 8) + hours(24), "Pacific/Honolulu", 0},
        {"a zone behind, two days on", LocalMoment(2026, 6, 10, 8),
         LocalMoment(2026, 6, 10, 8) + hours(48), "Pacific/Honolulu", 1},
    };
    int held = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        EndFrame();
        const int before = StartAt(c.from);
        const int jumped = StartAt(c.to, c.toZone) - before;
        EXPECT_EQ(jumped, c.counted);
        // Going back to where the clock was counts nothing more.
        const int back = StartAt(c.from) - before;
        EXPECT_EQ(back, c.counted);
        held += jumped == c.counted && back == c.counted;
    }
    std::printf("clock cases held by the days-played count: %d/%zu\n", held, std::size(cases));
}

TEST_F(DayCountClock, AClockWanderingBackAndForthCountsEachLaterDateOnce) {
    ZoneScope keep("Europe/Berlin");
    // Eight distinct dates, visited with the clock moved back several times in between.
    const int days[] = {1, 2, 1, 3, 2, 3, 4, 5, 4, 6, 1, 7, 8, 8, 2};
    const int first = StartAt(LocalMoment(2026, 5, days[0], 12));
    for (int d : days)
        StartAt(LocalMoment(2026, 5, d, 12));
    EXPECT_EQ(Days() - first, 7) << "dates 2 to 8, each once";
}

}  // namespace
}  // namespace parabola
