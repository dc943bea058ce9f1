// Where the house advert fetches its configuration, as a setting (--ads-url for developers).
// Empty (the default) turns the house advert off: nothing is fetched and nothing is shown.
#pragma once

#include <string>
#include <string_view>

namespace parabola {

// Takes an https:// address that passes the external-address rule, or a plain http:// address
// on this machine (127.0.0.1, localhost) for local runs; anything else is refused (false) and
// the setting stays as it was. An empty address turns the advert off.
bool SetHouseAdvertLink(std::string_view url);
const std::string& HouseAdvertLink();

// A plain http:// address whose host is this machine.
bool IsLoopbackHttpUrl(std::string_view url);

}  // namespace parabola
