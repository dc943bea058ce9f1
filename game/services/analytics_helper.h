// The analytics sink: events and screens are named by StringHelper and go nowhere.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace parabola {

class AnalyticsHelper {
  public:
    using Args = std::vector<std::pair<std::string, std::string>>;
    static void LogEvent(std::string_view /*name*/, const Args& /*args*/ = {}) {}
    static void LogScreen(std::string_view /*name*/) {}
};

}  // namespace parabola
