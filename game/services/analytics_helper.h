// The analytics facade. No analytics service is connected, so both calls do nothing; the
// screen and event names are the constants of the game's configuration.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace parabola {

class AnalyticsHelper {
  public:
    static void LogScreen(std::string_view /*screen*/) {}
    static void LogEvent(std::string_view /*eventName*/,
                         const std::map<std::string, std::string>& /*args*/ = {}) {}
};

}  // namespace parabola
